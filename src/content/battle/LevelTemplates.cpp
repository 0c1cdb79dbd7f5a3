// The level objects "Levels/Level_<n>" and the battle scene's zombie manager.
#include <string>

#include "battle/TheLevel.h"
#include "battle/TheZombieManager.h"
#include "content/battle/ZombieTemplates.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "progress/Definitions.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {

// The trigger box stands just in front of the barricades, tall enough for every lane.
constexpr Vec2 kTriggerCentre{-4.4f, -1.2f};
constexpr Vec2 kTriggerSize{0.4f, 9.0f};

void BuildLevel(GameObject& root) {
    GameObject* back = GameObject::Create("BACKGROUND", &root.transform);
    auto* backRenderer = back->AddComponent<SpriteRenderer>();
    backRenderer->sortingLayer = SortingLayer::Background;

    // The frame's pivot is its bottom edge: it sits on the bottom of the view, over the zombies.
    GameObject* frame = GameObject::Create("BACKGROUND_FRAME", &root.transform);
    frame->transform.localPosition = {0, -5, 0};
    auto* frameRenderer = frame->AddComponent<SpriteRenderer>();
    frameRenderer->sortingLayer = SortingLayer::Foreground;

    auto* level = root.AddComponent<TheLevel>();
    level->BACKGROUND = backRenderer;
    level->BACKGROUND_FRAME = frameRenderer;

    auto* trigger = root.AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->offset = kTriggerCentre;
    trigger->size = kTriggerSize;
}

void BuildZombieManager(GameObject& root) {
    auto* manager = root.AddComponent<TheZombieManager>();
    for (ZOMBIE kind : kEnumValues<ZOMBIE>)
        if (auto* data = Resources::Load<ZombieData>("Zombies/" + std::string(EnumName(kind))))
            manager->LIST_ZOMBIE_IN_GAME.push_back(data);
    const struct {
        ZOMBIE kind;
        const char* sprite;
    } shots[] = {
        {ZOMBIE::ruoi, "projectiles/enemy_ruoi_spit"},       {ZOMBIE::muoi, "projectiles/enemy_muoi_sting"},
        {ZOMBIE::boss_mug, "projectiles/boss_mug_mug"},      {ZOMBIE::boss_soldier, "projectiles/boss_soldier_rocket"},
        {ZOMBIE::boss_frog, "projectiles/boss_frog_stone"},
    };
    for (const auto& s : shots) manager->LIST_SPRITE_BULLET.push_back({s.kind, Resources::Load<Sprite>(s.sprite)});
}

}  // namespace

std::string LevelTemplatePath(int _level) { return "Levels/Level_" + std::to_string(_level); }

void RegisterLevelTemplates() {
    // Every level the definitions know, and always the first, which the battle falls back to.
    Resources::RegisterTemplate(LevelTemplatePath(1), BuildLevel);
    if (const auto* defs = Resources::Load<Definitions>("Config/Definitions"))
        for (const auto& [number, data] : defs->LIST_LEVEL) Resources::RegisterTemplate(LevelTemplatePath(number), BuildLevel);
    Resources::RegisterTemplate("Templates/Battle/TheZombieManager", BuildZombieManager);
}

}  // namespace lb
