#pragma once
// The three equipment slots of one zombie: records what it wears and shows the sprites; sheds
// the hat or shield (a falling copy of the sprite) when its points are used up.
#include "core/TheEnumManager.h"

namespace lb {

class GameObject;
class ItemsForZombie;
class SpriteRenderer;
class Zombie;

class ItemsSystem {
public:
    // Copies the owner's three slot renderers.
    explicit ItemsSystem(Zombie* _zombie);

    Zombie* ZOMBIE = nullptr;
    HAT_OF_ZOMBIE eHat = HAT_OF_ZOMBIE::NO_HAT;
    WEAPON_OF_ZOMBIE eWeapon = WEAPON_OF_ZOMBIE::NO_WEAPON;
    SHIELD_OF_ZOMBIE eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    SpriteRenderer* sprItem_Hat = nullptr;
    SpriteRenderer* sprItem_Shield = nullptr;
    SpriteRenderer* sprItem_Weapon = nullptr;
    GameObject* _effect = nullptr;  // last falling item

    // A body without the slot never wears the item, whatever is asked.
    void SetItem(HAT_OF_ZOMBIE _hat);
    void SetItem(WEAPON_OF_ZOMBIE _weapon);
    void SetItem(SHIELD_OF_ZOMBIE _shield);
    void RemoveHat();
    void RemoveShield();

    // Where the sprites come from: TheSpriteManager's list in the battle scene; tests may set
    // their own. nullptr: the scene's.
    static inline const ItemsForZombie* itemsOverride = nullptr;

private:
    static const ItemsForZombie* Items();
    void Shed(SpriteRenderer* _slot);
};

}  // namespace lb
