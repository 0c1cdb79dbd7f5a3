// The zombie bodies: one template per kind from its rig, with the anchors, equipment slots,
// health bar, shadow and the collider the level's trigger box meets.
#include <string>

#include "battle/FlyingZombie.h"
#include "battle/NormalZombie.h"
#include "battle/ZombieBoss.h"
#include "content/battle/ZombieTemplates.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "progress/ZombieData.h"

namespace lb {

namespace {

// How one body is fitted out; sizes in world units at play scale.
struct BodyLook {
    Vec2 colliderSize{0.5f, 1.4f};
    Vec2 colliderOffset{0, 0.8f};
    Vec3 fireScale{1, 1, 1};
    Vec3 iceScale{1, 1, 1};
    float shadow = 1;          // x scale of the ground shadow; 0: none (flyers)
    bool healthBar = true;     // bosses show theirs on the HUD
};

BodyLook LookOf(ZOMBIE _zombie) {
    BodyLook l;
    switch (_zombie) {
        case ZOMBIE::zombie_3:  // the fat one
            l.colliderSize = {0.8f, 1.3f};
            l.fireScale = {1.3f, 1.1f, 1};
            l.iceScale = {1.2f, 1.0f, 1};
            l.shadow = 1.3f;
            break;
        case ZOMBIE::zombie_6:  // the brute
            l.colliderSize = {0.7f, 1.6f};
            l.fireScale = {1.2f, 1.2f, 1};
            l.iceScale = {1.15f, 1.15f, 1};
            l.shadow = 1.2f;
            break;
        case ZOMBIE::dog:
        case ZOMBIE::spdier_blue:
        case ZOMBIE::spider_yellow:
            l.colliderSize = {0.9f, 0.6f};
            l.colliderOffset = {0, 0.4f};
            l.fireScale = {0.9f, 0.7f, 1};
            l.iceScale = {0.95f, 0.6f, 1};
            l.shadow = 1.1f;
            break;
        case ZOMBIE::ruoi:
        case ZOMBIE::muoi:
            l.colliderSize = {0.8f, 0.6f};
            l.colliderOffset = {0, 0};
            l.fireScale = {0.7f, 0.6f, 1};
            l.iceScale = {0.75f, 0.5f, 1};
            l.shadow = 0;
            break;
        case ZOMBIE::boss_mug:
        case ZOMBIE::boss_soldier:
            l.colliderSize = {2.0f, 3.8f};
            l.colliderOffset = {0, 2.0f};
            l.fireScale = {2.4f, 2.6f, 1};
            l.iceScale = {2.3f, 2.2f, 1};
            l.shadow = 2.5f;
            l.healthBar = false;
            break;
        case ZOMBIE::boss_frog:
            l.colliderSize = {3.0f, 2.8f};
            l.colliderOffset = {0, 1.4f};
            l.fireScale = {2.8f, 2.0f, 1};
            l.iceScale = {2.6f, 1.6f, 1};
            l.shadow = 3.0f;
            l.healthBar = false;
            break;
        default: break;
    }
    return l;
}

// Rig parts sort by their order inside one zombie but never across zombies: every part draws
// at sorting order 0, and the order becomes a tiny depth step below the body's own depth (the
// zombie's depth is its y, so lower zombies stay in front as a whole).
constexpr float kOrderDepthStep = 0.001f;

// A part anywhere under the root, by name.
Transform* FindPart(Transform& _from, const std::string& _name) {
    for (Transform* c : _from.children()) {
        if (c->gameObject->name == _name) return c;
        if (Transform* t = FindPart(*c, _name)) return t;
    }
    return nullptr;
}

void FlattenOrders(const Rig& rig, GameObject& root) {
    const auto depthOf = [&](const std::string& name) {
        const int i = rig.FindPart(name);
        return i < 0 ? 0.0f : -static_cast<float>(rig.parts()[static_cast<size_t>(i)].order) * kOrderDepthStep;
    };
    for (const Rig::Part& part : rig.parts()) {
        Transform* t = FindPart(root.transform, part.name);
        if (!t) continue;
        const float parentDepth = part.parent.empty() ? 0.0f : depthOf(part.parent);
        t->localPosition.z = depthOf(part.name) - parentDepth;
        if (auto* r = t->gameObject->GetComponent<SpriteRenderer>()) r->sortingOrder = 0;
    }
}

// An empty equipment slot gets its renderer; it stays hidden until the spawner sets an item.
SpriteRenderer* MakeSlot(GameObject& root, const char* slot) {
    Transform* t = FindPart(root.transform, slot);
    if (!t) return nullptr;
    auto* r = t->gameObject->AddComponent<SpriteRenderer>();
    r->sortingLayer = SortingLayer::Zombie;
    t->gameObject->SetActive(false);
    return r;
}

// The small bar over a walker: a back and a fill whose x scale is the hit-point fraction.
Transform* MakeHealthBar(Transform* anchor) {
    GameObject* back = GameObject::Create("hp_back", anchor);
    auto* br = back->AddComponent<SpriteRenderer>();
    br->sprite = Resources::Load<Sprite>("battlefield/start_hp_bg");
    br->sortingLayer = SortingLayer::Foreground;
    br->sortingOrder = 1;
    back->transform.localScale = {0.8f, 0.8f, 1};
    GameObject* fill = GameObject::Create("hp_fill", &back->transform);
    auto* fr = fill->AddComponent<SpriteRenderer>();
    fr->sprite = Resources::Load<Sprite>("battlefield/start_hp_fill");
    fr->sortingLayer = SortingLayer::Foreground;
    fr->sortingOrder = 2;
    fr->color = Color::Hex(0xd23b2b);
    fill->transform.localPosition = {-0.537f, 0, 0};
    return &fill->transform;
}

void BuildBody(GameObject& root, ZOMBIE _zombie) {
    const std::string member(EnumName(_zombie));
    ZombieData* data = Resources::Load<ZombieData>("Zombies/" + member);
    const Rig* rig = Resources::Load<Rig>("Anim/" + member);
    if (!data || !rig) {
        Log::Debug("zombie template " + member + ": missing " + (data ? "rig" : "definition"));
        return;
    }
    const BodyLook look = LookOf(_zombie);

    if (look.shadow > 0) {
        GameObject* shadow = GameObject::Create("shadow", &root.transform);
        auto* sr = shadow->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::Load<Sprite>("effects/shadow");
        sr->sortingLayer = SortingLayer::Zombie;
        // Under every body, not just its own: the shadows lie on the ground, and all of them
        // (another atlas) go to the GPU in one batch instead of one switch per zombie.
        sr->sortingOrder = -1;
        shadow->transform.localPosition = {0, 0.02f, 0.01f};
        shadow->transform.localScale = {look.shadow, look.shadow, 1};
    }

    rig->BuildParts(root, SortingLayer::Zombie, 0);
    FlattenOrders(*rig, root);

    Zombie* zombie = nullptr;
    if (data->bIsBoss) {
        auto* boss = root.AddComponent<ZombieBoss>();
        boss->m_TranOfOriginalBulletPos = FindPart(root.transform, "muzzle");
        boss->prefabBossBullet = Resources::LoadTemplate("Templates/Projectiles/" + member);
        zombie = boss;
    } else if (data->bIsFlying) {
        auto* flyer = root.AddComponent<FlyingZombie>();
        flyer->m_TranOfOriginalBulletPos = FindPart(root.transform, "muzzle");
        flyer->sprBullet = Resources::Load<Sprite>(_zombie == ZOMBIE::muoi ? "projectiles/enemy_muoi_sting"
                                                                           : "projectiles/enemy_ruoi_spit");
        zombie = flyer;
    } else {
        zombie = root.AddComponent<NormalZombie>();
    }
    zombie->DATA = data;
    zombie->_tranOfCenter = FindPart(root.transform, "center");
    zombie->_tranOfFreeze = FindPart(root.transform, "freeze");
    zombie->vScaleOfFire = look.fireScale;
    zombie->vScaleOfFree = look.iceScale;
    zombie->sprItem_Hat = MakeSlot(root, "slot_hat");
    zombie->sprItem_Weapon = MakeSlot(root, "slot_weapon");
    zombie->sprItem_Shield = MakeSlot(root, "slot_shield");
    if (look.healthBar)
        if (Transform* anchor = FindPart(root.transform, "healthbar")) zombie->_tranOfHpBar = MakeHealthBar(anchor);

    auto* animator = root.AddComponent<Animator>();
    animator->rig = rig;
    zombie->m_animator = animator;

    auto* box = root.AddComponent<BoxCollider2D>();
    box->size = look.colliderSize;
    box->offset = look.colliderOffset;
}

}  // namespace

std::string ZombieTemplatePath(ZOMBIE _zombie) { return "Templates/Zombies/" + std::string(EnumName(_zombie)); }

void RegisterZombieBodies() {
    for (ZOMBIE kind : kEnumValues<ZOMBIE>)
        Resources::RegisterTemplate(ZombieTemplatePath(kind), [kind](GameObject& root) { BuildBody(root, kind); });
}

void RegisterZombieTemplates() {
    RegisterEnemyShotTemplates();
    RegisterZombieBodies();
    RegisterLevelTemplates();
}

}  // namespace lb
