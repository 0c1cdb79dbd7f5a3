#pragma once
// One upgrade button of the upgrade screen: the upgrade's icon (grey while inactive) and its
// star cost; pressed, it shows the upgrade on the board.
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class Text;

class ButtonUpgrade : public Component {
public:
    static constexpr float kFirstSelectionDelay = 0.1f;  // seconds, game time

    // ---- set in the scene ----------------------------------------------------------------------
    KIND_OF_UPGRADE eUpgrade = KIND_OF_UPGRADE::freeze_time50;
    Image* imaStar = nullptr;
    Text* txtValue = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    Button* buThis = nullptr;  // its own button

    void Init();
    void ClickMe();

protected:
    // Before its first frame: takes its button, wires it and shows itself; the zombie speed
    // upgrade selects itself 0.1 s later.
    void Start() override;
};

}  // namespace lb
