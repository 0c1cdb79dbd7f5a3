/*
 * Runs the game's sign-in, leaderboard and screenshot sharing against scripted services that
 * record what they are asked and answer as the test tells them. A test sets the answers first,
 * starts the game, calls a manager and then runs a few frames, because answers and screen captures
 * arrive on later frames. The share tests add a recording render device, which supplies the frame
 * that gets captured, written as a PNG and handed to the sheet.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/Files.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace lb::test {
namespace {

class GameServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Installed after the base setup and before a test calls StartGame, since the game signs
        // in as it starts.
        InstallScripted();
    }
};

TEST_F(GameServicesTest, SignsInOnceAtStartAndLogsTheAnswer) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // Both answers are tried in one test, so the second pass needs a clean start. The engine
        // is reset, and the log is cleared because the first pass's lines would otherwise still be
        // found; the sign-in count starts again from zero.
        Engine::Get().Reset();
        Log::ClearMemory();
        games.signIns = 0;
        games.signInSucceeds = ok;
        StartGame();
        Frames(2);
        EXPECT_EQ(games.signIns, 1);
        EXPECT_EQ(games.signedIn(), ok);
        EXPECT_TRUE(Log::Contains(ok ? "Login Sucess" : "Login failed"));
        EXPECT_EQ(gs->leaderboardid, gs->leaderboardAndroid);
        EXPECT_FALSE(gs->leaderboardid.empty());
    }
}

TEST_F(GameServicesTest, ScoreReachesTheLeaderboardOnlyWhenSignedIn) {
    games.signInSucceeds = false;
    StartGame();
    Frames(2);
    gs->submitLeaderboardScore(3);
    Frames(2);
    EXPECT_TRUE(games.scores.empty());
    // The shorter text is a prefix of both the success and the failure message, so this shows that
    // neither was logged: the score was dropped before the service was asked.
    EXPECT_FALSE(Log::Contains("Update Score"));

    games.signInSucceeds = true;
    // The game signs in once, at its start, so the later sign-in is made on the service directly.
    // The empty callback means that nobody waits for the answer.
    games.SignIn({});
    Frames(2);
    gs->submitLeaderboardScore(4);
    Frames(2);
    // Exactly one score: the 3 refused earlier was not stored up and sent after the sign-in.
    ASSERT_EQ(games.scores.size(), 1u);
    EXPECT_EQ(games.scores[0].leaderboard, gs->leaderboardid);
    EXPECT_EQ(games.scores[0].score, 4);
    EXPECT_TRUE(Log::Contains("Update Score Success"));
    games.reportSucceeds = false;
    gs->submitLeaderboardScore(5);
    Frames(2);
    EXPECT_TRUE(Log::Contains("Update Score Fail"));
}

TEST_F(GameServicesTest, ShowLeaderboardOpensTheServiceScreen) {
    StartGame();
    gs->showLeaderboard();
    EXPECT_EQ(games.leaderboardsShown, (std::vector<std::string>{gs->leaderboardid}));
    EXPECT_TRUE(Log::Contains("showing leaderboard"));
}

// Adds a render device to the scripted services, because without one there is no frame to capture.
class ShareTest : public GameServicesTest {
protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        backend.SetRenderDevice(&device);
    }
    void TearDown() override {
        GameServicesTest::TearDown();
        // The device is a member of the fixture and is destroyed after TearDown, so the backend
        // must let go of it here.
        backend.SetRenderDevice(nullptr);
    }
    RecordingRenderDevice device{1920, 1080};
};

TEST_F(ShareTest, ScreenshotGoesToTheCacheFolderAndTheSheetGetsItWithTheText) {
    StartGame();
    const std::string path = (std::filesystem::path(Files::temporaryCachePath()) / "screenshot.png").string();
    // An old picture with other contents sits at the same path. The PNG check at the end then
    // proves that the file was overwritten and not just found there.
    ASSERT_TRUE(Files::WriteAll(path, "an earlier picture"));
    share->NativeShare();
    // NativeShare only asks for the capture. The picture exists once a frame has been drawn, so
    // the sheet must not have been called yet.
    EXPECT_TRUE(sheet.shared.empty());
    Frames(3);
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].file, path);
    // Recorded at the moment of the call: the file has to be complete before the sheet is given
    // its path.
    EXPECT_TRUE(sheet.shared[0].fileExisted);
    EXPECT_EQ(sheet.shared[0].subject, "Share Via");
    const InfoGame* info = data->GAME_INFO();
    EXPECT_EQ(sheet.shared[0].text, "Can you beat my score!!! " + info->strLinkLike);
    const std::optional<std::string> png = Files::ReadAll(path);
    ASSERT_TRUE(png);
    // A PNG begins with a byte that is not text, followed by the letters P, N and G, hence the
    // three characters from index 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");  // replaced by the new capture
}

// The file is the frame itself: a PNG of the screen's size, 8 bits a channel, every pixel as
// drawn and opaque.
TEST_F(ShareTest, TheSharedPictureIsAPngOfTheWholeFrame) {
    constexpr int kW = 1920, kH = 1080;
    // The colour depends on the position, so a flipped, shifted or channel-swapped picture is
    // caught. At x 300, y 10 it is 44, 10, 74 and 40, the first and third wrapped to a byte. The
    // fourth runs from 40 to 139 and is never 255, so an opaque result must have been made opaque
    // on the way.
    const auto colour = [](int x, int y) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + 3 * y),
                                      static_cast<uint8_t>(40 + x % 100)};
    };
    // Four bytes a pixel with rows packed tightly: 1920 × 1080 × 4 is 8,294,400 bytes. The cast
    // keeps the product in size_t.
    device.framePixels.resize(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto c = colour(x, y);
            std::copy(c.begin(), c.end(), device.framePixels.begin() + (static_cast<std::ptrdiff_t>(y) * kW + x) * 4);
        }
    StartGame();
    share->NativeShare();
    Frames(3);
    ASSERT_EQ(sheet.shared.size(), 1u);
    const std::optional<std::string> png = Files::ReadAll(sheet.shared[0].file);
    ASSERT_TRUE(png);

    SDL_Surface* file = IMG_LoadPNG_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())));
    ASSERT_NE(file, nullptr) << IMG_GetError();
    // Both 24 bits in 3 bytes and 32 bits in 4 give 8, so the file may come with or without an
    // alpha channel.
    EXPECT_EQ(file->format->BitsPerPixel / file->format->BytesPerPixel, 8);
    // This format has the bytes in the order R, G, B, A on either byte order, so the loop below
    // can compare them by index.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, kW);
    ASSERT_EQ(rgba->h, kH);
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
        // Rows are stepped by the surface's pitch, because SDL may pad them beyond width × 4
        // bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < kW; ++x) {
            const auto c = colour(x, y);
            const uint8_t* p = row + x * 4;
            // The comparison adds 1 for a bad pixel and 0 for a good one. One count at the end
            // takes the place of up to two million separate failures.
            wrong += p[0] != c[0] || p[1] != c[1] || p[2] != c[2] || p[3] != 255;
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(wrong, 0) << "pixels that differ from the frame (or are not opaque)";
}

TEST_F(ShareTest, NothingIsSharedWithoutADrawnFrame) {
    // Takes away the device that SetUp attached. The share must then stop with a log line and not
    // hand the sheet a file that was never written.
    backend.SetRenderDevice(nullptr);
    StartGame();
    share->NativeShare();
    Frames(3);
    EXPECT_TRUE(sheet.shared.empty());
    EXPECT_TRUE(Log::Contains("SHARE: no frame to capture"));
}

}  // namespace
}  // namespace lb::test
