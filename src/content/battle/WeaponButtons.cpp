/*
 * Builds the weapon bar as a column of square slots, each an image with a button, an icon, an
 * ammunition text and a ButtonChooseWeapon. The chooser is added after the other pieces and
 * receives pointers to them, so it has no need to search for them.
 */
#include "content/battle/WeaponButtons.h"

#include <string>

#include "battle/ButtonChooseWeapon.h"
#include "platform/Button.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"

namespace lb {

void BuildWeaponButtons(Transform* panel, int slots) {
    for (int i = 0; i < slots; ++i) {
        UiRect* rect = UiRect::Create("ButtonChooseWeapon_" + std::to_string(i + 1), panel);
        // Anchored to the panel's top centre: slot 2 sits at y -300, and a spacing of 150 for a
        // size of 132 leaves 18 between slots.
        rect->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kWeaponSlotSpacing * static_cast<float>(i)},
                     {kWeaponSlotSize, kWeaponSlotSize});
        GameObject* slot = rect->gameObject;
        auto* face = slot->AddComponent<Image>();
        face->sprite = Resources::Load<Sprite>("ui/hud_slot");
        auto* button = slot->AddComponent<Button>();
        button->targetGraphic = face;

        // First child: the weapon's icon.
        UiRect* iconRect = UiRect::Create("Icon", &slot->transform);
        iconRect->Center({0, 8}, {112, 84});
        auto* icon = iconRect->gameObject->AddComponent<Image>();
        icon->preserveAspect = true;

        // Second child: the ammunition left (empty for the default weapon).
        UiRect* ammoRect = UiRect::Create("Ammo", &slot->transform);
        ammoRect->Center({0, -48}, {128, 34});
        auto* ammo = ammoRect->gameObject->AddComponent<Text>();
        ammo->font = Font::Title();
        ammo->fontSize = 32;
        ammo->outlineWidth = 3;

        auto* chooser = slot->AddComponent<ButtonChooseWeapon>();
        // Counts from 0, while the object's name counts from 1: "ButtonChooseWeapon_1" has index
        // 0.
        chooser->iIndexOfWeapon = i;
        chooser->buChoose = button;
        chooser->imaIcon = icon;
        chooser->txtAmmo = ammo;
        chooser->imaFace = face;
        chooser->sprFace = face->sprite;
        chooser->sprFaceSelected = Resources::Load<Sprite>("ui/hud_slot_selected");
    }
}

}  // namespace lb
