/*
 * Keeps a zombie's worn items and their renderers in step. SetItem records the kind and shows the
 * sprite that Items() supplies; RemoveHat and RemoveShield clear the record, hide the slot and let
 * Shed place a pooled copy where the item was.
 */
#include "battle/ItemsSystem.h"

#include "battle/ItemsForZombie.h"
#include "battle/RemoveItem.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheSpriteManager.h"
#include "battle/Zombie.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace lb {

ItemsSystem::ItemsSystem(Zombie* _zombie) : ZOMBIE(_zombie) {
    if (!ZOMBIE) return;
    sprItem_Hat = ZOMBIE->sprItem_Hat;
    sprItem_Shield = ZOMBIE->sprItem_Shield;
    sprItem_Weapon = ZOMBIE->sprItem_Weapon;
}

// Tries the override first, then the scene's manager, then the atlas.
const ItemsForZombie* ItemsSystem::Items() {
    if (itemsOverride) return itemsOverride;
    if (TheSpriteManager::Instance) return &TheSpriteManager::Instance->ITEM_FOR_ZOMBIE;
    // Outside a battle scene (a preview, a test scene): straight from the atlas.
    static const ItemsForZombie fromAtlas = ItemsForZombie::FromAtlas();
    // Built once, on the first call that gets this far, and kept for the rest of the run.
    return &fromAtlas;
}

namespace {
void Show(SpriteRenderer* _slot, const Sprite* _sprite) {
    _slot->sprite = _sprite;
    _slot->gameObject->SetActive(true);
}
}  // namespace

void ItemsSystem::SetItem(HAT_OF_ZOMBIE _hat) {
    if (!sprItem_Hat) {
        // Without a renderer the record stays empty, so RemoveHat later returns at once and sheds
        // nothing.
        eHat = HAT_OF_ZOMBIE::NO_HAT;
        return;
    }
    eHat = _hat;
    if (_hat == HAT_OF_ZOMBIE::NO_HAT) {
        sprItem_Hat->gameObject->SetActive(false);
        return;
    }
    const HatItemForZombie* item = Items()->GetHat(_hat);
    // A kind missing from the table still activates the slot, with a null sprite.
    Show(sprItem_Hat, item ? item->sprSprite : nullptr);
}

void ItemsSystem::SetItem(WEAPON_OF_ZOMBIE _weapon) {
    if (!sprItem_Weapon) {
        eWeapon = WEAPON_OF_ZOMBIE::NO_WEAPON;
        return;
    }
    eWeapon = _weapon;
    if (_weapon == WEAPON_OF_ZOMBIE::NO_WEAPON) {
        sprItem_Weapon->gameObject->SetActive(false);
        return;
    }
    const WeaponItemForZombie* item = Items()->GetWeapon(_weapon);
    Show(sprItem_Weapon, item ? item->sprSprite : nullptr);
}

void ItemsSystem::SetItem(SHIELD_OF_ZOMBIE _shield) {
    if (!sprItem_Shield) {
        eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
        return;
    }
    eShield = _shield;
    if (_shield == SHIELD_OF_ZOMBIE::NO_SHIELD) {
        sprItem_Shield->gameObject->SetActive(false);
        return;
    }
    const ShieldItemForZombie* item = Items()->GetShield(_shield);
    Show(sprItem_Shield, item ? item->sprSprite : nullptr);
}

void ItemsSystem::RemoveHat() {
    if (eHat == HAT_OF_ZOMBIE::NO_HAT) return;
    // Cleared before anything else, so a second call drops no second hat.
    eHat = HAT_OF_ZOMBIE::NO_HAT;
    if (!sprItem_Hat) return;
    sprItem_Hat->gameObject->SetActive(false);
    Shed(sprItem_Hat);
}

void ItemsSystem::RemoveShield() {
    if (eShield == SHIELD_OF_ZOMBIE::NO_SHIELD) return;
    eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (!sprItem_Shield) return;
    // Hiding the object leaves the renderer's sprite in place, and Shed still reads it.
    sprItem_Shield->gameObject->SetActive(false);
    Shed(sprItem_Shield);
}

void ItemsSystem::Shed(SpriteRenderer* _slot) {
    // When the pool gives nothing, the item just vanishes.
    if (!(_effect = TheObjectPoolingManager::Take(POOLING_OBJECT::remove_item))) return;
    Transform& t = _effect->transform;
    t.SetPosition(Vec3{_slot->transform()->position().xy(), 0});
    t.SetRotation(_slot->transform()->rotation());
    // The slot's world scale, its parents' scaling included, becomes the copy's local scale.
    const Vec2 s = _slot->transform()->lossyScale();
    t.localScale = {s.x, s.y, 1};
    if (auto* item = _effect->GetComponent<RemoveItem>())
        if (item->sprItems) item->sprItems->sprite = _slot->sprite;
    // Activated last, once pose and sprite are set.
    _effect->SetActive(true);
}

}  // namespace lb
