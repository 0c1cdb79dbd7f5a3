/*
 * Registers the builders for the barriers of the defense line and for the three stages of fire.
 * Barriers are single sprites, while a fire is a small animated rig whose JSON is put together in
 * code and parsed at registration. The builders run later, when a template is built, and look up
 * their sprites and rigs by path at that moment.
 */
#include "content/battle/DefenseTemplates.h"

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace lb {

namespace {

constexpr float kGroundY = -5.2f;  // the barriers stand on the bottom edge and span the band

// The lambda captures its values by copy because it runs long after this call has returned.
// Barriers nearer the enemy get a higher order: home at x -6.4 has 0, thorn at -4.9 has 2, so
// thorn is drawn over the others where they overlap.
void RegisterBarrier(const std::string& kind, const std::string& sprite, float x, int order) {
    Resources::RegisterTemplate("Templates/Defenses/" + kind, [kind, sprite, x, order](GameObject& root) {
        root.name = "Defense_" + kind;
        root.transform.localPosition = Vec3{x, kGroundY, 0};
        auto* r = root.AddComponent<SpriteRenderer>();
        r->sprite = Resources::Load<Sprite>("battlefield/" + sprite);
        r->sortingLayer = SortingLayer::Default;
        r->sortingOrder = order;
    });
}

// A flame column that flickers (y scale 0.95..1.05, about 0.3 s), each stage at its own pace so
// stacked stages never beat together.
std::shared_ptr<Rig> FireRig(int stage) {
    const std::string name = "fire_home_" + std::to_string(stage);
    // Half is the time of the tallest frame and must stay half of full. Stage 1 peaks at 0.17 s of
    // a 0.34 s loop, stage 3 at 0.21 s of 0.42 s. The first and last keys hold the same scale, so
    // the loop restarts without a jump.
    const std::string half = std::to_string(0.15f + 0.02f * static_cast<float>(stage));
    const std::string full = std::to_string(0.3f + 0.04f * static_cast<float>(stage));
    const std::string json = R"({"parts": [{"name": "flame", "parent": "", "sprite": "battlefield/)" + name +
                             R"(", "pos": [0, 0]}],
        "clips": {"flicker": {"length": )" + full + R"(, "loop": true, "tracks": {
            "flame": {"scale": [[0, 1, 0.95], [)" + half + R"(, 1.02, 1.05], [)" + full + R"(, 1, 0.95]]}}}},
        "default": "flicker"})";
    std::string error;
    std::shared_ptr<Rig> rig = Rig::Parse(name, json, error);
    if (!rig) Log::Debug("fire rig " + name + ": " + error);
    return rig;
}

void RegisterFire(int stage) {
    std::shared_ptr<Rig> rig = FireRig(stage);
    const std::string rigPath = "Anim/fire_home_" + std::to_string(stage);
    // A rig that failed to parse is not registered. The lookup in the builder then gives null, and
    // the fire becomes an empty object with a name and position but no flame.
    if (rig) Resources::Register<Rig>(rigPath, rig);
    // Stages count from 1 and the path array from 0, so only stages 1 to 3 are valid here.
    Resources::RegisterTemplate(kFireOfHomeTemplates[stage - 1], [stage, rigPath](GameObject& root) {
        root.name = "FireOfHome_" + std::to_string(stage);
        root.transform.localPosition = Vec3{-6.4f, kGroundY, 0};
        const Rig* r = Resources::Load<Rig>(rigPath);
        if (!r) return;
        // Over the barriers, under the soldier.
        r->BuildParts(root, SortingLayer::Default, 10 + stage);
        root.AddComponent<Animator>()->rig = r;
    });
}

}  // namespace

void RegisterDefenseTemplates() {
    RegisterBarrier("home", "home_barricade", -6.4f, 0);
    RegisterBarrier("metal", "metal_barrier", -5.6f, 1);
    RegisterBarrier("thorn", "thorn_barrier", -4.9f, 2);
    for (int stage = 1; stage <= 3; ++stage) RegisterFire(stage);
}

}  // namespace lb
