#pragma once
// The settings popup (`setting`): music and sound switches with their labels, and the links.
#include "platform/Component.h"

namespace lb {

class Button;
class Text;

class Setting : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buBack = nullptr;
    Button* buMusic = nullptr;
    Button* buSound = nullptr;
    Button* buFacebook = nullptr;
    Button* buLikeUs = nullptr;
    Button* buReport = nullptr;
    Button* buAbout = nullptr;
    Button* buMoregame = nullptr;
    Text* txtMusic = nullptr;  // label of the music switch
    Text* txtSound = nullptr;  // label of the sound switch

    // Shows the two switches as the managers have them.
    void Init();
    void SetButton(Button* _bu);

protected:
    // When created: wires the buttons.
    void Awake() override;
    // Whenever the popup shows: refreshes the switches.
    void OnEnable() override;
};

}  // namespace lb
