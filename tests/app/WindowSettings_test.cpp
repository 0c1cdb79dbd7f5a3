// The window opens where the player left it: size, position and fullscreen go through the
// settings store, run after run (the offscreen SDL driver stands in for the desktop).
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "app/App.h"
#include "app/WindowSettings.h"
#include "platform/Settings.h"
#include "support/OffscreenSdl.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name holds only the process id, so the tests of one process share this folder and
        // each must start by emptying it.
        dir = fs::temp_directory_path() / ("lb_window_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One run of the game in an (offscreen) window; answers the settings it left behind.
    void RunWindowed(bool withSize = false, int w = 0, int h = 0) {
        AppOptions o;
        o.dataDir = dir.string();
        o.seed = 3;
        o.frames = 2;
        if (withSize) {
            o.windowWidth = w;
            o.windowHeight = h;
            o.windowSizeGiven = true;
        }
        App app(o);
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_EQ(app.Run(), 0);
        // Reading the file again makes Saved() answer what the run wrote to disk, not what is
        // still in memory.
        Settings::Open((dir / "settings.json").string());
    }
    static void Save(int x, int y, int w, int h) {
        WindowSettings::Store({x, y, w, h, false});
        // The app opens the same file by itself, so the values have to be on disk before it
        // starts.
        ASSERT_TRUE(Settings::Flush());
    }
    static SdlBackend::WindowState Saved() {
        return {Settings::GetInt(WindowSettings::kX), Settings::GetInt(WindowSettings::kY),
                Settings::GetInt(WindowSettings::kWidth), Settings::GetInt(WindowSettings::kHeight),
                Settings::GetInt(WindowSettings::kFullscreen) != 0};
    }
    fs::path dir;
};

TEST_F(WindowSettingsTest, TheWindowReopensWithTheSizeAndPlaceItWasLeftWith) {
    Settings::Open((dir / "settings.json").string());
    Save(40, 30, 900, 500);
    RunWindowed();
    EXPECT_EQ(Saved(), (SdlBackend::WindowState{40, 30, 900, 500, false}));
}

TEST_F(WindowSettingsTest, ASizeOnTheCommandLineWinsAndIsRememberedAtItsPlace) {
    Settings::Open((dir / "settings.json").string());
    Save(40, 30, 900, 500);
    RunWindowed(true, 640, 360);
    // Only the size comes from the options; the stored place of 40, 30 is kept.
    EXPECT_EQ(Saved(), (SdlBackend::WindowState{40, 30, 640, 360, false}));
}

TEST_F(WindowSettingsTest, AFirstRunRemembersTheDefaultWindow) {
    RunWindowed();
    // The place of a first window is up to the driver, so only its presence is checked.
    EXPECT_TRUE(Settings::HasKey(WindowSettings::kX));
    EXPECT_EQ(Saved().width, 1280);
    EXPECT_EQ(Saved().height, 720);
}

TEST(WindowSettingsRestore, SizesNoWindowCouldHaveAreIgnored) {
    // One bad side discards both: 800 by -3 gives 1280 by 720, not 800 by 720. A side of 64 is
    // still accepted and one of 100000 is not.
    const struct {
        int w, h;
        bool kept;
    } cases[] = {{800, 450, true}, {0, 450, false}, {800, -3, false}, {100000, 450, false}, {64, 64, true}};
    for (const auto& c : cases) {
        // Clears the position as well as the last case's size, which the check for an unset
        // position relies on.
        Settings::DeleteAll();
        Settings::SetInt(WindowSettings::kWidth, c.w);
        Settings::SetInt(WindowSettings::kHeight, c.h);
        SdlBackend::Options o;
        WindowSettings::Restore(o, false);
        EXPECT_EQ(o.width, c.kept ? c.w : 1280) << c.w << "x" << c.h;
        EXPECT_EQ(o.height, c.kept ? c.h : 720) << c.w << "x" << c.h;
        EXPECT_FALSE(o.position.has_value());  // nothing saved: centred
    }
    // The store is shared by the whole process, so the last case must not leak into later tests.
    Settings::DeleteAll();
}

TEST(WindowSettingsBackend, APlaceOffEveryDisplayIsCentredAgain) {
    SdlBackend::Options o;
    o.width = 640;
    o.height = 360;
    o.position = SDL_Point{-50000, 40000};  // a monitor that is no longer there
    std::string error;
    auto sdl = OpenOffscreenSdl(o, error);
    ASSERT_TRUE(sdl) << error;
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    const SdlBackend::WindowState s = sdl->windowState();
    // Only the top left corner has to lie on the display; the window may still reach past its
    // edges.
    EXPECT_GE(s.x, display.x);
    EXPECT_GE(s.y, display.y);
    EXPECT_LT(s.x, display.x + display.w);
    EXPECT_LT(s.y, display.y + display.h);
    // Just the place is given up, while the requested width is kept.
    EXPECT_EQ(s.width, 640);
}

}  // namespace
}  // namespace lb::test
