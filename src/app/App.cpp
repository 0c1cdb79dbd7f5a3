#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/BattleDriver.h"
#include "app/BenchRun.h"
#include "app/DemoScene.h"
#include "app/ReplayFile.h"
#include "app/StressBattle.h"
#include "app/WindowSettings.h"
#include "battle/MainCode_Gameplay.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "content/battle/GameplayScene.h"
#include "content/services/PlatformServiceSetup.h"
#include "content/services/ServiceManagers.h"
#include "content/tutorial/TutorialSystem.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/ImageReader.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/ScreenCapture.h"
#include "platform/Sprite.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptedServices.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlImageReader.h"
#include "progress/ContentLoader.h"
#include "progress/ContentNames.h"

#ifndef LB_VERSION
#define LB_VERSION "0.0.0"
#endif

namespace lb {

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultScreenshotFrames = 30;
constexpr const char* kRenderScaleKey = "RenderScale";  // percent; 0 or none: chosen from the screen
// Far above an hour of recorded input.
constexpr size_t kMaxReplayBytes = size_t{32} << 20;
// Controller mappings a player adds, one SDL_GameControllerDB line each, in the data folder.
constexpr const char* kControllerMappings = "gamecontrollerdb.txt";

void Fail(const std::string& line) { std::fprintf(stderr, "last-barricade: %s\n", line.c_str()); }

// Whether the record has reached the (zero-based) level: the first level, or one after a level
// won, as the level buttons open them.
bool Reached(const ThePlayerData& record, int level) {
    return level == 0 || record.GetStar(level - 1) >= 1 || record.GetStar(level) >= 1;
}
}  // namespace

App::App(AppOptions options) : opt_(std::move(options)) {}

App::~App() { ShutDown(); }

const char* App::Version() { return LB_VERSION; }

void App::RegisterScenes() {
    lb::RegisterScenes();
    RegisterServiceManagers();
    // The first-time player's tutorial, created by the data manager for a record without stars.
    RegisterTutorialSystemTemplate();
    // The demo opens like any scene: with the long-lived managers (and so the save file) in place.
    Engine::RegisterScene("Demo", [] {
        BootPersistentManagers();
        BuildDemoScene();
    });
    // A battle from the command line starts here: the managers wake and load the record in the
    // first frame, then the battle scene follows.
    Engine::RegisterScene(kStartScene, [] { BootPersistentManagers(); });
}

bool App::SetUpStorage() {
    std::string dir = opt_.dataDir;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("LastBarricade", "LastBarricade");
        if (!pref) {
            Fail("cannot find the user's data folder (" + std::string(SDL_GetError()) + "); use --data-dir DIR");
            return false;
        }
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        Fail("cannot use the data folder " + dir);
        return false;
    }
    Files::SetPersistentDataPath(dir);
    Files::SetTemporaryCachePath((fs::path(dir) / "cache").string());
    Log::SetVerbose(opt_.verbose);
    Log::SetFile((fs::path(dir) / "last-barricade.log").string());
    Settings::Open((fs::path(dir) / "settings.json").string());
    Log::Debug(std::string("last-barricade ") + Version() + ", data folder " + dir);
    return true;
}

std::string App::DefaultAssetRoot() {
    if (const char* env = std::getenv("LB_ASSET_DIR"); env && *env) return env;
    char* basePath = SDL_GetBasePath();
    if (!basePath) return "assets";
    const fs::path base(basePath);
    SDL_free(basePath);
    // Built: beside the executable. Installed (P/bin/last-barricade): P/share/last-barricade.
    std::error_code ec;
    const fs::path built = base / "assets";
    const fs::path installed = (base / ".." / "share" / "last-barricade").lexically_normal();
    if (!fs::is_directory(built, ec) && fs::is_directory(installed / "data", ec)) return installed.string();
    return built.string();
}

void App::SetUpResources() {
    const fs::path root = DefaultAssetRoot();
    Resources::SetAssetRoot(root);
    Log::Debug("assets from " + root.string());
    InstallRenderLoaders();
    AudioClip::InstallLoader();
}

int App::LoadContent() {
    const fs::path dir = opt_.contentDir.empty() ? Resources::AssetPath("data") : fs::path(opt_.contentDir);
    ContentLoader::Result loaded = ContentLoader::Load(dir);
    if (!loaded.ok()) {
        Fail(loaded.error);
        return ContentLoader::kExitCode;
    }
    Resources::Register<Definitions>("Config/Definitions", loaded.definitions);
    SetGameDefinitions(loaded.definitions);
    // The templates come with the scenes; then every name the data gives must lead somewhere.
    RegisterScenes();
    const std::string unresolved = ContentNames::Check(
        *loaded.definitions, {[](const std::string& name) { return Resources::LoadTemplate(name) != nullptr; },
                              [](const std::string& name) { return Resources::Load<Sprite>(name) != nullptr; }});
    if (!unresolved.empty()) {
        Fail(unresolved);
        return ContentLoader::kExitCode;
    }
    if (opt_.checkContent) {
        std::printf("%s\n", loaded.definitions->Summary().c_str());
        return 0;
    }
    return CheckLevelRange(loaded.definitions->GAME_CONFIG->TOTAL_LEVEL_IN_GAME);
}

int App::CheckLevelRange(int total) const {
    if (!opt_.level || (*opt_.level >= 1 && *opt_.level <= total)) return 0;
    const std::string range = "levels go from 1 to " + std::to_string(total);
    if (replay_) {
        Fail(opt_.replay + ": level " + std::to_string(*opt_.level) + " is not a level of this game; " + range);
        return 1;
    }
    Fail("--level: " + std::to_string(*opt_.level) + " is not a level of this game; " + range);
    return 2;
}

void App::UseBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

int App::StartBackend() {
    if (backend_) return 0;  // given by the caller
    if (opt_.headless) {
        backend_ = std::make_unique<HeadlessBackend>(opt_.windowWidth, opt_.windowHeight);
        return 0;
    }
    // A screenshot is drawn off-screen, so it needs no display.
    if (!opt_.screenshot.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlBackend::Options so;
    so.width = opt_.windowWidth;
    so.height = opt_.windowHeight;
    so.fixedStep = !opt_.screenshot.empty();  // the same picture for the same frame, every run
    // The player's choice stays in the settings; the command line changes it.
    if (opt_.renderScale) Settings::SetInt(kRenderScaleKey, *opt_.renderScale);
    so.renderScale = static_cast<float>(Settings::GetInt(kRenderScaleKey, 0)) / 100.f;
    so.vsync = !opt_.bench;  // a speed measurement waits for no screen
    so.iconFile = Resources::AssetPath("icon.png").string();
    so.controllerMappings = (fs::path(Files::persistentDataPath()) / kControllerMappings).string();
    // A screenshot is drawn at the size asked for, never at the player's window.
    rememberWindow_ = opt_.screenshot.empty();
    if (rememberWindow_) WindowSettings::Restore(so, opt_.windowSizeGiven);
    std::string error;
    bool noDisplay = false;
    auto sdl = SdlBackend::Create(so, error, noDisplay);
    if (!sdl) {
        Log::Debug("video could not start: " + error);
        if (noDisplay)
            Fail("no display available (set DISPLAY, or use --headless / --screenshot)");
        else
            Fail("cannot open the window: " + error);
        return 1;
    }
    // Sound is not needed for a screenshot; everywhere else it falls back to silence by itself.
    if (opt_.screenshot.empty()) {
        auto audio = std::make_unique<SdlAudioDevice>();
        sdl->SetAudioDevice(audio.get());
        audio_ = std::move(audio);
    }
    backend_ = std::move(sdl);
    return 0;
}

int App::Run() {
    if (opt_.headless && !opt_.screenshot.empty()) {
        Fail("--screenshot draws off-screen by itself; leave out --headless");
        return 2;
    }
    if (opt_.checkContent) {
        SetUpResources();
        return LoadContent();
    }
    if (const int rc = PrepareBattle()) return rc;
    TheDataManager::readOnlyRun = onCopy();
    Settings::SetReadOnly(onCopy());
    // Headless, nobody sees the screen's notice.
    TheDataManager::saveProblemHook = nullptr;
    if (opt_.headless)
        TheDataManager::saveProblemHook = [](const std::string& why) { Fail("progress could not be saved: " + why); };
    if (!SetUpStorage()) return 1;
    seed_ = opt_.seed ? *opt_.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::Seed(seed_);
    SetUpResources();
    if (const int rc = LoadContent()) return rc;
    if (!opt_.scene.empty() && !Engine::HasScene(opt_.scene)) {
        Fail("unknown scene '" + opt_.scene + "'");
        return 2;
    }
    // The first scene is built before the window opens, so that its pictures are read while it
    // does; its objects wake once the backend is in place.
    if (!opt_.headless) {
        images_ = std::make_unique<SdlImageReader>();
        ImageReader::Install(images_.get());
    }
    PlatformSystems::Install();
    RenderSystem::Get();
    {
        Engine::BuildScope wakeWithTheWindow;
        Engine::Get().LoadSceneImmediately(battle() ? kStartScene : FirstScene());
        if (const int rc = StartBackend()) return rc;
        Backend* engineBackend = backend_.get();
        if (battle()) {
            driver_ = std::make_unique<BattleDriver>(backend_.get(),
                                                     opt_.headless || !opt_.record.empty() || replay_ || opt_.bench);
            if (opt_.autoplay) driver_->UseBot();
            if (replay_) driver_->UseReplay(*replay_);
            if (opt_.bench) {
                stress_ = std::make_unique<StressBattle>();
                driver_->UseStress(stress_.get());
                bench_ = std::make_unique<BenchRun>(!opt_.headless);
                Time::SetTargetFrameRate(1000);  // as fast as the frames go
            }
            // Before the battle: a recording that cannot be written stops the run.
            if (!opt_.record.empty() && !driver_->OpenRecording(opt_.record)) {
                Fail("cannot write the recording " + opt_.record);
                return 1;
            }
            engineBackend = driver_.get();
        }
        if (hooks_.wrapBackend) engineBackend = hooks_.wrapBackend(*engineBackend);
        Engine::Get().SetBackend(engineBackend);
        switch (ChosenServices(opt_.headless)) {
            case ServiceChoice::Desktop: InstallDesktopServices(); break;
            case ServiceChoice::Scripted: ScriptedServices::Install(); break;
            case ServiceChoice::None: break;
        }
    }
    return Loop();
}

int App::PrepareBattle() {
    if (!opt_.replay.empty()) {
        const Files::ReadResult text = Files::Read(opt_.replay, kMaxReplayBytes);
        if (!text.ok()) {
            Fail("cannot read the replay " + opt_.replay + ": it " + text.problem);
            return 1;
        }
        std::string error;
        std::optional<ReplayFile> parsed = ReplayFile::Parse(text.bytes, error);
        if (!parsed) {
            Fail(opt_.replay + ": " + error);
            return 1;
        }
        replay_ = std::make_unique<ReplayFile>(std::move(*parsed));
        opt_.seed = replay_->seed;
        opt_.level = replay_->level;
        opt_.difficulty = static_cast<int>(replay_->difficulty);
        opt_.windowWidth = replay_->screenWidth;
        opt_.windowHeight = replay_->screenHeight;
        opt_.windowSizeGiven = true;
    }
    if (opt_.bench && !opt_.level) opt_.level = 1;
    if (opt_.autoplay && !opt_.level) {
        Fail("--autoplay needs --level N");
        return 2;
    }
    return 0;
}

void App::StartBattle() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) {
        Fail("the data manager did not start");
        return;
    }
    const int level = *opt_.level - 1;
    // A bot or replayed battle, or one the record has not reached, changes nothing: it plays on
    // a copy of the record, which goes back as it was when the battle is left. Any other battle
    // is the player's own and pays into its level.
    const bool reached = dm->eMode == MODE::Debug || Reached(dm->thisPlayerData, level);
    if (onCopy() || !reached) dm->BeginPractice();
    if (!onCopy() && !reached)
        Fail("level " + std::to_string(*opt_.level) +
             " is not reached on this save yet: a practice battle, whatever it wins or spends is not kept");
    ThePlayerData& record = dm->thisPlayerData;
    if (stress_) StressBattle::PrepareRecord(record);
    record.iCurrentLevel = level;
    record.CURRENT_DIFFICUFT = static_cast<DIFFICUFT>(opt_.difficulty);
    if (replay_) {
        replay_->ApplyLoadout(record);
        if (TheWeaponManager::Instance) TheWeaponManager::Instance->Init();
    }
    if (!opt_.record.empty()) {
        ReplayFile header;
        header.seed = seed_;
        header.level = *opt_.level;
        header.difficulty = record.CURRENT_DIFFICUFT;
        header.screenWidth = backend_->screenWidth();
        header.screenHeight = backend_->screenHeight();
        std::vector<WEAPON> order;
        if (TheWeaponManager::Instance)
            for (const GunData* g : TheWeaponManager::Instance->LIST_EQUIPED_WEAPON) order.push_back(g->ORIGINAL_DATA.eWeapon);
        header.TakeLoadout(record, order);
        if (!driver_->StartRecording(header)) Fail("cannot write the recording " + opt_.record);
    }
    // From here on the battle depends only on the seed and the input.
    Random::Seed(seed_);
    Engine::Get().LoadScene(kGameplayScene);
}

int App::Loop() {
    loop_ = LoopState{};
    loop_.frames = opt_.frames;
    if (!opt_.screenshot.empty() && !loop_.frames) loop_.frames = kDefaultScreenshotFrames;
    loop_.sceneRequested = opt_.scene.empty();  // nothing to ask for beyond the first scene
    if (!backend_->RunFrames([this] { return Step(); }, [this] { status_ = Finish(); })) framesGoOn_ = true;
    return status_;
}

bool App::Step() {
    // A headless battle that never ends is a fault of the game, not of the player.
    constexpr int kMaxBattleFrames = 60 * 60 * 60;
    const bool printSummary = battle() && (opt_.autoplay || replay_);
    const bool stopAtDecision = battle() && opt_.headless;
    LoopState& s = loop_;
    const bool last = s.frames && s.frame + 1 >= *s.frames;
    if (last && !opt_.screenshot.empty())
        ScreenCapture::CaptureScreenshot(opt_.screenshot, [this](bool ok) { screenshotWritten_ = ok; });
    if (bench_) bench_->BeforeFrame();
    if (!Engine::Get().RunFrame()) return false;
    ++s.frame;
    if (hooks_.afterFrame && !hooks_.afterFrame(s.frame)) return false;
    if (bench_ && driver_->battleRunning() && !bench_->AfterFrame(driver_->battleFrame())) {
        std::printf("%s\n", bench_->Line().c_str());
        return false;
    }
    // After the first scene's first frame (its managers have started), go where asked.
    if (!s.sceneRequested) {
        s.sceneRequested = true;
        Engine::Get().LoadScene(opt_.scene);
    }
    if (battle() && !s.battleRequested) {
        s.battleRequested = true;
        StartBattle();
    } else if (driver_ && !driver_->battleRunning() && Engine::Get().sceneName() == kGameplayScene) {
        driver_->BattleStarted();
    }
    if (driver_ && driver_->battleRunning()) {
        const bool wasDecided = driver_->decided();
        driver_->CheckDecision();
        if (driver_->decided() && !wasDecided) {
            if (printSummary) std::printf("%s\n", driver_->Summary().c_str());
            Log::Debug("battle decided: " + driver_->Summary());
            if (stopAtDecision) s.afterDecision = 0;
        }
        if (s.afterDecision == 0) return false;
        if (replay_ && replay_->endFrame >= 0 && driver_->battleFrame() >= replay_->endFrame && !driver_->decided()) {
            if (printSummary && !s.unfinishedPrinted)
                std::printf("%s\n", BattleDriver::SummaryLine("unfinished", driver_->killed(), driver_->battleFrame() + 1).c_str());
            s.unfinishedPrinted = true;
            if (opt_.headless) return false;
        }
        if (opt_.headless && driver_->battleFrame() >= kMaxBattleFrames) {
            Fail("the battle did not end in " + std::to_string(kMaxBattleFrames) + " frames");
            s.failed = true;
            return false;
        }
    }
    return !last;
}

int App::Finish() {
    if (driver_) driver_->FinishRecording();
    std::fflush(stdout);
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend_.get()); sdl && rememberWindow_)
        WindowSettings::Store(sdl->windowState());
    Settings::Flush();
    if (loop_.failed) return 1;
    if (!opt_.screenshot.empty()) {
        if (!screenshotWritten_) {
            Fail("could not write the screenshot " + opt_.screenshot);
            return 1;
        }
        Log::Debug("screenshot written to " + opt_.screenshot);
    }
    return 0;
}

void App::ShutDown() {
    // Objects first (their textures and sounds), then the reader, the devices, then the window.
    Engine::Get().Reset();
    if (images_) {
        ImageReader::Install(nullptr);
        images_.reset();
    }
    RemovePlatformServices();
    ScriptedServices::Remove();
    Engine::Get().SetBackend(nullptr);
    // The mixer closes before the window's SDL subsystems.
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend_.get())) sdl->SetAudioDevice(nullptr);
    audio_.reset();
    backend_.reset();
    Log::SetFile("");
    TheDataManager::readOnlyRun = false;
    TheDataManager::saveProblemHook = nullptr;
    Settings::SetReadOnly(false);
    SDL_Quit();
}

}  // namespace lb
