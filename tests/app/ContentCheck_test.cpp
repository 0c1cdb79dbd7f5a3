// --check-content and --content-dir: a broken copy of the data stops start-up with status 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/App.h"
#include "platform/Resources.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// One row of the table: `file` is relative to the data folder and `pattern` is a regular
// expression. `name` ends up both in the temporary folder and in the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Breakage {
    const char* name;
    const char* file;
    const char* pattern;      // first match is replaced
    const char* replacement;
    const char* line = "";    // what is printed, after "last-barricade: " (empty: not checked)
};

class ContentCheckTest : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        source = BakedAssetDir() / "data";
        // The process id and the case name keep cases that run at the same time out of each
        // other's folders. Leftovers go first because a plain recursive copy fails on files that
        // already exist.
        copy = fs::temp_directory_path() / ("lb_content_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(copy);
        fs::copy(source, copy, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(copy); }
    int Check(const fs::path& dir) {
        AppOptions o;
        o.checkContent = true;
        o.contentDir = dir.string();
        App app(o);
        return app.Run();
    }
    fs::path source, copy;
};

TEST_P(ContentCheckTest, BrokenCopyStopsWithStatusThree) {
    // This also shows that a 3 further down comes from the edit and not from the data itself.
    EXPECT_EQ(Check(copy), 0);  // the untouched copy is fine
    const Breakage& b = GetParam();
    const fs::path file = copy / b.file;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // Only the first match changes, so one entry breaks and its neighbours stay valid; the
    // expected messages name that one entry.
    const std::string broken =
        std::regex_replace(text.str(), std::regex(b.pattern), b.replacement, std::regex_constants::format_first_only);
    // Without this stop, a pattern that no longer fits the data would write the file back
    // unchanged, and the wrong status below would hide the reason.
    ASSERT_NE(broken, text.str()) << "the pattern did not match";
    // The unnamed stream is flushed and closed at the end of this statement, so the next check
    // reads the whole broken file.
    std::ofstream(file) << broken;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Check(copy), 3);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Rows without a line check the status alone. With one, the whole of stderr must match, so a
    // second message fails too.
    if (*b.line) {
        EXPECT_EQ(printed, "last-barricade: " + std::string(b.line) + "\n");
    }
}

// The sprite row replaces the whole value, while the atlas row stops at the slash: the sprite's
// own name survives, which is why the message speaks of "nowhere/bg_city".
INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckTest,
                         ::testing::Values(Breakage{"member", "guns.json", "\"shotgun\"", "\"shotgunn\""},
                                           Breakage{"missing", "zombies.json", "\"fSpeed\": [0-9.]+,", ""},
                                           Breakage{"negative_hp", "zombies.json", "\"iHpBase\": [0-9]+", "\"iHpBase\": -5"},
                                           // Names that lead nowhere: only a battle would show them.
                                           Breakage{"default_hand", "guns.json", "Gun_Shotgun/shotgun\"",
                                                    "Gun_Shotgun/sawn_off\"",
                                                    "guns.json: shotgun.objPrefabHand: \"Templates/Hands/Gun_Shotgun/"
                                                    "sawn_off\" names no object template of the game"},
                                           Breakage{"zombie_body", "zombies.json", "Zombies/zombie_1\"",
                                                    "Zombies/zombie_one\"",
                                                    "zombies.json: zombie_1.objPrefab: \"Templates/Zombies/zombie_one\" "
                                                    "names no object template of the game"},
                                           Breakage{"sprite", "supports.json", "\"sprIcon\": \"[a-z_]+/[a-z_]+\"",
                                                    "\"sprIcon\": \"icons/nothing_here\"",
                                                    "supports.json: grenade.sprIcon: \"icons/nothing_here\" names no "
                                                    "sprite in the game's atlases"},
                                           Breakage{"atlas", "levels/Level_7.json", "\"sprBackground\": \"[a-z_]+/",
                                                    "\"sprBackground\": \"nowhere/",
                                                    "levels/Level_7.json: sprBackground: \"nowhere/bg_city\" names no "
                                                    "sprite in the game's atlases"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lb::test
