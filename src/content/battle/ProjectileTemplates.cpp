/*
 * Registers the templates for the player's projectiles: three kinds of bullet, the rocket and its
 * smoke, and the electric arc. The bullets share one builder and differ in sprite and speed. Each
 * template adds its renderer first and then, where the component needs it, hands over the pointer,
 * so pooled copies come ready connected.
 */
#include "content/battle/ProjectileTemplates.h"

#include <string>

#include "battle/Bullet.h"
#include "battle/BulletBazoka.h"
#include "battle/BulletFire.h"
#include "battle/ElectricLine.h"
#include "battle/SmockOfBazoka.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace lb {

namespace {

constexpr float kSmokeScale = 1.3f;  // it shrinks by 1.25 while it fades
constexpr float kArcWidth = 0.44f;
// Far outside the camera's view, so a copy that has not been fired yet is not seen on the field.
constexpr Vec3 kParked{100, 100, 0};

// All of these looks share the effect layer, so the order alone decides what covers what: smoke 1,
// bullets 2, rocket 3, with the electric arc at 4 on top.
SpriteRenderer* Look(GameObject& root, const std::string& sprite, int order) {
    auto* r = root.AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>(sprite);
    r->sortingLayer = SortingLayer::Effect;
    r->sortingOrder = order;
    return r;
}

void BuildBullet(GameObject& root, const std::string& sprite, float speed) {
    root.transform.localPosition = kParked;
    auto* r = Look(root, sprite, 2);
    auto* b = root.AddComponent<Bullet>();
    b->m_SpriteRenderer = r;
    b->fSpeed = speed;
}

}  // namespace

void RegisterProjectileTemplates() {
    Resources::RegisterTemplate(kBulletTemplate,
                                [](GameObject& root) { BuildBullet(root, "projectiles/bullet", kBulletSpeed); });
    Resources::RegisterTemplate(kShotgunBulletTemplate, [](GameObject& root) {
        BuildBullet(root, "projectiles/bullet_shotgun", kShotgunBulletSpeed);
    });
    Resources::RegisterTemplate(kFireBulletTemplate, [](GameObject& root) {
        BuildBullet(root, "projectiles/bullet_fire", kFireBulletSpeed);
        // Added beside the Bullet from the shared builder, so a fire bullet carries both
        // components on one object.
        root.AddComponent<BulletFire>();
    });
    Resources::RegisterTemplate(kRocketTemplate, [](GameObject& root) {
        root.transform.localPosition = kParked;
        // The rocket's component is given neither the renderer nor a speed here, unlike the
        // bullets.
        Look(root, "projectiles/rocket", 3);
        root.AddComponent<BulletBazoka>();
    });
    Resources::RegisterTemplate(kRocketSmokeTemplate, [](GameObject& root) {
        root.transform.localPosition = kParked;
        root.transform.localScale = Vec3{kSmokeScale, kSmokeScale, 1};
        auto* r = Look(root, "projectiles/rocket_smoke", 1);
        auto* puff = root.AddComponent<SmockOfBazoka>();
        puff->m_SpriteRenderder = r;
    });
    Resources::RegisterTemplate(kElectricLineTemplate, [](GameObject& root) {
        auto* line = root.AddComponent<LineRenderer>();
        line->width = kArcWidth;
        line->sortingLayer = SortingLayer::Effect;
        line->sortingOrder = 4;
        // An arc is a single straight segment, so it has exactly two points, one for each end.
        // They must exist before anyone sets their positions.
        line->SetPositionCount(2);
        auto* arc = root.AddComponent<ElectricLine>();
        arc->line_renderer = line;
        arc->maThunder1 = Resources::Load<Sprite>("projectiles/arc_1");
        arc->maThunder2 = Resources::Load<Sprite>("projectiles/arc_2");
        // The line starts on the first of the two arc pictures. This has to follow the loading
        // above, or the line would begin without a sprite.
        line->sprite = arc->maThunder1;
    });
}

}  // namespace lb
