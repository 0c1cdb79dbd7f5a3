#pragma once
// Sprites authored once in the battle scene: what the soldier holds while throwing each
// support, and the zombies' equipment.
#include <vector>

#include "battle/ItemsForZombie.h"
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Sprite;

class TheSpriteManager : public Component {
public:
    static inline TheSpriteManager* Instance = nullptr;

    struct SpriteOfSupport {
        SUPPORT eSupport = SUPPORT::grenade;
        const Sprite* spriSprite = nullptr;
    };

    std::vector<SpriteOfSupport> SPRITE_OF_SUPPORT;
    ItemsForZombie ITEM_FOR_ZOMBIE;

    // The first record of that support's sprite, or nullptr.
    const Sprite* GetSpriteOfSupport(SUPPORT _support) const;

protected:
    // When created: Instance when none is live.
    void Awake() override;
    // When destroyed: forgets Instance.
    void OnDestroy() override;
};

}  // namespace lb
