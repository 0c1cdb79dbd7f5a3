/*
 * Fills and empties one equipped-defense slot. Init stores the defense, paints the slot and makes
 * a click call Remove; Remove announces the removal through the event manager and returns the slot
 * to its empty look. A null _data marks the slot as empty.
 */
#include "screens/SubDefense.h"

#include "core/TheEventManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "progress/DefenseData.h"
#include "screens/MainEquipedDefense.h"
#include "screens/ScreenHelpers.h"

namespace lb {

namespace {

// The slot button's own face: the icon of the defense or the empty face.
Image* Face(Button* bu) { return screens::ImageOf(bu); }

}  // namespace

void SubDefense::Init(DefenseData* _defense) {
    // A defense without its data record is refused before anything changes, so Remove can use
    // DATA() on a stored defense without a null check.
    if (!_defense || !_defense->DATA()) return;
    _data = _defense;
    const Transform* t = _button ? _button->transform() : nullptr;
    if (Image* face = Face(_button)) face->sprite = screens::SpriteOf(_defense->sprIcon);
    if (Image* icon = screens::ChildImage(t, "Icon")) icon->color = Color::White();
    // The starting defense cannot be removed, so its close mark is made transparent.
    if (Image* close = screens::ChildImage(t, "Close"))
        close->color = _defense->DATA()->bDefault ? screens::kTransparentWhite : Color::White();
    if (_button) {
        // Init may run again for the same slot; without this, one click would call Remove several
        // times.
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { Remove(); });
    }
}

void SubDefense::Remove() {
    if (!_data || _data->DATA()->bDefault) {
        screens::PlaySound(SOUND::ui_cannot);
        return;
    }
    if (Image* face = Face(_button)) face->sprite = owner ? owner->sprEmpty : nullptr;
    DefenseData* def = _data;
    // Sent while _data still points at the defense; the slot is cleared only afterwards.
    TheEventManager::Defense_OnRemoveToEquipedDefenseList(def);
    _data = nullptr;
    const Transform* t = _button ? _button->transform() : nullptr;
    if (Image* icon = screens::ChildImage(t, "Icon")) icon->color = screens::kTransparentWhite;
    if (Image* close = screens::ChildImage(t, "Close")) close->color = screens::kTransparentWhite;
    screens::PlaySound(SOUND::ui_cannot);
}

}  // namespace lb
