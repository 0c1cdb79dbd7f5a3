/*
 * Looks up equipment sprites by kind and can build the whole table from the atlas. FromAtlas walks
 * the three enums and adds one entry per real member, and the getters scan those lists from the
 * front.
 */
#include "battle/ItemsForZombie.h"

#include <string>

#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace lb {

// The result points into the vector, so adding entries later may leave it dangling.
const HatItemForZombie* ItemsForZombie::GetHat(HAT_OF_ZOMBIE _hat) const {
    for (const auto& e : LIST_HAT_FOR_ZOMBIE)
        if (e.eHat == _hat) return &e;
    // A table from FromAtlas ends here for NO_HAT, which it leaves out.
    return nullptr;
}

const WeaponItemForZombie* ItemsForZombie::GetWeapon(WEAPON_OF_ZOMBIE _weapon) const {
    for (const auto& e : LIST_WEAPON_FOR_ZOMBIE)
        if (e.eWeapon == _weapon) return &e;
    return nullptr;
}

const ShieldItemForZombie* ItemsForZombie::GetShield(SHIELD_OF_ZOMBIE _shield) const {
    for (const auto& e : LIST_SHIELD_FOR_ZOMBIE)
        if (e.eShield == _shield) return &e;
    return nullptr;
}

namespace {
template <class E>
const Sprite* ItemSprite(E _item) {
    // The enum member's name is the sprite's file name, so renaming a member breaks its lookup.
    return Resources::Load<Sprite>("equipment/" + std::string(EnumName(_item)));
}
}  // namespace

ItemsForZombie ItemsForZombie::FromAtlas() {
    ItemsForZombie items;
    // Value 0 of each list is the empty member: it has no sprite.
    for (HAT_OF_ZOMBIE h : kEnumValues<HAT_OF_ZOMBIE>)
        if (h != HAT_OF_ZOMBIE::NO_HAT) items.LIST_HAT_FOR_ZOMBIE.push_back({h, ItemSprite(h)});
    for (WEAPON_OF_ZOMBIE w : kEnumValues<WEAPON_OF_ZOMBIE>)
        if (w != WEAPON_OF_ZOMBIE::NO_WEAPON) items.LIST_WEAPON_FOR_ZOMBIE.push_back({w, ItemSprite(w)});
    for (SHIELD_OF_ZOMBIE s : kEnumValues<SHIELD_OF_ZOMBIE>)
        if (s != SHIELD_OF_ZOMBIE::NO_SHIELD) items.LIST_SHIELD_FOR_ZOMBIE.push_back({s, ItemSprite(s)});
    return items;
}

}  // namespace lb
