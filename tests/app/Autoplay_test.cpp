// Battles started from the command line, headless: the bot's battle, recordings played back,
// hand-written replays and the replay file's rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/App.h"
#include "app/ReplayFile.h"
#include "battle/GamepadAim.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/StartLevel.h"
#include "battle/Zombie.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/UiRect.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "screens/Pause.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

// Runs whole battles in a folder named after the process and the test, so tests cannot meet each
// other's files. Each run gets its own subfolder through Options, which keeps a replay from seeing
// the save of the battle it repeats.
class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lb_autoplay_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    AppOptions Options(const std::string& data) {
        AppOptions o;
        o.dataDir = (dir / data).string();
        o.headless = true;
        return o;
    }
    // Runs the app; answers its exit status and what it printed.
    int Run(const AppOptions& o, std::string& out) {
        ::testing::internal::CaptureStdout();
        int rc = 0;
        {
            App app(o);
            rc = app.Run();
        }
        // Read after the App is destroyed, so output from its shutdown counts as well.
        out = ::testing::internal::GetCapturedStdout();
        return rc;
    }
    static std::string ReadAll(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The summary a battle played in data folder `data` was decided with, from the game's log.
    std::string DecidedSummary(const std::string& data) {
        const std::string log = ReadAll(dir / data / "last-barricade.log");
        std::smatch m;
        // The group starts at "result=" and stops at the line's end. Without a match the whole log
        // is returned, which then fails the pattern check and shows up in the test's message.
        if (!std::regex_search(log, m, std::regex("battle decided: (result=[^\n]*)"))) return "no decision in: " + log;
        // The newline is put back because kSummary and the printed summary both end with one.
        return m[1].str() + "\n";
    }
    // What a replay of `record` prints, played on a fresh data folder.
    std::string Replayed(const std::string& record) {
        AppOptions r = Options("replay");
        r.replay = record;
        std::string out;
        EXPECT_EQ(Run(r, out), 0);
        return out;
    }
    fs::path dir;
};

// Groups in order: result, level, difficulty, waves survived and total, killed, defense left and
// full, frames. The tests use regex_match, so any other text on standard output makes them fail.
const std::regex kSummary(
    R"(result=(victory|gameover) level=(\d+) difficulty=(easy|normal|nightmare) waves=(\d+)/(\d+) killed=(\d+) defense=(\d+)/(\d+) frames=(\d+)\n)");

TEST_F(AutoplayTest, TheBotWinsLevelOneOnEasyWithTheStartingLoadout) {
    AppOptions o = Options("bot");
    o.autoplay = true;
    o.level = 1;
    // A fixed seed, so that the battle does not change from one run to the next.
    o.seed = 1;
    std::string out;
    EXPECT_EQ(Run(o, out), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, kSummary)) << out;
    EXPECT_EQ(m[1], "victory");
    EXPECT_EQ(m[2], "1");
    EXPECT_EQ(m[3], "easy");
    EXPECT_EQ(m[4], m[5]);  // every wave
    EXPECT_GT(std::stoi(m[6]), 0);
    EXPECT_GT(std::stoi(m[7]), 0);  // the line still stands
    // A battle from the command line asks for no other scene on the way.
    EXPECT_EQ(ReadAll(dir / "bot" / "last-barricade.log").find("no scene named"), std::string::npos);
}

TEST_F(AutoplayTest, ARecordedBattlePlaysBackToTheSameSummary) {
    AppOptions o = Options("rec");
    o.autoplay = true;
    o.level = 2;
    o.difficulty = 1;
    o.seed = 5;
    o.record = (dir / "battle.txt").string();
    std::string played;
    ASSERT_EQ(Run(o, played), 0);
    // The form is checked first; otherwise two equal but wrong outputs would pass the comparison
    // below.
    ASSERT_TRUE(std::regex_match(played, kSummary)) << played;

    // Another player's record (a fresh data folder): the file carries the loadout.
    EXPECT_EQ(Replayed(o.record), played);
}

// A player with a controller: aims at the start target, then at the zombie nearest the line,
// fires with the trigger; once the target is down it reloads, throws a grenade, pauses with Start
// and goes back to the battle with B, then pauses with Escape on the keyboard and backs out with
// Escape held a moment.
class PadPlayer : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    int pauses = 0;           // times the pause popup stopped the battle
    bool threw = false;       // a grenade was spent
    bool controller = false;  // SDL made the virtual controller

    bool PollInput(InputFrame& frame) override {
        // Tried again at each poll until a controller is attached.
        if (!controllerAttached()) controller = AttachController();
        // The pad is set before the base class fills the frame, so new button states can be part
        // of this same poll. Both objects must exist, as Play takes them by reference.
        if (GamepadAim::Instance && MainCode_Gameplay::Instance) Play(*GamepadAim::Instance, *MainCode_Gameplay::Instance);
        return HeadlessBackend::PollInput(frame);
    }

private:
    static std::optional<Vec2> Target() {
        // While the start target is up it is the sole target; zombies are looked at after it is
        // gone.
        if (StartLevel::Instance && StartLevel::Instance->gameObject->activeInHierarchy())
            return StartLevel::Instance->transform()->position().xy();
        std::optional<Vec2> best;
        for (const auto& o : Engine::Get().objects()) {
            const Vec2 p = o->transform.position().xy();
            // The smallest x is nearest the line. Of zombies at 11, 8 and 6 the one at 6 is
            // chosen, and 11 is passed over by the limit. At 72 pixels a unit on a 1280 wide
            // screen, 9.5 lies at 640 + 684 = 1324, just beyond the right edge.
            if (o->GetComponent<Zombie>() && o->activeInHierarchy() && p.x < 9.5f && (!best || p.x < best->x)) best = p;
        }
        return best;
    }
    void Play(const GamepadAim& aim, const MainCode_Gameplay& gp) {
        const bool playing = gp.eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
        const bool paused = gp.eGameStatus == MainCode_Gameplay::GAME_STATUS::pause;
        // Counts the change into pause, not the frames spent there, so one long pause adds one.
        if (paused && !wasPaused) ++pauses;
        wasPaused = paused;
        const SupportData* grenade = TheWeaponManager::Instance->GetSupport(SUPPORT::grenade);
        // -1 means the starting stock has not been read yet; it is taken once, on the first call.
        if (grenades < 0) grenades = grenade->DATA()->iCurrentValue;
        // Stays true once set, even if the stock grows again later.
        threw = threw || grenade->DATA()->iCurrentValue < grenades;
        // Remembers the first frame on which the start target is missing or inactive; the script
        // below is timed from it.
        if (targetDown < 0 && !(StartLevel::Instance && StartLevel::Instance->gameObject->activeInHierarchy()))
            targetDown = frame;
        // If the target goes down on frame 200, reload is held on frames 320 to 322. Before that t
        // is -1, which lies in none of the windows.
        t = targetDown < 0 ? -1 : frame - targetDown;
        ++frame;
        // The tutorial's steps, in their order: reload, then the supports.
        SetPadButton(GamepadAim::kReload, t >= 120 && t < 123);
        // X is held for 30 frames, and the trigger stays released meanwhile so that the two
        // actions do not mix.
        const bool aiming = t >= 180 && t < 210;
        SetPadButton(PadButton::X, aiming);
        // Start and B make the first pause and its end; the tap of Escape at 380 and the hold from
        // 420 to 429 make the second. The test expects these two pauses.
        SetPadButton(PadButton::Start, t >= 280 && t < 283);
        SetPadButton(PadButton::B, t >= 320 && t < 323);
        if (t == 380) PressKey(Key::Escape);
        HoldKey(Key::Escape, t >= 420 && t < 430);
        Vec2 push{};
        bool fire = false;
        if (const std::optional<Vec2> target = Target(); target && playing) {
            const Vec2 d = *target - aim.reticle();
            // World y points up and the stick's y down, hence the sign. An offset of (1, 0.5)
            // gives a push of (0.8, -0.4); from 1.25 units on, the push is cut to full deflection,
            // so the reticle slows as it closes in.
            push = Vec2{d.x, -d.y} * 0.8f;
            if (push.Length() > 1) push = push.Normalized();
            // Fires once the reticle is within 1.2 units of the target; waiting for an exact hit
            // on a moving zombie could take forever.
            fire = !aiming && d.Length() < 1.2f;
        }
        // Set on each call, also with the zero values: when the target is lost or the battle is
        // paused, the stick centres and the trigger is released.
        SetPadStick(false, push);
        SetPadButton(PadButton::RightTrigger, fire);
    }
    int frame = 0;
    int targetDown = -1;  // the frame the start target went down
    int t = -1;           // frames since
    int grenades = -1;
    bool wasPaused = false;
};

TEST_F(AutoplayTest, ABattlePlayedWithTheControllerReplaysToTheSameSummary) {
    AppOptions o = Options("pad");
    o.level = 1;
    o.seed = 11;
    o.record = (dir / "pad.txt").string();
    auto player = std::make_unique<PadPlayer>(o.windowWidth, o.windowHeight);
    // UseBackend takes ownership, so this plain pointer is valid only while the App lives; the
    // checks on it therefore sit inside the block.
    PadPlayer* pad = player.get();
    std::string out;
    {
        App app(o);
        app.UseBackend(std::move(player));
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(app.Run(), 0);
        out = ::testing::internal::GetCapturedStdout();
        // Checked before the other two, since without a controller they would fail for a
        // misleading reason.
        ASSERT_TRUE(pad->controller) << "SDL made no virtual controller";
        EXPECT_TRUE(pad->threw);
        EXPECT_EQ(pad->pauses, 2);
    }
    // Taken from the game's log, in the same form as the printed summary, so it can be compared
    // with the replay's output.
    const std::string played = DecidedSummary("pad");
    ASSERT_TRUE(std::regex_match(played, kSummary)) << played;
    EXPECT_TRUE(played.starts_with("result=victory")) << played;
    EXPECT_EQ(Replayed(o.record), played);
}

// A player on a phone: one finger held on the start target, then on the zombie nearest the
// line; meanwhile a second finger taps pause and, a while later, the popup's back button.
class TwoFingerPlayer : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    int pauses = 0;

    bool PollInput(InputFrame& frame) override {
        if (MainCode_Gameplay::Instance && Camera::main()) Play(*MainCode_Gameplay::Instance);
        return HeadlessBackend::PollInput(frame);
    }

private:
    static Vec2 CenterOf(const Button* b) {
        const Rect r = b->gameObject->GetComponent<UiRect>()->ScreenRect();
        // The middle of the button in screen pixels: a left edge of 1200 and a width of 60 give x
        // = 1230.
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    static const Pause* OpenPause() {
        // Only an active popup counts, because an inactive one may exist in the scene before it is
        // opened.
        for (const auto& o : Engine::Get().objects())
            if (const Pause* p = o->GetComponent<Pause>(); p && o->activeInHierarchy()) return p;
        return nullptr;
    }
    void Play(const MainCode_Gameplay& gp) {
        const bool paused = gp.eGameStatus == MainCode_Gameplay::GAME_STATUS::pause;
        if (paused && !wasPaused) ++pauses;
        wasPaused = paused;
        // Counted before the comparisons below, so the first call is frame 1.
        ++frame;
        std::optional<Vec2> target;
        if (StartLevel::Instance && StartLevel::Instance->gameObject->activeInHierarchy()) {
            target = StartLevel::Instance->transform()->position().xy();
        } else {
            for (const auto& o : Engine::Get().objects()) {
                const Vec2 p = o->transform.position().xy();
                // The same choice as in PadPlayer::Target: the smallest x among active zombies
                // left of 9.5.
                if (o->GetComponent<Zombie>() && o->activeInHierarchy() && p.x < 9.5f && (!target || p.x < target->x))
                    target = p;
            }
        }
        // Pressed again on each call at the target's current place, so the finger drags along with
        // it. With no target the finger is left where it was.
        if (target) PressPointer(Camera::main()->WorldToScreenPoint(*target));
        // The second finger is down from frame 400 to 403 for pause and from 520 to 523 for the
        // back button, while the first one stays down throughout.
        if (frame == 400 && gp.buPause) PressSecond(CenterOf(gp.buPause));
        if (frame == 520)
            if (const Pause* p = OpenPause(); p && p->buBack) PressSecond(CenterOf(p->buBack));
        if (frame == 403 || frame == 523) ReleaseSecond();
    }
    int frame = 0;
    bool wasPaused = false;
};

TEST_F(AutoplayTest, ASecondFingersTapsAreRecordedAndReplayed) {
    AppOptions o = Options("touch");
    o.level = 1;
    o.seed = 4;
    o.record = (dir / "touch.txt").string();
    auto player = std::make_unique<TwoFingerPlayer>(o.windowWidth, o.windowHeight);
    TwoFingerPlayer* touch = player.get();
    {
        App app(o);
        app.UseBackend(std::move(player));
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(app.Run(), 0);
        ::testing::internal::GetCapturedStdout();
        // Inside the block because the App owns the backend that `touch` points to. One pause also
        // shows that the first finger did not press the button by itself.
        EXPECT_EQ(touch->pauses, 1) << "the second finger paused the battle once";
    }
    const std::string recorded = ReadAll(dir / "touch.txt");
    // The second finger has its own event names in the file. Without them the replay would miss
    // the pause, and comparing summaries alone would not say why.
    EXPECT_NE(recorded.find(" down2 "), std::string::npos) << recorded.substr(0, 2000);
    EXPECT_NE(recorded.find(" up2 "), std::string::npos);
    const std::string played = DecidedSummary("touch");
    ASSERT_TRUE(std::regex_match(played, kSummary)) << played;
    EXPECT_EQ(Replayed(o.record), played);
}

TEST_F(AutoplayTest, AHandWrittenReplayThatOnlyStartsTheLevelEndsInDefeat) {
    // 1280 x 720: 72 pixels a unit, the start target at (2, -1) is at (784, 432).
    std::ofstream(dir / "idle.txt") << "last-barricade replay 1\n"
                                       "# shoot the target once, then watch\n"
                                       "seed 3\nlevel 1\ndifficulty nightmare\nscreen 1280 720\n"
                                       "weapon shotgun level_1 999\ndefense home level_1\n"
                                       "input\n"
                                       "10 down 784 420\n"
                                       "40 up 784 420\n";
    // The file supplies seed, level and loadout. It has no "end" line, and the battle must still
    // run on to its decision after the last event on frame 40.
    AppOptions r = Options("idle");
    r.replay = (dir / "idle.txt").string();
    std::string out;
    EXPECT_EQ(Run(r, out), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, kSummary)) << out;
    EXPECT_EQ(m[1], "gameover");
    EXPECT_EQ(m[3], "nightmare");
    // Group 7 is the defense left; a defeat means that it is used up.
    EXPECT_EQ(m[7], "0");
}

TEST_F(AutoplayTest, AnUnreadableReplayIsAnError) {
    // The header is valid, so the refusal comes from the level, which is not a number.
    std::ofstream(dir / "bad.txt") << "last-barricade replay 1\nlevel zero\n";
    AppOptions r = Options("bad");
    r.replay = (dir / "bad.txt").string();
    std::string out;
    EXPECT_EQ(Run(r, out), 1);
    // Standard output carries nothing but the summary, so a failed replay must leave it empty.
    EXPECT_EQ(out, "");
}

// One refused file: `name` becomes the end of the test's name, so it may hold just letters, digits
// and underscores; `text` is the whole file and `error` the exact message.
struct BadFile {
    const char* name;
    const char* text;
    const char* error;
};

class ReplayParseTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayParseTest, RefusesWithTheLine) {
    std::string error;
    // A file that does not parse gives an empty result and fills `error`; the exact text is
    // compared so that a wrong line number is caught too.
    EXPECT_FALSE(ReplayFile::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayParseTest,
    ::testing::Values(BadFile{"empty", "", "empty file"},
                      BadFile{"header", "replay\n", "line 1: expected \"last-barricade replay 1\""},
                      BadFile{"difficulty", "last-barricade replay 1\ndifficulty hard\n", "line 2: unknown difficulty"},
                      BadFile{"order", "last-barricade replay 1\ninput\n5 down 1 1\n4 up 1 1\n",
                              "line 4: events must be in frame order"},
                      BadFile{"key", "last-barricade replay 1\ninput\n5 key Q\n", "line 3: unknown key \"Q\""},
                      BadFile{"after_end", "last-barricade replay 1\ninput\nend 9\n10 up 1 1\n",
                              "line 4: nothing may follow \"end\""},
                      BadFile{"pointer", "last-barricade replay 1\ninput\n5 down 1\n", "line 3: a pointer event needs x and y"},
                      BadFile{"far_pointer", "last-barricade replay 1\ninput\n5 down 1e38 4\n",
                              "line 3: x and y must lie within 100000 pixels of the window"},
                      BadFile{"far_move", "last-barricade replay 1\ninput\n5 move 3 -2e5\n",
                              "line 3: x and y must lie within 100000 pixels of the window"},
                      BadFile{"huge_screen", "last-barricade replay 1\nscreen 99999 720\n",
                              "line 2: screen needs a width and a height from 64 to 16384"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayFileText, WrittenLinesReadBackTheSame) {
    ReplayFile f;
    f.seed = 99;
    f.level = 4;
    f.difficulty = DIFFICUFT::normal;
    f.weapons.push_back({WEAPON::ak47, ITEM_LEVEL::level_3, 120});
    f.supports.emplace_back(SUPPORT::poison, 2);
    f.upgrades.push_back(KIND_OF_UPGRADE::grenade_range25);
    std::string text = f.HeaderText();
    ReplayFile::Event e;
    // One event is reused for all three lines, changing just what differs. All of them keep frame
    // 12, so the test also shows that equal frames satisfy the frame order rule.
    e.frame = 12;
    // More digits than the usual six of stream output, which would write 123.457 and fail the
    // exact comparison below.
    e.pos = {123.456789f, 7.25f};
    text += ReplayFile::EventLine(e);
    e.finger = 1;  // a second finger
    e.kind = ReplayFile::Event::Kind::up;
    text += ReplayFile::EventLine(e);
    e.finger = 0;
    e.kind = ReplayFile::Event::Kind::key;
    e.key = Key::Num3;
    // The "end" line is added by hand here and must come back as endFrame.
    text += ReplayFile::EventLine(e) + "end 30\n";
    std::string error;
    auto back = ReplayFile::Parse(text, error);
    // Stops the test when parsing fails, because the lines below dereference the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 99u);
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->difficulty, DIFFICUFT::normal);
    ASSERT_EQ(back->weapons.size(), 1u);
    EXPECT_EQ(back->weapons[0].eLevel, ITEM_LEVEL::level_3);
    EXPECT_EQ(back->weapons[0].iAmmo, 120);
    ASSERT_EQ(back->events.size(), 3u);
    EXPECT_EQ(back->events[0].pos.x, 123.456789f);  // exact, not rounded
    EXPECT_EQ(back->events[0].finger, 0);
    EXPECT_EQ(back->events[1].finger, 1);
    EXPECT_EQ(back->events[1].kind, ReplayFile::Event::Kind::up);
    EXPECT_EQ(back->events[2].key, Key::Num3);
    EXPECT_EQ(back->endFrame, 30);
}

}  // namespace
}  // namespace lb::test
