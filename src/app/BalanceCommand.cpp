/*
 * Runs battles of the real game without a window and reports how they went, either as a bot's
 * campaign written out as JSON or as one recorded battle repeated over a range of seeds. Both
 * commands parse their arguments first, then build a HeadlessGame, call Load and only then Start,
 * because the start scene is loaded with the definitions already published. The engine, file
 * paths, calendar and random generator are reached through static calls, so one HeadlessGame must
 * be gone before another is built. Results go to `out`; errors and campaign progress go to `err`.
 */
#include "app/BalanceCommand.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "app/BotBattle.h"
#include "app/Campaign.h"
#include "app/ReplayFile.h"
#include "framework/TheUiManager.h"
#include "platform/GameObject.h"
#include "progress/TheDataManager.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "content/Boot.h"
#include "platform/AudioClip.h"
#include "platform/Calendar.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/ContentLoader.h"
#include "progress/Definitions.h"

namespace lb {

namespace fs = std::filesystem;

namespace {

// The day the campaign is played on: one check-in, whatever the clock says.
constexpr Date kCampaignDay{2024, 6, 1};

// The whole text has to be a number: "12x" stops from_chars at the x, so p is not end and the
// answer is false, though `out` already holds 12. Empty text and values too large for long long
// are refused too. A minus sign is accepted, so callers check the range themselves.
bool ParseNumber(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// One unknown word refuses the whole list and leaves the words before it in `out`, so the list is
// usable only when the answer is true. A trailing comma is harmless, since getline yields no empty
// last word.
bool ParseDifficulties(const std::string& text, std::vector<DIFFICUFT>& out) {
    out.clear();
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        const auto d = EnumParse<DIFFICUFT>(word);
        if (!d) return false;
        out.push_back(*d);
    }
    // Empty text gives no words at all and is refused here.
    return !out.empty();
}

// A fresh game in a data folder of its own, started on the managers' scene.
class HeadlessGame {
public:
    // The seed and the clock reading together name the folder, so repeated runs with the same seed
    // don't pick up each other's data.
    explicit HeadlessGame(uint64_t seed) {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = fs::temp_directory_path() / ("lb_balance_" + std::to_string(seed) + "_" + std::to_string(stamp));
        Files::SetPersistentDataPath((dir_ / "data").string());
        Files::SetTemporaryCachePath((dir_ / "cache").string());
        Settings::Open("");  // nothing of the run is kept
        Log::SetVerbose(false);
        Resources::SetAssetRoot(App::DefaultAssetRoot());
        InstallRenderLoaders();
        AudioClip::InstallLoader();
    }
    // The engine holds a pointer to `backend`, a member that is destroyed right after this body,
    // so it has to be reset and let go of the pointer here. The folder goes last, and the error
    // code keeps a failed removal from throwing out of the destructor.
    ~HeadlessGame() {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        Calendar::SetOverride(std::nullopt);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The definitions, or an error line.
    std::shared_ptr<Definitions> Load(std::string& error) {
        // The path depends on the asset root set in the constructor.
        ContentLoader::Result loaded = ContentLoader::Load(Resources::AssetPath("data"));
        if (!loaded.ok()) {
            error = loaded.error;
            return nullptr;
        }
        Resources::Register<Definitions>("Config/Definitions", loaded.definitions);
        SetGameDefinitions(loaded.definitions);
        return loaded.definitions;
    }
    // The backend, systems, fixed day and seed are all in place before the scene loads, so
    // whatever the scene reads or draws at random while loading already sees them.
    void Start(uint64_t seed) {
        App::RegisterScenes();
        Engine::Get().SetBackend(&backend);
        PlatformSystems::Install();
        RenderSystem::Get();
        Calendar::SetOverride(kCampaignDay);
        Random::Seed(seed);
        Engine::Get().LoadSceneImmediately(App::kStartScene);
    }

    HeadlessBackend backend{1280, 720};

private:
    fs::path dir_;
};

// Figures are cut, not rounded: a line of 0.856 prints as 85%, and 3.78 minutes become 37 tenths,
// printed as 3.7.
std::string ProgressLine(uint64_t seed, const CampaignRecord::Battle& b) {
    std::ostringstream line;
    line << "seed=" << seed << " battle=" << b.index << " level=" << b.level << " " << EnumName(b.difficulty) << " "
         << CampaignRecord::KindName(b.kind) << " " << (b.won ? "victory" : "gameover") << " line=" << static_cast<int>(b.line * 100)
         << "% minutes=" << static_cast<int>(b.minutes() * 10) / 10.0 << " gems=" << b.gemsAfter << " main=" << b.main << ":"
         << b.mainLevel << " stars=" << b.stars;
    return line.str();
}

// `balance trial FILE [--seeds N]`: the battle of FILE (a recording's header: level,
// difficulty, loadout) fought by the bot on seeds 1 to N, each on a record that holds only that
// loadout.
int RunTrial(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    long long seeds = 8;
    std::string file;
    // A second file name, an unknown option or a bad seed count clears `file` and ends the loop,
    // so every mistake ends in the usage message below.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seeds" && i + 1 < args.size() && ParseNumber(args[i + 1], seeds) && seeds >= 1)
            ++i;
        else if (file.empty() && args[i].rfind("--", 0) != 0)
            file = args[i];
        else
            file.clear(), i = args.size();
    }
    const std::optional<std::string> text = file.empty() ? std::nullopt : Files::ReadAll(file);
    std::string error;
    const std::optional<ReplayFile> trial = text ? ReplayFile::Parse(*text, error) : std::nullopt;
    if (!trial) {
        // The reason is added only when the file was read but did not parse; a missing or
        // unreadable file leaves `error` empty.
        err << "usage: last-barricade balance trial FILE [--seeds N]" << (error.empty() ? "" : "\n" + file + ": " + error) << "\n";
        return 1;
    }
    HeadlessGame game(0);
    const std::shared_ptr<Definitions> defs = game.Load(error);
    if (!defs) {
        err << "last-barricade: " << error << "\n";
        return 3;
    }
    game.Start(0);
    CampaignHands hands;
    int won = 0;
    double line = 0, minutes = 0;
    try {
        hands.WaitUntil([] { return TheDataManager::Instance && TheUiManager::Instance && TheWeaponManager::Instance; }, "the managers");
        hands.Frames(1);
        TheDataManager* dm = TheDataManager::Instance;
        if (GameObject* tutorial = GameObject::Find(dm->prefabTUTORIAL_SYSTEM)) GameObject::Destroy(tutorial);
        dm->PATH_OF_PLAYER_DATA_XML.clear();
        const ThePlayerData fresh = dm->thisPlayerData;
        {
            // What the reference player reckons each weapon of the loadout lands.
            ThePlayerData record = fresh;
            trial->ApplyLoadout(record);
            dm->THE_DATA_PLAYER(record);
            const ReferencePlayer player(*defs);
            const auto mix = player.Mix(trial->level, trial->difficulty);
            out << "level hit points " << static_cast<int>(player.LevelHp(trial->level, trial->difficulty)) << ", a typical zombie "
                << static_cast<int>(player.TypicalHp(trial->level, trial->difficulty)) << "\n";
            for (const GunData* g : TheWeaponManager::Instance->LIST_EQUIPED_WEAPON) {
                const LandedDamage::Shot shot = LandedDamage::Of(*g, g->DATA()->eLevel);
                out << EnumName(g->ORIGINAL_DATA.eWeapon) << ": lands " << static_cast<int>(LandedDamage::OnGroup(shot, mix))
                    << "/s on a group, rounds for the level " << player.RoundsFor(*g, trial->level, trial->difficulty) << "\n";
            }
        }
        // Each battle starts from a copy of `fresh` and its own seed, so nothing won or spent in
        // one battle reaches the next one's record.
        for (long long seed = 1; seed <= seeds; ++seed) {
            ThePlayerData record = fresh;
            trial->ApplyLoadout(record);
            // The record counts levels from 0: level 5 of the file is stored as 4.
            record.iCurrentLevel = trial->level - 1;
            record.CURRENT_DIFFICUFT = trial->difficulty;
            dm->THE_DATA_PLAYER(record);
            Random::Seed(static_cast<uint64_t>(seed));
            const BotBattle::Result r = BotBattle::Fight(game.backend, [&] {
                TheUiManager::Instance->LoadScene(SCENE::Gameplay);
                hands.WaitScene(SCENE::Gameplay);
            });
            won += r.won;
            // A lost battle counts as a line of 0 but still divides the average: one win at 0.8
            // and one loss give 40 %.
            line += r.won ? r.line : 0;
            // 3600 frames make a minute, at 60 frames a second.
            minutes += r.frames / 3600.0;
            out << "seed=" << seed << " " << (r.won ? "victory" : "gameover") << " line=" << static_cast<int>(r.line * 100)
                << "% minutes=" << static_cast<int>(r.frames / 360.0) / 10.0 << " killed=" << r.killed << " main=" << r.main;
            for (const auto& [weapon, shots] : r.shots) out << " " << weapon << "=" << shots;
            out << "\n";
            // Leaving the battle scene makes the next round enter Gameplay afresh.
            TheUiManager::Instance->LoadScene(SCENE::LevelSelection);
            hands.WaitScene(SCENE::LevelSelection);
        }
    } catch (const CampaignHands::Stuck& e) {
        // The lines of battles already finished stay printed; only the summary is skipped.
        err << "last-barricade balance trial: " << e.what() << "\n";
        return 2;
    }
    out << "level " << trial->level << " " << EnumName(trial->difficulty) << ": won " << won << "/" << seeds << ", line "
        << static_cast<int>(line / seeds * 100) << " %, " << static_cast<int>(minutes / seeds * 10) / 10.0 << " minutes\n";
    return 0;
}

}  // namespace

// Answers 0 when the campaign ran through, 1 for a bad option, 2 when it got stuck, 3 when the
// definitions did not load and 4 when the record could not be written. A value out of range falls
// through to the bad option branch, so "--seed -1" is reported as '--seed'.
int RunBalance(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "trial") return RunTrial(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    Campaign::Options options;
    std::string outPath;
    bool quiet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        long long n = 0;
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--seed" && hasValue && ParseNumber(args[i + 1], n) && n >= 0) {
            options.seed = static_cast<uint64_t>(n);
            ++i;
        } else if (a == "--levels" && hasValue && ParseNumber(args[i + 1], n) && n >= 1) {
            options.levels = static_cast<int>(n);
            ++i;
        } else if (a == "--probes" && hasValue && ParseNumber(args[i + 1], n) && n >= 0) {
            options.probes = static_cast<int>(n);
            ++i;
        } else if (a == "--difficulties" && hasValue && ParseDifficulties(args[i + 1], options.difficulties)) {
            ++i;
        } else if (a == "--out" && hasValue) {
            // The next argument is taken as the path whatever it looks like, even "--quiet".
            outPath = args[++i];
        } else {
            err << "last-barricade balance: bad option '" << a << "'\n"
                << "usage: last-barricade balance [--seed N] [--out FILE] [--levels N] "
                   "[--difficulties easy,normal,nightmare] [--probes N] [--quiet]\n";
            return 1;
        }
    }

    HeadlessGame game(options.seed);
    std::string error;
    const std::shared_ptr<Definitions> defs = game.Load(error);
    if (!defs) {
        err << "last-barricade: " << error << "\n";
        return 3;
    }
    game.Start(options.seed);
    // Progress goes to `err` so that `out` carries nothing but the JSON when no file is given.
    if (!quiet) options.onBattle = [&err, seed = options.seed](const CampaignRecord::Battle& b) { err << ProgressLine(seed, b) << "\n"; };
    Campaign campaign(*defs, game.backend, options);
    const CampaignRecord record = campaign.Run();
    if (record.stuck) err << "last-barricade balance: seed " << options.seed << " stuck: " << *record.stuck << "\n";

    // A stuck campaign still has its record written before the status tells of it; a failed write
    // answers 4 even then.
    const std::string json = record.ToJson();
    if (outPath.empty()) {
        out << json;
    } else if (!Files::WriteAll(outPath, json)) {
        err << "last-barricade balance: cannot write " << outPath << "\n";
        return 4;
    }
    return record.stuck ? 2 : 0;
}

}  // namespace lb
