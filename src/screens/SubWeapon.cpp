/*
 * Shows one equipped weapon and takes it off when the slot is clicked. Init stores the gun, paints
 * icon, close mark and ammunition, and wires the click; Remove reports the gun to the event
 * manager, then clears _gundata and the visuals. An empty slot keeps its child images but makes
 * them transparent, and Init turns the icon white again.
 */
#include "screens/SubWeapon.h"

#include <string>

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/GunData.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void SubWeapon::Init(GunData* _gun) {
    if (!_gun || !_gun->DATA()) return;
    _gundata = _gun;
    const Transform* t = _button ? _button->transform() : nullptr;
    if (Image* icon = screens::ChildImage(t, "Icon")) {
        icon->color = Color::White();
        icon->sprite = screens::SpriteOf(_gun->sprIcon);
    }
    if (Image* close = screens::ChildImage(t, "Close"))
        close->color = _gun->DATA()->bIsDefaultGun ? screens::kTransparentWhite : Color::White();
    ShowAmmo();
    if (_button) {
        // Drops the listener of an earlier Init, so a click calls Remove once.
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { Remove(); });
    }
}

void SubWeapon::ShowAmmo() {
    // The default gun and an empty slot get an empty text; another gun with iCurrentAmmo 12 shows
    // "12".
    const bool counted = _gundata && _gundata->DATA() && !_gundata->DATA()->bIsDefaultGun;
    screens::SetText(txtAmmo, counted ? std::to_string(_gundata->DATA()->iCurrentAmmo) : std::string());
}

void SubWeapon::Remove() {
    // A press the tutorial refuses ends here, before any change or sound.
    if (!ServiceHooks::TutorialAllows()) return;
    if (!_gundata || _gundata->DATA()->bIsDefaultGun) return;
    // Keeps the pointer for the event, which goes out before _gundata is cleared.
    GunData* gun = _gundata;
    TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(gun);
    _gundata = nullptr;
    const Transform* t = _button ? _button->transform() : nullptr;
    if (Image* icon = screens::ChildImage(t, "Icon")) icon->color = screens::kTransparentWhite;
    if (Image* close = screens::ChildImage(t, "Close")) close->color = screens::kTransparentWhite;
    screens::SetText(txtAmmo, "");
    screens::PlaySound(SOUND::ui_cannot);
}

}  // namespace lb
