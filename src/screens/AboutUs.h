#pragma once
// The about popup (`about_us`): the maker's logo and address, more games, and the game reset.
#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class Text;

class AboutUs : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buBack = nullptr;
    Button* buResetGame = nullptr;
    Button* buMoregame = nullptr;
    Text* txtContent = nullptr;
    Image* imaLogo = nullptr;

    void SetButton(Button* _bu);

protected:
    // When created: wires the buttons, shows the logo and the address of the game info.
    void Awake() override;
};

}  // namespace lb
