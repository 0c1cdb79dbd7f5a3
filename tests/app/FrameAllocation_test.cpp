// A steady frame of the demo scene, with an animated rig added, must not touch the heap: every
// operator new of this test binary is counted while the frames run.
#include <gtest/gtest.h>

#include <memory>

#include "app/DemoScene.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Font.h"
#include "platform/LineRenderer.h"
#include "platform/RenderDevice.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Rig.h"
#include "platform/TextLabel.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/CountingNew.h"
#include "support/QuietDevice.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

// Each key starts with its time, so [0.4, 15] turns the arm to 15 at 0.4 s. Position, colour and
// rotation tracks are all present, so the steady frames go through each of these kinds, and the
// loop of 0.8 s restarts within the counted half second or so.
constexpr const char* kRig = R"({
  "parts": [{"name": "body", "sprite": "battlefield/start_target"}, {"name": "arm", "parent": "body"}],
  "clips": {"move": {"length": 0.8, "loop": true, "tracks": {
    "body": {"pos": [[0, 0, 0], [0.4, 0, 0.1], [0.8, 0, 0]], "color": [[0, 1, 1, 1, 1], [0.8, 1, 1, 1, 0.5]]},
    "arm": {"rot": [[0, -15], [0.4, 15], [0.8, -15]]}}}},
  "default": "move"
})";

TEST(FrameAllocationTest, SteadyFramesAllocateNothing) {
    Engine::Get().Reset();
    Resources::ClearAll();
    Resources::SetAssetRoot(BakedAssetDir());
    InstallRenderLoaders();
    QuietDevice device;
    HeadlessBackend backend(1280, 720);
    backend.SetRenderDevice(&device);
    Engine::Get().SetBackend(&backend);
    BuildDemoScene();

    std::string error;
    auto rig = Rig::Parse("walker", kRig, error);
    ASSERT_NE(rig, nullptr) << error;
    Font font("body", "");
    for (int i = 0; i < 50; ++i) {
        Engine::BuildScope scope;
        GameObject* z = GameObject::Create("walker");
        // Lays the walkers out in ten columns and five rows, with seven depths: number 23 stands
        // at x = -2, y = 0, z = 2.
        z->transform.localPosition = {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, static_cast<float>(i % 7)};
        rig->BuildParts(*z, SortingLayer::Zombie, i);
        // The animator gets a bare pointer, as the label does for the font, so both must outlive
        // the walkers.
        z->AddComponent<Animator>()->rig = rig.get();
        auto* label = GameObject::Create("hp", &z->transform)->AddComponent<TextLabel>();
        label->text = "100";
        label->font = &font;
        auto* line = GameObject::Create("arc", &z->transform)->AddComponent<LineRenderer>();
        line->SetPositionCount(2);
        line->SetPosition(1, {1, 1, 0});
    }
    for (int i = 0; i < 10; ++i) Engine::Get().RunFrame();  // warm: lists reach their size

    // Nothing but frames may run between start and stop. The count is taken into a variable first,
    // so whatever the test macros allocate stays out of it.
    StartCountingAllocations();
    for (int i = 0; i < 30; ++i) Engine::Get().RunFrame();
    const long allocations = StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    // Guards against a zero that only means nothing was drawn: 50 walkers with one label and one
    // line each make 100.
    EXPECT_GE(device.quads, 100);  // at least the labels and lines (sprites need baked atlases)

    // The walkers go while the rig, font, device and backend they use are still alive, since those
    // are locals of this test.
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);
    Resources::ClearAll();
}

}  // namespace
}  // namespace lb::test
