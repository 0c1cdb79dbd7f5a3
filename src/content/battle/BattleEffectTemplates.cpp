/*
 * Registers the object templates for battle effects, thrown supports and a few battlefield
 * objects. Each builder assembles a root, mostly from the helpers below: a renderer with its
 * sprite, often an EffectSprites that animates it, and a TimeLife where the object has to end by
 * itself. Pooled kinds get their path from EffectTemplatePath, the others use fixed names. Where a
 * root fades, its lifetime equals fadeStart plus fadeTime, so changing one of these numbers means
 * changing the others.
 */
#include "content/battle/BattleEffectTemplates.h"

#include <string>
#include <vector>

#include "battle/EffectBigBlood.h"
#include "battle/EffectSprites.h"
#include "battle/ItemOfSupport.h"
#include "battle/StartLevel.h"
#include "battle/TextValue.h"
#include "battle/TimeLife.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

namespace lb {

namespace {

// A missing sprite is logged and null is passed on, so the template is still built, with an empty
// renderer.
const Sprite* Spr(const std::string& name) {
    const Sprite* s = Resources::Load<Sprite>(name);
    if (!s) Log::Debug("battle effects: no sprite " + name);
    return s;
}

std::vector<const Sprite*> Frames(const std::string& stem, int count) {
    std::vector<const Sprite*> out;
    // A missing frame stays in the list as null, so the size is still count and index i keeps
    // matching the number in the sprite name.
    for (int i = 0; i < count; ++i) out.push_back(Spr(stem + std::to_string(i)));
    return out;
}

SpriteRenderer* AddRenderer(GameObject& o, const Sprite* s, SortingLayer layer, int order = 0) {
    auto* r = o.AddComponent<SpriteRenderer>();
    r->sprite = s;
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
}

// Active leaves the object for reuse, as pooled effects need; the boss effects use Destroy instead
// and are removed for good.
TimeLife* Retire(GameObject& o, float seconds, TimeLife::TYPE type = TimeLife::TYPE::Active) {
    auto* life = o.AddComponent<TimeLife>();
    life->fTimeLife = seconds;
    life->eType = type;
    return life;
}

// A sprite sequence that plays once and retires when it ends.
void Sequence(GameObject& o, const std::string& stem, int count, float frameTime, SortingLayer layer,
              float scale = 1, int order = 0) {
    std::vector<const Sprite*> frames = Frames(stem, count);
    // The first frame is read before the list is moved into fx; a count of 0 gives a null sprite.
    auto* r = AddRenderer(o, frames.empty() ? nullptr : frames.front(), layer, order);
    o.transform.localScale = {scale, scale, 1};
    auto* fx = o.AddComponent<EffectSprites>();
    fx->m_renderer = r;
    fx->frames = std::move(frames);
    fx->frameTime = frameTime;
    // One pass over the frames: 6 frames of 0.08 s live for 0.48 s.
    Retire(o, frameTime * static_cast<float>(count));
}

void MainExplosion(GameObject& o, float scale) {
    Sequence(o, "effects/explosion_", 6, 0.08f, SortingLayer::Effect, scale, 2);
    // The ring is a child of the explosion, so it follows the root's scale and goes away with it.
    // It is drawn one order below the fireball and has faded after 0.3 s, before the fireball's
    // 0.48 s are over.
    GameObject* ring = GameObject::Create("Shockwave", &o.transform);
    auto* r = AddRenderer(*ring, Spr("effects/shockwave"), SortingLayer::Effect, 1);
    auto* fx = ring->AddComponent<EffectSprites>();
    fx->m_renderer = r;
    fx->scaleFrom = 0.3f;
    fx->scaleTo = 2.5f;
    fx->growTime = 0.3f;
    fx->fadeStart = 0;
    fx->fadeTime = 0.3f;
}

void RegisterEffect(POOLING_OBJECT kind, Template::Builder build) {
    Resources::RegisterTemplate(EffectTemplatePath(kind), std::move(build));
}

void SupportItem(POOLING_OBJECT kind, SUPPORT support, const std::string& sprite, float speed) {
    // Captured by value: the builder may run after this call has returned, when the string behind
    // the reference may no longer exist.
    RegisterEffect(kind, [support, sprite, speed](GameObject& root) {
        AddRenderer(root, Spr("supports/" + sprite), SortingLayer::Effect, 5);
        auto* item = root.AddComponent<ItemOfSupport>();
        item->eSupport = support;
        item->fSpeed = speed;
    });
}

}  // namespace

// The path ends in the enum member's name, so renaming a member also changes its path.
// support_freeze gives Templates/Supports/support_freeze, main_exploison gives
// Templates/Effects/main_exploison.
std::string EffectTemplatePath(POOLING_OBJECT _kind) {
    switch (_kind) {
        case POOLING_OBJECT::support_grenade:
        case POOLING_OBJECT::support_freeze:
        case POOLING_OBJECT::support_bigbom:
        case POOLING_OBJECT::support_poison:
            return "Templates/Supports/" + std::string(EnumName(_kind));
        default:
            return "Templates/Effects/" + std::string(EnumName(_kind));
    }
}

void RegisterBattleEffectTemplates() {
    RegisterEffect(POOLING_OBJECT::exploison_bullet, [](GameObject& root) {
        Sequence(root, "effects/spark_", 3, 0.05f, SortingLayer::Effect);
    });
    RegisterEffect(POOLING_OBJECT::main_exploison, [](GameObject& root) { MainExplosion(root, 1.0f); });
    RegisterEffect(POOLING_OBJECT::main_exploison_small, [](GameObject& root) {
        Sequence(root, "effects/explosion_small_", 5, 0.07f, SortingLayer::Effect);
    });
    RegisterEffect(POOLING_OBJECT::zombie_blood_exploison, [](GameObject& root) {
        Sequence(root, "effects/blood_splash_", 4, 0.07f, SortingLayer::Effect);
    });
    RegisterEffect(POOLING_OBJECT::blood_of_zombie, [](GameObject& root) {
        // Lies on the ground for a while, then fades out.
        std::vector<const Sprite*> frames = Frames("effects/blood_stain_", 2);
        auto* r = AddRenderer(root, frames.front(), SortingLayer::Default, -5);
        auto* fx = root.AddComponent<EffectSprites>();
        fx->m_renderer = r;
        fx->frames = std::move(frames);
        fx->randomFrame = true;
        // Starts fading at 3 s and is clear at 4 s, just when the lifetime ends.
        fx->fadeStart = 3.0f;
        fx->fadeTime = 1.0f;
        Retire(root, 4.0f);
    });
    RegisterEffect(POOLING_OBJECT::freeze_range, [](GameObject& root) {
        auto* r = AddRenderer(root, Spr("effects/freeze_ring"), SortingLayer::Effect, 0);
        auto* fx = root.AddComponent<EffectSprites>();
        fx->m_renderer = r;
        fx->fadeStart = 0.4f;
        fx->fadeTime = 0.4f;
        Retire(root, 0.8f);
    });
    // The zombie that wears an overlay takes it off itself (thaw, fire out, death).
    RegisterEffect(POOLING_OBJECT::effect_freeze, [](GameObject& root) {
        // Order 50 keeps the ice below the fire overlay, which uses 60 on the same layer.
        auto* r = AddRenderer(root, Spr("effects/ice_zombie"), SortingLayer::Zombie, 50);
        r->color.a = 0.85f;
    });
    RegisterEffect(POOLING_OBJECT::fire_of_enemies, [](GameObject& root) {
        std::vector<const Sprite*> frames = Frames("effects/fire_zombie_", 3);
        auto* r = AddRenderer(root, frames.front(), SortingLayer::Zombie, 60);
        auto* fx = root.AddComponent<EffectSprites>();
        fx->m_renderer = r;
        fx->frames = std::move(frames);
        // Loops because it has no lifetime of its own: it burns until the zombie takes it off.
        fx->loop = true;
    });
    RegisterEffect(POOLING_OBJECT::text_blood, [](GameObject& root) {
        auto* label = root.AddComponent<TextLabel>();
        label->font = Font::Title();
        label->fontSize = 0.45f;
        label->color = Color::Hex(0xffe14a);
        label->outlineWidth = 0.035f;  // readable over the yellow road sign and the sky alike
        label->sortingLayer = SortingLayer::Foreground;
        label->sortingOrder = 10;
        // TextValue needs this link to the label, since ZombieHealth::ReduceHp hands the damage
        // number to TextValue and not to the label.
        root.AddComponent<TextValue>()->m_TextMesh = label;
        auto* fx = root.AddComponent<EffectSprites>();
        fx->rise = {0, 1.2f};
        fx->fadeStart = 0.3f;
        fx->fadeTime = 0.3f;
        Retire(root, 0.6f);
    });

    SupportItem(POOLING_OBJECT::support_grenade, SUPPORT::grenade, "grenade", kThrowSpeed);
    SupportItem(POOLING_OBJECT::support_freeze, SUPPORT::freeze, "freeze_canister", kThrowSpeed);
    SupportItem(POOLING_OBJECT::support_poison, SUPPORT::poison, "poison_flask", kThrowSpeed);
    SupportItem(POOLING_OBJECT::support_bigbom, SUPPORT::big_bomb, "big_bomb", kBigBombSpeed);

    Resources::RegisterTemplate(kBigBloodTemplate, [](GameObject& root) {
        root.AddComponent<EffectBigBlood>()->NumberOfBlood = 5;
    });
    Resources::RegisterTemplate(kBloodBossTemplate, [](GameObject& root) {
        auto* r = AddRenderer(root, Spr("effects/blood_pool_boss"), SortingLayer::Default, -4);
        auto* fx = root.AddComponent<EffectSprites>();
        fx->m_renderer = r;
        fx->scaleFrom = 0.3f;
        // Grows during the first 0.5 s, fades from 4 s to 5 s and is then destroyed.
        fx->growTime = 0.5f;
        fx->fadeStart = 4.0f;
        fx->fadeTime = 1.0f;
        Retire(root, 5.0f, TimeLife::TYPE::Destroy);
    });
    Resources::RegisterTemplate(kExplosionBossTemplate, [](GameObject& root) {
        MainExplosion(root, 1.5f);
        // MainExplosion has already added a TimeLife through Sequence, so only its type is changed
        // here; before that call GetComponent would find none.
        root.GetComponent<TimeLife>()->eType = TimeLife::TYPE::Destroy;
    });
    Resources::RegisterTemplate(kWhiteOfBigBombTemplate, [](GameObject& root) {
        // Over the whole view, centred on the camera.
        root.transform.localPosition = {0, 0, -5};
        root.transform.localScale = {16, 9, 1};
        auto* r = AddRenderer(root, Spr("effects/flash_white"), SortingLayer::UI, 100);
        auto* fx = root.AddComponent<EffectSprites>();
        fx->m_renderer = r;
        fx->fadeStart = 0;
        fx->fadeTime = 0.4f;
        Retire(root, 0.4f);  // kept for the next big bomb
    });

    Resources::RegisterTemplate(kStartLevelTemplate, [](GameObject& root) {
        root.transform.localPosition = {2, -1, 0};
        AddRenderer(root, Spr("battlefield/start_target"), SortingLayer::Zombie, 0);
        GameObject* back = GameObject::Create("HpBack", &root.transform);
        back->transform.localPosition = {0, 1.8f, 0};
        AddRenderer(*back, Spr("battlefield/start_hp_bg"), SortingLayer::Foreground, 0);
        GameObject* fill = GameObject::Create("HpFill", &root.transform);
        fill->transform.localPosition = {-0.537f, 1.8f, 0};
        AddRenderer(*fill, Spr("battlefield/start_hp_fill"), SortingLayer::Foreground, 1);
        auto* target = root.AddComponent<StartLevel>();
        target->_tranOfHpBar = &fill->transform;
        // The fill starts at StartLevel's own vHpScale, so the bar and the component that holds
        // its transform begin with the same scale.
        fill->transform.localScale = target->vHpScale;
    });
    Resources::RegisterTemplate(kPointOfSupportTemplate, [](GameObject& root) {
        // The marker starts far off the field, at the spot where ZombieBullet_Bezier also parks,
        // so it is not seen until something places it.
        root.transform.localPosition = {100, 100, 0};
        AddRenderer(root, Spr("supports/target_marker"), SortingLayer::UI, 0);
    });
}

}  // namespace lb
