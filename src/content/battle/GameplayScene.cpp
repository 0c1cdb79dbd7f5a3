/*
 * Assembles the battle scene in code and registers the content it is made from. Registration has
 * to come first, because the scene builder looks up every template by path and a path not yet
 * registered yields null. The builder creates the camera, fills the pool table, places the fixed
 * objects, and then creates the support manager and the controller. The HUD comes last, since it
 * connects the camera, the controller and the support manager.
 */
#include "content/battle/GameplayScene.h"

#include "battle/Soldier.h"
#include "progress/RewardData.h"

#include <string>

#include "battle/EffectCamera.h"
#include "battle/ItemsForZombie.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheEffectManager.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/TheSpriteManager.h"
#include "battle/GamepadAim.h"
#include "platform/SpriteRenderer.h"
#include "battle/TheSupportManager.h"
#include "content/battle/BattleEffectTemplates.h"
#include "content/battle/BattleHud.h"
#include "content/battle/DefenseTemplates.h"
#include "content/battle/ProjectileTemplates.h"
#include "content/battle/WeaponContent.h"
#include "content/battle/ZombieTemplates.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "progress/RewardData.h"

namespace lb {

namespace {

// A missing template is logged and returned as null. The pool table stores that null as it is, so
// the log line is the first hint of a mistyped path.
const Template* Tmpl(const std::string& path) {
    const Template* t = Resources::Load<Template>(path);
    if (!t) Log::Debug("battle scene: no template " + path);
    return t;
}

// Creates a copy at the position the template's own builder sets. Null means the template was
// missing; the scene is then built without that object.
GameObject* Place(const std::string& path) {
    const Template* t = Tmpl(path);
    return t ? Instantiate(*t) : nullptr;
}

}  // namespace

// The number of slots a pool starts with. Kinds that appear in bulk get the large numbers, and the
// four thrown items share one case of 3.
int PoolSize(POOLING_OBJECT _kind) {
    switch (_kind) {
        case POOLING_OBJECT::bullet: return 40;
        case POOLING_OBJECT::exploison_bullet: return 40;
        case POOLING_OBJECT::bullet_of_shotgun: return 40;
        case POOLING_OBJECT::bullet_of_bazoka: return 8;
        case POOLING_OBJECT::blood_of_zombie: return 40;
        case POOLING_OBJECT::zombie_blood_exploison: return 30;
        case POOLING_OBJECT::bullet_fire: return 60;
        case POOLING_OBJECT::smock_of_bazoka: return 60;
        case POOLING_OBJECT::main_exploison: return 12;
        case POOLING_OBJECT::support_grenade:
        case POOLING_OBJECT::support_freeze:
        case POOLING_OBJECT::support_bigbom:
        case POOLING_OBJECT::support_poison: return 3;
        case POOLING_OBJECT::effect_freeze: return 200;
        case POOLING_OBJECT::bullet_of_zombie: return 30;
        case POOLING_OBJECT::main_exploison_small: return 4;
        case POOLING_OBJECT::fire_of_enemies: return 120;
        case POOLING_OBJECT::remove_item: return 30;
        case POOLING_OBJECT::text_blood: return 1000;
        case POOLING_OBJECT::freeze_range: return 3;
        case POOLING_OBJECT::bullet_bezier_of_zombie: return 10;
    }
    // Reached only by a value without a case above, such as a newly added kind, which then starts
    // with 10 slots.
    return 10;
}

// Null is a normal answer here. It marks the kinds whose template is an effect or a thrown item,
// and the scene builder then takes the path from EffectTemplatePath.
const char* PoolTemplatePath(POOLING_OBJECT _kind) {
    switch (_kind) {
        case POOLING_OBJECT::bullet: return kBulletTemplate;
        case POOLING_OBJECT::bullet_of_shotgun: return kShotgunBulletTemplate;
        case POOLING_OBJECT::bullet_of_bazoka: return kRocketTemplate;
        case POOLING_OBJECT::bullet_fire: return kFireBulletTemplate;
        case POOLING_OBJECT::smock_of_bazoka: return kRocketSmokeTemplate;
        case POOLING_OBJECT::bullet_of_zombie: return "Templates/Pool/bullet_of_zombie";
        case POOLING_OBJECT::bullet_bezier_of_zombie: return "Templates/Pool/bullet_bezier_of_zombie";
        case POOLING_OBJECT::remove_item: return "Templates/Pool/remove_item";
        default: return nullptr;
    }
}

void BuildGameplayScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    // Half the view's height in world units, so y runs from -5 to 5. On the 1080 high reference
    // one world unit equals 108 HUD units, which puts the strip's border at world x = -6 at about
    // -648 on the canvas. Changing this value shifts the field against the HUD.
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Black();
    camObj->AddComponent<EffectCamera>();

    GameObject* poolsObj = GameObject::Create("TheObjectPoolingManager");
    auto* pools = poolsObj->AddComponent<TheObjectPoolingManager>();
    // Counts through the enum by number, which relies on its values running from 0 without gaps.
    // Pools are added in enum order, one for each kind.
    for (int k = 0; k < EnumCount<POOLING_OBJECT>(); ++k) {
        const auto kind = static_cast<POOLING_OBJECT>(k);
        PoolingObject pool;
        pool.ePoollingObject = kind;
        const char* path = PoolTemplatePath(kind);
        pool.objPrefab = Tmpl(path ? std::string(path) : EffectTemplatePath(kind));
        // The slots are only reserved and start as null; no copies are made in this loop.
        // text_blood gets 1000 empty slots, freeze_range 3. Code that reads the list must expect
        // null entries until they are filled.
        pool.LIST_POOL.resize(static_cast<size_t>(PoolSize(kind)), nullptr);
        pools->LIST_POOLING_OBECJT.push_back(std::move(pool));
    }
    // These templates have no entry in the pool table and are handed to the manager as separate
    // prefabs. The fire array counts from 0, so index 0 is stage 1.
    pools->prefabBigBlood = Tmpl(kBigBloodTemplate);
    pools->prefabBloodBoss = Tmpl(kBloodBossTemplate);
    pools->prefabExplosionBoss = Tmpl(kExplosionBossTemplate);
    pools->preabFireOfHome_level1 = Tmpl(kFireOfHomeTemplates[0]);
    pools->preabFireOfHome_level2 = Tmpl(kFireOfHomeTemplates[1]);
    pools->preabFireOfHome_level3 = Tmpl(kFireOfHomeTemplates[2]);
    pools->prefabWhitOfBigBom = Tmpl(kWhiteOfBigBombTemplate);

    GameObject* spritesObj = GameObject::Create("TheSpriteManager");
    auto* sprites = spritesObj->AddComponent<TheSpriteManager>();
    static constexpr std::pair<SUPPORT, const char*> kHeld[] = {{SUPPORT::grenade, "supports/grenade"},
                                                                 {SUPPORT::freeze, "supports/freeze_canister"},
                                                                 {SUPPORT::poison, "supports/poison_flask"},
                                                                 {SUPPORT::big_bomb, "supports/big_bomb"}};
    // Pairs each support with the picture of the item itself, which is a different sprite from the
    // icon on its HUD button.
    for (const auto& [support, name] : kHeld) sprites->SPRITE_OF_SUPPORT.push_back({support, Resources::Load<Sprite>(name)});
    sprites->ITEM_FOR_ZOMBIE = ItemsForZombie::FromAtlas();

    GameObject::Create("TheEffectManager")->AddComponent<TheEffectManager>();

    Place("Templates/Battle/TheZombieManager");
    Place("Templates/Defenses/home");
    Place("Templates/Soldier");
    Place(kStartLevelTemplate);
    // The marker is the only placed object whose pointer is kept, because the support manager
    // needs its transform.
    GameObject* marker = Place(kPointOfSupportTemplate);

    GameObject* supportObj = GameObject::Create("TheSupportManager");
    auto* supports = supportObj->AddComponent<TheSupportManager>();
    supports->m_MainCamera = cam;
    // The marker may be missing, so its transform is taken only after a null check, and the
    // manager can receive null.
    supports->m_tranOfPointOfSupport = marker ? &marker->transform : nullptr;

    // The controller's reticle, over the field and under the HUD.
    GameObject* aimObj = GameObject::Create("GamepadAim");
    // The reticle is an object of its own and not a child of the aim object, so it can be moved or
    // hidden without affecting the component that steers it.
    GameObject* reticle = GameObject::Create("Reticle");
    auto* reticleSprite = reticle->AddComponent<SpriteRenderer>();
    reticleSprite->sprite = Resources::Load<Sprite>("effects/reticle");
    reticleSprite->sortingLayer = SortingLayer::UI;
    auto* aim = aimObj->AddComponent<GamepadAim>();
    aim->sprReticle = reticleSprite;
    aim->m_MainCamera = cam;

    GameObject* gpObj = GameObject::Create("MainCode_Gameplay");
    auto* gameplay = gpObj->AddComponent<MainCode_Gameplay>();
    BuildBattleHud(cam, *gameplay, *supports);
}

// Must run before the scene is built. The reward hook is only stored here and reads the soldier
// each time it is called; without a soldier it returns 1.0, which counts as an undamaged line.
void RegisterBattleContent() {
    // Victory gems are paid by the share of the line still standing.
    RewardData::factorDefense = [] { return Soldier::Instance ? Soldier::Instance->DEFENSE_MANAGER.GetFactorDefense() : 1.0f; };
    RegisterWeaponContent();
    RegisterZombieTemplates();
    RegisterBattleEffectTemplates();
}

}  // namespace lb
