#pragma once
// The rating prompt (`rate`): "Enjoying this game?", then either the feedback question or the
// store-rating question.
#include "core/EnumInfo.h"
#include "platform/Component.h"

namespace lb {

class Button;
class Text;

LB_ENUM(TYLE, EnjoyingThisGame, WouldYouMindGivingUsSomeFeedback, HowAboutARating);

class Rate : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buYes = nullptr;
    Button* buNot = nullptr;
    Text* txtYes = nullptr;  // label of buYes
    Text* txtNot = nullptr;  // label of buNot
    Text* txtContent = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    TYLE eTyle = TYLE::EnjoyingThisGame;

    // Question and button labels of eTyle.
    void ShowText();
    void ButtonYes();
    void ButtonNot();

protected:
    // When created: wires the buttons.
    void Awake() override;
    // Whenever the prompt shows: back to the first question.
    void OnEnable() override;
};

}  // namespace lb
