// The enemy side's shots and the falling equipment piece.
#include <string>

#include "battle/BulletBoss_Frog.h"
#include "battle/BulletBoss_Soldier.h"
#include "battle/RemoveItem.h"
#include "battle/ZombieBullet.h"
#include "battle/ZombieBullet_Bezier.h"
#include "content/battle/ZombieTemplates.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace lb {

namespace {

// Gives a shot its sprite on the effect layer. The renderer is returned for components that keep a
// reference to it; the other builders ignore the result.
SpriteRenderer* ShotRenderer(GameObject& root, const char* _sprite) {
    auto* r = root.AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>(_sprite);
    r->sortingLayer = SortingLayer::Effect;
    return r;
}

// The component holds on to its renderer, so the picture can be exchanged on a pooled copy without
// searching for it.
void BuildFlyerShot(GameObject& root) {
    auto* shot = root.AddComponent<ZombieBullet>();
    shot->m_SpriteRenderer = ShotRenderer(root, "projectiles/enemy_ruoi_spit");
    shot->fSpeed = 6.0f;
}

void BuildBezierShot(GameObject& root) {
    ShotRenderer(root, "projectiles/enemy_bezier_glob");
    auto* shot = root.AddComponent<ZombieBullet_Bezier>();
    shot->fSpeed = 1.0f;
}

void BuildRemoveItem(GameObject& root) {
    auto* item = root.AddComponent<RemoveItem>();
    // The hat is only the sprite a fresh copy starts with. The helper puts the renderer on the
    // effect layer, so the next line has to come after it to move the piece to the foreground.
    item->sprItems = ShotRenderer(root, "equipment/Hat_Ong");
    item->sprItems->sortingLayer = SortingLayer::Foreground;
}

// The brute throws his tankard: an arc that spins.
void BuildMugShot(GameObject& root) {
    ShotRenderer(root, "projectiles/boss_mug_mug");
    // The mug and the frog's stone share this component and differ only in data. eZombie tells the
    // component whose shot it is, so a new shot of this type must set it along with damage, speed
    // and spin.
    auto* shot = root.AddComponent<BulletBoss_Frog>();
    shot->eZombie = ZOMBIE::boss_mug;
    shot->iDamage = 22;
    shot->fSpeed = 0.9f;
    shot->fSpin = 540.0f;
}

// The zombie soldier fires a rocket level at the line.
void BuildSoldierShot(GameObject& root) {
    ShotRenderer(root, "projectiles/boss_soldier_rocket");
    // This shot has its own component and sets neither an owner kind nor a spin. It is the
    // heaviest of the three boss shots, 45 damage against 22 and 20.
    auto* shot = root.AddComponent<BulletBoss_Soldier>();
    shot->iDamage = 45;
    shot->fSpeed = 7.5f;
}

// The frog spits stones in a high arc, three to a burst.
void BuildFrogShot(GameObject& root) {
    ShotRenderer(root, "projectiles/boss_frog_stone");
    auto* shot = root.AddComponent<BulletBoss_Frog>();
    shot->eZombie = ZOMBIE::boss_frog;
    shot->iDamage = 20;
    shot->fSpeed = 1.0f;
    shot->fSpin = 200.0f;
}

}  // namespace

// The three pool paths are spelled out again in PoolTemplatePath, so a change on one side must be
// made on the other or the pool gets a null prefab. The three boss shots have no pool kind and are
// reached through their own paths.
void RegisterEnemyShotTemplates() {
    Resources::RegisterTemplate("Templates/Pool/bullet_of_zombie", BuildFlyerShot);
    Resources::RegisterTemplate("Templates/Pool/bullet_bezier_of_zombie", BuildBezierShot);
    Resources::RegisterTemplate("Templates/Pool/remove_item", BuildRemoveItem);
    Resources::RegisterTemplate("Templates/Projectiles/boss_mug", BuildMugShot);
    Resources::RegisterTemplate("Templates/Projectiles/boss_soldier", BuildSoldierShot);
    Resources::RegisterTemplate("Templates/Projectiles/boss_frog", BuildFrogShot);
}

}  // namespace lb
