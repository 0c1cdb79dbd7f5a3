/*
 * Hands Resources one builder for the soldier and one for each weapon hand, keyed by template
 * path. A hand's builder picks the component type from its class name, and AddHand then adds the
 * rig's parts, an animator and a muzzle flash that starts inactive. The bazooka also gets three
 * groups of waypoint markers, and the electric gun the path of its arc. BuildSoldier puts the body
 * and the throwing arm together in the same way. If a body or hand rig is not found, that is
 * logged and the object keeps its component without the parts.
 */
#include "content/battle/SoldierTemplates.h"

#include <string>
#include <vector>

#include "battle/Gun_Bazoka.h"
#include "battle/Gun_Electric.h"
#include "battle/Gun_Fire.h"
#include "battle/Gun_Normal.h"
#include "battle/Gun_Shotgun.h"
#include "battle/Soldier.h"
#include "battle/TimeLife.h"
#include "content/battle/ProjectileTemplates.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace lb {

namespace {

constexpr SortingLayer kLayer = SortingLayer::Zombie;
constexpr int kBaseOrder = 0;       // body parts 1-4, hand parts 0-8 interleave around them
// One above 8, the highest hand part order; a rig with parts at 9 or more would need a higher
// value.
constexpr int kFlashOrder = 9;      // over the gun
constexpr float kFlashTime = 0.05f;

// Bazooka waypoints in the hand's own frame (they turn with the aim): the muzzle first, the
// last one is replaced by the touched point. Each group bows gently above the aim line and
// stops short of the nearest target it serves.
const std::vector<Vec2> kPathFar{{1.044f, -0.017f}, {3.5f, 0.45f}, {6.5f, 0.75f}, {9.5f, 0.6f}, {12.0f, 0.0f}};
// The three groups repeat the same muzzle point, so a change to it belongs in all three.
const std::vector<Vec2> kPathNear{{1.044f, -0.017f}, {2.6f, 0.32f}, {4.6f, 0.45f}, {6.5f, 0.0f}};
const std::vector<Vec2> kPathCloser{{1.044f, -0.017f}, {1.4f, 0.1f}, {3.0f, 0.0f}};

// Makes an object under the hand with one child per point, in path order, and returns the group's
// transform. The group gets no position of its own, so the points count from the hand's origin.
Transform* MarkerGroup(GameObject& hand, const char* name, const std::vector<Vec2>& points) {
    GameObject* group = GameObject::Create(name, &hand.transform);
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* m = GameObject::Create("Point_" + std::to_string(i), &group->transform);
        m->transform.localPosition = Vec3{points[i], 0};
    }
    return &group->transform;
}

// The component is added before the rig is looked up, so the result is never null. RegisterHand
// relies on this: it writes fields through the returned pointer without a check, even when the rig
// is missing.
template <class Hand>
Hand* AddHand(GameObject& root, const std::string& weapon) {
    auto* hand = root.AddComponent<Hand>();
    const Rig* rig = Resources::Load<Rig>("Anim/gun_" + weapon);
    if (!rig) {
        Log::Debug("no rig gun_" + weapon);
        return hand;
    }
    rig->BuildParts(root, kLayer, kBaseOrder);
    auto* animator = root.AddComponent<Animator>();
    animator->rig = rig;
    hand->m_animator = animator;
    // The muzzle is one of the rig's parts, so this lookup has to follow BuildParts. A rig without
    // "gun/muzzle" gets no flash, and objBeam is left as it was.
    if (Transform* muzzle = root.transform.Find("gun/muzzle")) {
        GameObject* beam = GameObject::Create("Beam", muzzle);
        auto* r = beam->AddComponent<SpriteRenderer>();
        r->sprite = Resources::Load<Sprite>("guns/" + weapon + "_flash");
        r->sortingLayer = kLayer;
        r->sortingOrder = kBaseOrder + kFlashOrder;
        auto* life = beam->AddComponent<TimeLife>();
        life->eType = TimeLife::TYPE::Active;
        life->fTimeLife = kFlashTime;
        // Switched off last, so a new hand shows no flash until something activates the beam.
        beam->SetActive(false);
        hand->objBeam = beam;
    }
    return hand;
}

// The path joins class and weapon, as in "Templates/Hands/Gun_Normal/ak47". The builder captures
// both strings by value because it can run after this call has returned. A class name that matches
// no branch leaves the root without a hand component, and nothing is logged.
void RegisterHand(const std::string& handClass, const std::string& weapon) {
    const std::string path = "Templates/Hands/" + handClass + "/" + weapon;
    Resources::RegisterTemplate(path, [handClass, weapon](GameObject& root) {
        if (handClass == "Gun_Normal") {
            AddHand<Gun_Normal>(root, weapon);
        } else if (handClass == "Gun_Shotgun") {
            AddHand<Gun_Shotgun>(root, weapon);
        } else if (handClass == "Gun_Fire") {
            AddHand<Gun_Fire>(root, weapon);
        } else if (handClass == "Gun_Electric") {
            AddHand<Gun_Electric>(root, weapon)->objElectricLine = kElectricLineTemplate;
        } else if (handClass == "Gun_Bazoka") {
            auto* hand = AddHand<Gun_Bazoka>(root, weapon);
            // The groups are children of the hand's root, which is what makes them turn with the
            // aim.
            hand->GROUP_PATH_FAR = MarkerGroup(root, "GroupPathFar", kPathFar);
            hand->GROUP_PATH_NEAR = MarkerGroup(root, "GroupPathNear", kPathNear);
            hand->GROUP_PATH_CLOSER = MarkerGroup(root, "GroupPathCloser", kPathCloser);
        }
    });
}

void BuildSoldier(GameObject& root) {
    root.name = "Soldier";
    root.transform.localPosition = Vec3{kSoldierX, kSoldierStartY, 0};
    const Rig* rig = Resources::Load<Rig>("Anim/soldier");
    auto* soldier = root.AddComponent<Soldier>();
    soldier->_tranOfSoldier = &root.transform;
    if (rig) {
        rig->BuildParts(root, kLayer, kBaseOrder);
        auto* animator = root.AddComponent<Animator>();
        animator->rig = rig;
        soldier->m_Animator = animator;
    } else {
        Log::Debug("no rig soldier");
    }
    Transform* body = root.transform.Find("body");
    // Without a "body" part the root stands in, so the throwing arm below always has a parent.
    soldier->_tranOfBody = body ? body : &root.transform;

    // The throwing arm sits where the weapon hands do and shows only during a throw.
    GameObject* arm = GameObject::Create("HandToThrow", soldier->_tranOfBody);
    arm->transform.localPosition = Soldier::kHandLocalPosition;
    if (const Rig* armRig = Resources::Load<Rig>("Anim/soldier_throw")) {
        armRig->BuildParts(*arm, kLayer, kBaseOrder);
        auto* animator = arm->AddComponent<Animator>();
        animator->rig = armRig;
        // A missing arm rig or slot is skipped without a log line, and sprSpriteOfItemsSupport is
        // then not set here.
        if (Transform* slot = arm->transform.Find("upper/fore/slot_item")) {
            auto* item = slot->gameObject->AddComponent<SpriteRenderer>();
            item->sortingLayer = kLayer;
            item->sortingOrder = kBaseOrder + 8;
            soldier->sprSpriteOfItemsSupport = item;
        }
    }
    soldier->objHandToThrow = arm;
}

}  // namespace

void RegisterSoldierTemplates() {
    Resources::RegisterTemplate("Templates/Soldier", BuildSoldier);
    // The first string must match a class name tested in RegisterHand, the second names the rig
    // and the flash sprite.
    const std::pair<const char*, const char*> hands[] = {
        {"Gun_Normal", "colt_python"}, {"Gun_Normal", "fn_p90"},     {"Gun_Normal", "ak47"},
        {"Gun_Normal", "m16"},         {"Gun_Normal", "m134"},       {"Gun_Shotgun", "shotgun"},
        {"Gun_Shotgun", "shotgun2barrel"}, {"Gun_Fire", "firegun"},  {"Gun_Bazoka", "bazoka"},
        {"Gun_Electric", "stun_gun"},
    };
    for (const auto& [handClass, weapon] : hands) RegisterHand(handClass, weapon);
}

}  // namespace lb
