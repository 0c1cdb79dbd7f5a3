/*
 * Runs a small JSON rig through parsing, part building and playback, and compares the poses with
 * values worked out from its keys. The fixture builds one walker for each test; a test starts a
 * clip by Play or through a parameter that a state rule matches, lets frames pass and reads the
 * parts' transforms and renderers. The expected numbers come from the key times and values in
 * kRig, so a change there has to be carried into the tests.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "platform/Animator.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/Time.h"

namespace lb::test {
namespace {

// A small walker: body with a head and a leg; "move" loops, "die" holds, "shake" is short.
constexpr const char* kRig = R"({
  "parts": [
    {"name": "head", "parent": "body", "sprite": "z/head", "pos": [0.05, 0.55], "order": 2},
    {"name": "body", "parent": "", "sprite": "z/body", "pos": [0, 0.9], "order": 1},
    {"name": "leg", "parent": "body", "sprite": "z/leg", "pos": [0, -0.4], "rot": 5},
    {"name": "center", "parent": "body", "pos": [0, 0.1]}
  ],
  "clips": {
    "move": {"length": 0.8, "loop": true, "tracks": {
      "leg": {"rot": [[0.4, -25], [0, 25], [0.8, 25]]},
      "body": {"pos": [[0, 0, 0.9], [0.2, 0, 1.0], [0.4, 0, 0.9]]}
    }},
    "die": {"length": 0.5, "loop": false, "tracks": {
      "head": {"sprite": [[0, "z/head"], [0.25, "z/head_bite"]],
               "color": [[0, 1, 1, 1, 1], [0.5, 1, 1, 1, 0]]},
      "body": {"scale": [[0, 1, 1], [0.5, 1.2, 0.8]]}
    }},
    "shake": {"length": 0.2, "loop": false, "tracks": {"body": {"rot": [[0, 0], [0.2, 10]]}}},
    "idle": {"length": 1, "loop": true, "tracks": {}},
    "uneven": {"length": 1.1, "loop": true, "tracks": {
      "leg": {"rot": [[0, 0], [0.1, 10], [0.1, 20], [0.15, -5], [0.5, 40], [0.55, 0], [0.6, 7], [0.9, 1], [1.0, 3]]},
      "body": {"pos": [[0, 0, 0], [0.05, 1, 0], [0.1, 2, 1], [0.15, 3, 0], [0.2, 4, 1], [0.25, 5, 0], [0.3, 6, 1],
                       [0.35, 7, 0], [0.4, 8, 1], [0.45, 9, 0], [0.5, 10, 1]]}
    }}
  },
  "states": [
    {"param": "AnimationState", "equals": 1, "clip": "shake"},
    {"param": "AnimationState", "equals": 3, "clip": "idle"},
    {"param": "isDead", "equals": true, "clip": "die"}
  ],
  "default": "idle"
})";

// The Animator is given a plain pointer to the rig, so the fixture keeps the shared one for as
// long as the walker is in use.
class AnimatorTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (const char* n : {"z/head", "z/body", "z/leg", "z/head_bite"})
            Resources::Register<Sprite>(n, std::make_shared<Sprite>(n, 0, Rect{0, 0, 10, 10}));
        std::string error;
        rig = Rig::Parse("walker", kRig, error);
        ASSERT_NE(rig, nullptr) << error;
        // The scope closes only when SetUp ends, after the Animator has received its rig.
        Engine::BuildScope scope;
        root = GameObject::Create("walker");
        rig->BuildParts(*root, SortingLayer::Zombie, 10);
        anim = root->AddComponent<Animator>();
        anim->rig = rig.get();
    }
    void TearDown() override {
        Resources::ClearAll();
        RenderTest::TearDown();
    }
    Transform* Part(const char* path) { return root->transform.Find(path); }
    SpriteRenderer* Renderer(const char* path) { return Part(path)->gameObject->GetComponent<SpriteRenderer>(); }
    // Frames of exactly 1/60 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    std::shared_ptr<Rig> rig;
    GameObject* root = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, BuildsThePartTreeWithRestPosesAndOrders) {
    ASSERT_NE(Part("body/head"), nullptr);  // listed before its parent, still placed under it
    ASSERT_NE(Part("body/leg"), nullptr);
    EXPECT_EQ(Part("body")->localPosition, (Vec3{0, 0.9f, 0}));
    EXPECT_EQ(Part("body/leg")->localRotation, 5);
    EXPECT_EQ(Renderer("body/head")->sortingOrder, 12);
    EXPECT_EQ(Renderer("body/head")->sortingLayer, SortingLayer::Zombie);
    EXPECT_EQ(Renderer("body/head")->sprite->name, "z/head");
    EXPECT_EQ(Renderer("body/center"), nullptr);  // an anchor has no picture
    EXPECT_EQ(anim->currentClip(), "idle");  // the default clip, once awake
}

TEST_F(AnimatorTest, InterpolatesKeysAndLoopsWrap) {
    anim->Play("move");
    // Read before a frame has run, so Play has to set the pose at once. The track lists its 0.4 s
    // key first, yet time 0 must give 25, not -25.
    EXPECT_FLOAT_EQ(Part("body/leg")->localRotation, 25);  // keys are sorted by time
    Seconds(0.1f);
    EXPECT_NEAR(Part("body")->localPosition.y, 0.95f, 1e-4);
    Seconds(0.1f);
    EXPECT_NEAR(Part("body/leg")->localRotation, 0, 1e-3);   // halfway from 25 to -25
    EXPECT_NEAR(Part("body")->localPosition.y, 1.0f, 1e-4);
    // The body holds its last key's 0.9, while the leg is halfway back from -25 at 0.4 s to 25 at
    // 0.8 s.
    Seconds(0.4f);                                           // 0.6 s: past the last pos key
    EXPECT_NEAR(Part("body")->localPosition.y, 0.9f, 1e-4);
    EXPECT_NEAR(Part("body/leg")->localRotation, 0, 1e-3);
    Seconds(0.3f);                                           // 0.9 s wraps to 0.1 s
    EXPECT_NEAR(Part("body")->localPosition.y, 0.95f, 1e-4);
    // The pose wraps but normalizedTime does not: it goes on past 1, here to 1.125.
    EXPECT_NEAR(anim->normalizedTime(), 0.9f / 0.8f, 1e-4);
}

// Keys at a steady rate, and keys bunched, repeated and spread: every frame's pose is the line
// between the keys on either side of the clip time, found here by walking the keys.
TEST_F(AnimatorTest, SamplesBetweenTheKeysAroundTheTimeHoweverTheyAreSpaced) {
    struct Key { float t, v; };
    // These two tables repeat the tracks of the uneven clip in kRig and must change together with
    // it.
    const std::vector<Key> rot{{0, 0}, {0.1f, 10}, {0.1f, 20}, {0.15f, -5}, {0.5f, 40},
                               {0.55f, 0}, {0.6f, 7}, {0.9f, 1}, {1.0f, 3}};
    const std::vector<Key> posX{{0, 0},     {0.05f, 1}, {0.1f, 2}, {0.15f, 3}, {0.2f, 4}, {0.25f, 5},
                                {0.3f, 6},  {0.35f, 7}, {0.4f, 8}, {0.45f, 9}, {0.5f, 10}};
    auto walk = [](const std::vector<Key>& keys, float t) {
        if (t <= keys.front().t) return keys.front().v;
        if (t >= keys.back().t) return keys.back().v;
        // Finds the first key later than t, which steps over both keys at 0.1 s. At 0.125 s that
        // leaves 20 at 0.1 s and -5 at 0.15 s, so the result is 20 - 25 * 0.5 = 7.5.
        size_t i = 0;
        while (keys[i].t <= t) ++i;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        const float span = b.t - a.t;
        return a.v + (b.v - a.v) * (span > 0 ? (t - a.t) / span : 1.f);
    };
    anim->Play("uneven");
    float time = 0;
    // 200 frames are about 3.33 s, so the 1.1 s clip wraps three times. The comparison is exact,
    // which is why the time is summed frame by frame: frame / 60 would round differently.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        time += Time::deltaTime();
        const float t = std::fmod(time, 1.1f);
        ASSERT_EQ(Part("body/leg")->localRotation, walk(rot, t)) << "frame " << frame << " at " << t;
        ASSERT_EQ(Part("body")->localPosition.x, walk(posX, t)) << "frame " << frame << " at " << t;
    }
}

TEST_F(AnimatorTest, StartsAtANormalizedTime) {
    anim->Play("move", 0.25f);  // 0.2 s into 0.8 s
    EXPECT_NEAR(Part("body")->localPosition.y, 1.0f, 1e-4);
    EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-6);
}

TEST_F(AnimatorTest, NonLoopingClipsHoldTheLastFrameAndSwapSpritesAndColours) {
    anim->SetBool("isDead", true);
    EXPECT_EQ(anim->currentClip(), "die");
    Seconds(0.2f);
    EXPECT_EQ(Renderer("body/head")->sprite->name, "z/head");
    // At 0.3 s the sprite key at 0.25 s has passed, and the alpha has fallen to 1 - 0.3 / 0.5 =
    // 0.4.
    Seconds(0.1f);
    EXPECT_EQ(Renderer("body/head")->sprite->name, "z/head_bite");  // sprite keys step
    EXPECT_NEAR(Renderer("body/head")->color.a, 0.4f, 1e-4);
    // 1.3 s in all, far past the 0.5 s length: the pose stays on the last keys instead of
    // wrapping.
    Seconds(1);
    EXPECT_TRUE(anim->isFinished());
    EXPECT_NEAR(Renderer("body/head")->color.a, 0, 1e-6);
    EXPECT_NEAR(Part("body")->localScale.x, 1.2f, 1e-5);
    EXPECT_NEAR(Part("body")->localScale.y, 0.8f, 1e-5);
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndFollowsSpeed) {
    anim->Play("shake");
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(Part("body")->localRotation, 0);
    Time::SetTimeScale(1);
    anim->speed = 0.5f;
    // 0.1 s of clip time on a turn from 0 to 10 over 0.2 s gives 5.
    Seconds(0.2f);  // half the clip at half speed
    EXPECT_NEAR(Part("body")->localRotation, 5, 1e-3);
    anim->speed = 0;
    Seconds(1);
    EXPECT_NEAR(Part("body")->localRotation, 5, 1e-3);
}

TEST_F(AnimatorTest, StateRulesPlayFromTheStartUnlessAlreadyPlaying) {
    anim->SetInteger("AnimationState", 1);
    EXPECT_EQ(anim->currentClip(), "shake");
    // Leaves shake halfway, so that a restart by the same state would show as 0 instead of 0.5.
    Seconds(0.1f);
    anim->SetInteger("AnimationState", 1);  // same clip: keeps its time
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4);
    anim->SetInteger("AnimationState", 2);  // no rule: nothing changes
    EXPECT_EQ(anim->currentClip(), "shake");
    // The value is stored even when no rule matches it.
    EXPECT_EQ(anim->GetInteger("AnimationState"), 2);
    anim->SetInteger("AnimationState", 3);
    EXPECT_EQ(anim->currentClip(), "idle");
    EXPECT_NEAR(anim->normalizedTime(), 0, 1e-6);
    // Coming back from idle starts shake at 0, not at the 0.5 where it was left.
    anim->SetInteger("AnimationState", 1);
    EXPECT_EQ(anim->currentClip(), "shake");
    EXPECT_NEAR(anim->normalizedTime(), 0, 1e-6);
    EXPECT_FALSE(anim->GetBool("isDead"));
    EXPECT_EQ(anim->GetInteger("neverSet"), 0);
}

TEST_F(AnimatorTest, SwitchingClipsReturnsWhatTheOldClipMovedToRest) {
    anim->Play("die");
    // After a second, die has ended with alpha 0, the bite sprite and a scale of 1.2 by 0.8, so
    // each of the three checks would fail if its value were left over.
    Seconds(1);
    anim->Play("move");  // move animates neither the head's colour nor the body's scale
    EXPECT_EQ(Renderer("body/head")->color.a, 1);
    EXPECT_EQ(Renderer("body/head")->sprite->name, "z/head");
    EXPECT_EQ(Part("body")->localScale, (Vec3{1, 1, 1}));
}

TEST_F(AnimatorTest, AMissingClipPlaysNothingAndKeepsThePose) {
    anim->Play("move");
    Seconds(0.2f);
    // About 0 by now, which differs from the rest rotation of 5, so the last check tells a kept
    // pose from one returned to rest.
    const float pose = Part("body/leg")->localRotation;
    anim->Play("fly");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip(), "");
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Part("body/leg")->localRotation, pose);
}

TEST(RigParse, RejectsBrokenRigsWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each reason is only a piece of the message to look for, so the wording around it may change.
    const Case cases[] = {
        {R"({"parts":[{"name":"a","parent":"ghost"}]})", "unknown parent"},
        {R"({"parts":[{"name":"a","parent":"b"},{"name":"b","parent":"a"}]})", "own ancestor"},
        {R"({"parts":[{"name":"a"},{"name":"a"}]})", "twice"},
        {R"({"parts":[{"name":"a"}],"clips":{"c":{"tracks":{"zz":{"rot":[[0,1]]}}}}})", "unknown part"},
        {R"({"parts":[{"name":"a"}],"clips":{"c":{"tracks":{"a":{"pos":[[0,1]]}}}}})", "time and 2 values"},
        {R"({"parts":[)", "parse"},
        {R"({"parts":[],"clips":{"a":{}},"default":"b"})", "default clip b"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a reason from the case before cannot pass for this
        // one.
        std::string error;
        EXPECT_EQ(Rig::Parse("r", c.json, error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace lb::test
