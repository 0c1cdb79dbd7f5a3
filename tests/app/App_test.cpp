// The executable's start-up, run in-process.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "platform/Engine.h"
#include "platform/Files.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Gives the tests a data folder named after the process id, so test processes running side by side
// do not share files. SetUp also removes what an aborted run with the same id may have left.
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
        // The App is destroyed at the end of this block, so the file checks below also cover what
        // it writes while shutting down.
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
    // Status 2 stands for options that cannot be used, as opposed to 1 for a run that failed.
    EXPECT_EQ(app.Run(), 2);
}

TEST_F(AppTest, SceneOptionLoadsTheSceneAfterStartUp) {
    // Registered before the App exists, so the name is known when the scene option is looked up.
    // The single object proves that the scene's function really ran.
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
    // Width and height differ, so a picture with the two swapped would fail the checks below.
    o.windowWidth = 320;
    o.windowHeight = 180;
    {
        App app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    std::ifstream in(o.screenshot, std::ios::binary);
    ASSERT_TRUE(in.good());
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
    // width and height.
    char head[24] = {};
    in.read(head, sizeof head);
    // The first byte of a PNG is not a letter, so the name starts at index 1.
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16..23.
    auto be32 = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 320);
    EXPECT_EQ(be32(20), 180);
}

TEST_F(AppTest, AScreenshotTooLargeForTheMemoryIsRefusedInOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    // The limit holds for a whole process, and a lowered hard limit cannot normally be raised
    // again, so the run happens in a child. The child ends with _exit, which keeps it from
    // returning into the test runner.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 8192 x 8192 is a quarter of a gigabyte a frame; four gigabytes do not hold what it
        // needs, and SDL's software renderer would crash running out in the middle of a frame.
        const rlimit limit{size_t{4} << 30, size_t{4} << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        ::freopen("/dev/null", "w", stderr);
        AppOptions o = Options();
        o.screenshot = (dir / "huge.png").string();
        o.windowWidth = o.windowHeight = 8192;
        o.frames = 2;
        // Declared outside the block so that the App is destroyed first; _exit runs no
        // destructors.
        int rc = 0;
        {
            App app(o);
            rc = app.Run();
        }
        ::_exit(rc);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // After a crash there is no exit status to read, so this has to hold before the next check
    // means anything.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
#endif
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
