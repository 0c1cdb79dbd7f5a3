#pragma once
// One level button of the level board: its number, its face (locked, open, won with 1-3 stars)
// and the press that opens the difficulty popup.
#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class Text;

class ButtonLevel : public Component {
public:
    // ---- taken from its own object and child when created -------------------------------------
    Button* buButtonLevel = nullptr;
    Text* txtLevel = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    bool Unlock = false;
    int iLevel = 0;  // zero-based level shown
    int iStar = 0;   // the level's star value

    // Shows the state of level `_level`.
    void Init(int _level);
    void SetButton(Button* _bu);
    // Past the last level: the button is blank and does nothing.
    bool isBlank() const;

protected:
    // When created: finds its button, image and number text and wires the press.
    void Awake() override;

private:
    Image* face_ = nullptr;  // the button's picture
};

}  // namespace lb
