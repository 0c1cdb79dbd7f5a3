// The executable's start-up, run in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Files.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lb_app_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    AppOptions Options() {
        AppOptions o;
        o.dataDir = dir.string();
        o.seed = 7;
        return o;
    }
    fs::path dir;
};

TEST_F(AppTest, HeadlessRunOpensTheDemoAndKeepsItsFilesInTheDataFolder) {
    AppOptions o = Options();
    o.headless = true;
    o.frames = 5;
    {
        App app(o);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Engine::Get().sceneName(), App::FirstScene());
        EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
    }
    EXPECT_TRUE(fs::is_regular_file(dir / "last-barricade.log"));
    EXPECT_TRUE(fs::is_directory(dir / "cache"));
    EXPECT_EQ(Files::persistentDataPath(), dir.string());
}

TEST_F(AppTest, UnknownSceneIsACommandLineError) {
    AppOptions o = Options();
    o.headless = true;
    o.frames = 1;
    o.scene = "NoSuchScene";
    App app(o);
    EXPECT_EQ(app.Run(), 2);
}

TEST_F(AppTest, SceneOptionLoadsTheSceneAfterStartUp) {
    Engine::RegisterScene("Probe", [] { GameObject::Create("probe"); });
    AppOptions o = Options();
    o.headless = true;
    o.frames = 3;
    o.scene = "Probe";
    App app(o);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Engine::Get().sceneName(), "Probe");
    EXPECT_NE(GameObject::Find("probe"), nullptr);
}

TEST_F(AppTest, ScreenshotWritesAPngOfTheDemoWithoutADisplay) {
    AppOptions o = Options();
    o.screenshot = (dir / "shot.png").string();
    o.frames = 3;
    o.windowWidth = 320;
    o.windowHeight = 180;
    {
        App app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    std::ifstream in(o.screenshot, std::ios::binary);
    ASSERT_TRUE(in.good());
    char head[24] = {};
    in.read(head, sizeof head);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16..23.
    auto be32 = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 320);
    EXPECT_EQ(be32(20), 180);
}

TEST_F(AppTest, ScreenshotAndHeadlessDoNotMix) {
    AppOptions o = Options();
    o.headless = true;
    o.screenshot = (dir / "shot.png").string();
    App app(o);
    EXPECT_EQ(app.Run(), 2);
}

}  // namespace
}  // namespace lb::test
