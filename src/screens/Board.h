#pragma once
// The gem counter on the meta-game screens: shows the player's gems, refreshed on every
// OnUpdatedBoard while active; pressed, it opens the gem shop.
#include "platform/Component.h"

namespace lb {

class Button;
class Text;

class Board : public Component {
public:
    enum class TYPE { gem = 0 };

    TYPE eType = TYPE::gem;
    Button* buButtonThis = nullptr;
    Text* txtValue = nullptr;  // text of its child

    void ShowValue();
    void SetButton();  // gated

protected:
    // When created: takes its button and its child's text, wires the press.
    void Awake() override;
    // While active: shows the count and follows OnUpdatedBoard.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lb
