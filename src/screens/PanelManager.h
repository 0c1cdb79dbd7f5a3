#pragma once
// One tab of the armory: its button, its page and where the button sat when the screen started
// (a selected tab sits there, the others a little higher and greyed).
#include "platform/Math.h"

namespace lb {

class Button;
class GameObject;
class MainCode_Weapon;

class PanelManager {
public:
    static constexpr Color kUnselected{160 / 255.f, 160 / 255.f, 160 / 255.f, 1};
    static constexpr Vec3 kUnselectedRaise{0, 0.15f, 0};  // world units

    Button* buPanel = nullptr;
    GameObject* objPanel = nullptr;
    Vec3 vOriginalPosOfButton{};  // world position of the button when the screen started

    // Stores the button's position and wires it to ButtonThis; `_owner` holds every tab.
    void Init(MainCode_Weapon* _owner);
    // Selects this tab: white, in place, page shown; every other tab grey, raised, page hidden.
    void ButtonThis();

private:
    MainCode_Weapon* owner_ = nullptr;
};

}  // namespace lb
