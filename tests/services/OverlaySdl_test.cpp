// The service overlays drawn by the SDL device off-screen: real pixels of the real art. With
// LB_SHOT_DIR set, each picture is also written there for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/services/HouseAdOverlay.h"
#include "content/services/ServiceDialogs.h"
#include "content/services/ShareNotice.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/ImageReader.h"
#include "platform/SceneAssets.h"
#include "platform/sdl/SdlImageReader.h"
#include "platform/PlatformSystems.h"
#include "platform/RenderDevice.h"
#include "platform/RenderLoaders.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/ScreenCapture.h"
#include "platform/Time.h"
#include "platform/sdl/SdlBackend.h"
#include "support/OffscreenSdl.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

// Fixture that draws the real overlays with an off-screen SDL window of 1280 × 720. A test shows
// an overlay, calls Shoot and then judges the stored pixels by loose measures, such as brightness
// at a point or the number of colours, so small changes in the art do not break it.
class OverlaySdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlBackend::Options o;
        // Frames are run as fast as they can be drawn; waiting for a display would only slow the
        // tests.
        o.vsync = false;
        o.width = 1280;
        o.height = 720;
        std::string error;
        backend = OpenOffscreenSdl(o, error);
        ASSERT_NE(backend, nullptr) << error;
        // The engine is emptied before it gets the new backend, so no object from an earlier test
        // meets this device. The asset root is set further down, before a test loads its first
        // picture.
        Engine::Get().Reset();
        Engine::Get().SetBackend(backend.get());
        PlatformSystems::Install();
        RenderSystem::Get();
        Time::SetTimeScale(1);
        Resources::ClearAll();
        Resources::SetAssetRoot(BakedAssetDir());
        InstallRenderLoaders();
    }
    // The order matters: objects go first, then the engine lets go of the backend, then the cached
    // resources are dropped, and the backend that served them is destroyed last.
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        Resources::ClearAll();
        backend.reset();
    }
    // Runs `frames` frames, captures the last and keeps it (and writes it when asked).
    void Shoot(const std::string& name, int frames = 2) {
        // Runs one frame fewer than asked, because the capture has to be requested before the
        // frame it is to catch. With the default of 2, one frame goes by and the second is kept.
        for (int i = 0; i + 1 < frames; ++i) Engine::Get().RunFrame();
        ScreenCapture::CapturePixels([this](const std::vector<uint8_t>& rgba, int w, int h) {
            pixels = rgba;
            width = w;
            height = h;
        });
        Engine::Get().RunFrame();
        // The callback fills the members during the frame just run. This checks that four bytes
        // arrived for each pixel before At indexes into them.
        ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height * 4);
        if (const char* dir = std::getenv("LB_SHOT_DIR"); dir && *dir) {
            std::filesystem::create_directories(dir);
            Files::WriteAll((std::filesystem::path(dir) / (name + ".png")).string(),
                            backend->renderDevice()->EncodePng(pixels.data(), width, height));
        }
    }
    // Colour at a point given in fractions of the window (0,0 top-left).
    Color At(float fx, float fy) const {
        // Scaling by width - 1 keeps the fraction 1 on the last column: in a 1280 wide window 0.5
        // gives 639 and 1 gives 1279. Fractions outside 0 to 1 would index outside the picture.
        const int x = static_cast<int>(fx * static_cast<float>(width - 1));
        const int y = static_cast<int>(fy * static_cast<float>(height - 1));
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    }
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }
    // Distinct colours over a 16 × 16 grid of the window: art and text, not a flat fill.
    int Variety() const {
        std::vector<uint32_t> seen;
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j) {
                // The half puts the sample in the middle of its cell: the first column is at 0.5 /
                // 16, which is pixel 39 of 1280.
                const Color c = At((static_cast<float>(i) + 0.5f) / 16.f, (static_cast<float>(j) + 0.5f) / 16.f);
                // Each channel is cut down to 0 to 15 and the three are packed into one number, so
                // white becomes 0xFFF. Shades that differ slightly fall together, which keeps
                // smoothing and gradients from inflating the count.
                const uint32_t key = (static_cast<uint32_t>(c.r * 15) << 8) |
                                     (static_cast<uint32_t>(c.g * 15) << 4) | static_cast<uint32_t>(c.b * 15);
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        return static_cast<int>(seen.size());
    }

    std::unique_ptr<SdlBackend> backend;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(OverlaySdlTest, PosterFillsTheWindowWithTheHouseArt) {
    // The flag is shared and not a plain local because the overlay is still up when the test body
    // ends. Its callback may outlive this scope and must still have something valid to write to.
    auto ended = std::make_shared<bool>(false);
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", [ended](HouseAdNetwork::Ending) { *ended = true; });
    Shoot("house_interstitial");
    EXPECT_GT(Variety(), 8);
    EXPECT_GT(Variety(), 8);
    EXPECT_FALSE(*ended);
}

TEST_F(OverlaySdlTest, AnAdvertShowsOnceItsPicturesAreReadAndGivesThemBackWhenItCloses) {
    // With a reader installed, pictures are read in the background and the advert waits for them;
    // the poster test above runs without one.
    SdlImageReader reader(2);
    ImageReader::Install(&reader);
    // Finds the poster's picture among the scene's residents by its label, or gives null. It is
    // looked up anew each time because it may not be there before the advert asks for it.
    auto poster = [] {
        for (const Resident* r : SceneAssets::Get().residents())
            if (r->label() == "title.ad_poster") return r;
        return static_cast<const Resident*>(nullptr);
    };
    HouseAdOverlay::Present(AdFormat::Interstitial, "A", [](HouseAdNetwork::Ending) {});
    HouseAdOverlay* ad = GameObject::Find("HouseAdOverlay A")->GetComponent<HouseAdOverlay>();
    // How long the reading takes depends on the machine, so the wait ends when the advert appears,
    // with 120 frames as the limit.
    for (int i = 0; i < 120 && !ad->bShown; ++i) Engine::Get().RunFrame();  // read in the background meanwhile
    ASSERT_TRUE(ad->bShown);
    ASSERT_NE(poster(), nullptr);
    EXPECT_TRUE(poster()->loaded());
    Shoot("house_interstitial_read_ahead");
    EXPECT_GT(Variety(), 8);
    // Ends the advert as its close button would. After one more frame its picture must no longer
    // be loaded, so a closed advert does not hold on to memory.
    ad->Finish(HouseAdNetwork::Ending::Closed);
    Engine::Get().RunFrame();
    EXPECT_FALSE(poster()->loaded());
    // The reader is a local of this test, so it is uninstalled before it is destroyed.
    ImageReader::Install(nullptr);
}

TEST_F(OverlaySdlTest, VideoShowsItsPictureInsideTheFrameOnADarkScreen) {
    HouseAdOverlay::Present(AdFormat::RewardedVideo, "B", [](HouseAdNetwork::Ending) {});
    Shoot("house_video", 90);
    // Pixel 12 of 1280, halfway down: far enough to the side to miss the frame.
    EXPECT_LT(Brightness(At(0.01f, 0.5f)), 0.1f);  // the dark screen beside the frame
    EXPECT_GT(Variety(), 8);
}

TEST_F(OverlaySdlTest, StoreDialogAndLeaderboardAreOpaquePanelsOverADimmedWindow) {
    ShowStoreDialog({"lastbarricade.gems.pack_2", "Pouch of Gems", "$4.99", "icons/pack_2", "+550 gems  (+10% bonus)"},
                    [](bool) {});
    Shoot("sandbox_store");
    EXPECT_GT(Variety(), 6);
    EXPECT_LT(Brightness(At(0.02f, 0.5f)), 0.05f);  // nothing under the dimmer: black
    // Clears the dialog away, so the next picture shows the leaderboard alone and its colours are
    // not counted together with the store's.
    Engine::Get().Reset();

    ShowLeaderboardPopup("lastbarricade.levels",
                         {{"Rook", 12, "2026-12-22"}, {"Ash", 9, "2026-12-20"}, {"Bo", 4, "2026-12-21"}}, "Rook");
    Shoot("leaderboard");
    EXPECT_GT(Variety(), 6);
    Engine::Get().Reset();

    ShareNotice::Show("/home/player/.local/share/LastBarricade/cache/screenshot.png",
                      "Can you beat my score!!! https://last-barricade.example.org/store/android",
                      DesktopShareSheet::HandedOver::FolderOpened);
    // The banner is shown together with the notice because they keep to opposite edges. One
    // picture can then check both, and that the middle stays empty.
    HouseAdOverlay::PresentBanner(true, "A");
    Shoot("share_notice_and_banner");
    EXPECT_GT(Variety(), 3);
    EXPECT_GT(Brightness(At(0.25f, 0.26f)), 0.5f);  // the parchment note at the top
    EXPECT_LT(Brightness(At(0.5f, 0.5f)), 0.05f);  // no dimmer: the empty window
    EXPECT_GT(Brightness(At(0.5f, 0.94f)), 0.15f); // the banner along the bottom
}

TEST_F(OverlaySdlTest, DesktopOpensNoFileUrlButAFoldersOne) {
    // Only refusals are tried here: an accepted link would start the desktop's file manager.
    const std::string file = (std::filesystem::temp_directory_path() / "lb_open_link_probe.txt").string();
    ASSERT_TRUE(Files::WriteAll(file, "x"));
    // The cases are an existing file, a folder that does not exist, an empty path and two other
    // schemes. Each must be turned down with a plain false; the address is printed if one is not.
    for (const std::string& url : {"file://" + file, std::string("file:///no/such/folder"), std::string("file://"),
                                  std::string("ftp://example.org/"), std::string("javascript:alert(1)")})
        EXPECT_FALSE(backend->OpenLink(url)) << url;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace lb::test
