/*
 * Publishes the first live instance and finds a support's sprite by scanning the authored records
 * in order, with null for no match.
 */
#include "battle/TheSpriteManager.h"

namespace lb {

void TheSpriteManager::Awake() {
    if (!Instance) Instance = this;
}

void TheSpriteManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

const Sprite* TheSpriteManager::GetSpriteOfSupport(SUPPORT _support) const {
    for (const SpriteOfSupport& s : SPRITE_OF_SUPPORT)
        if (s.eSupport == _support) return s.spriSprite;
    return nullptr;
}

}  // namespace lb
