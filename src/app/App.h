#pragma once
// The game's start-up and frame loop: storage (data folder, settings, log), the random seed, the
// asset folder, the scenes, the first scene's build while the backend (SDL window, off-screen SDL
// for --screenshot, or headless) opens, then frames until the player quits or --frames runs out.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace lb {

class Backend;
class AudioDevice;
class BattleDriver;
class BenchRun;
class ReplayFile;
class StressBattle;
class SdlImageReader;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static const char* Version();
    // LB_ASSET_DIR, else assets/ beside the executable, else share/last-barricade/ beside its
    // bin/ folder (an installed game).
    static std::string DefaultAssetRoot();
    // The scene the game opens on: the title screen. A battle asked for on the command line opens
    // on the bare start-up scene (the managers).
    static const char* FirstScene() { return "Menu"; }
    static constexpr const char* kStartScene = "Start";
    // Registers every scene the game knows (builders come with the features).
    static void RegisterScenes();

    // For benchmarks and tools that drive the real game: a backend that stands between the
    // engine and the real one (scripted input, its own clock), and a call after every frame,
    // before the game acts on that frame's end, that answers false to end the run.
    struct Hooks {
        std::function<Backend*(Backend& real)> wrapBackend;
        std::function<bool(int frame)> afterFrame;
    };
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Runs the whole game and answers the process exit status.
    int Run();
    // Plays on `backend` instead of the one the options ask for (tests that script a controller
    // through the headless backend). Before Run.
    void UseBackend(std::unique_ptr<Backend> backend);
    // Run has returned while the backend goes on calling the frames (a browser page's animation
    // frames): the app must then stay alive for as long as the page does.
    bool framesGoOn() const { return framesGoOn_; }

private:
    bool SetUpStorage();
    void SetUpResources();
    // Loads and checks the definition data and publishes it; 0, or the exit status to stop with.
    int LoadContent();
    // A battle's level must be one of the game's: 0, or the exit status to stop with.
    int CheckLevelRange(int total) const;
    int StartBackend();  // 0, or the exit status to stop with
    // Frames until the game is done, driven by the backend (a browser page calls Step from its
    // animation frames, after Run has returned); Step answers false once the run is over, then
    // Finish gives the status.
    int Loop();
    bool Step();
    int Finish();
    // --level / --replay: the driver between the engine and the backend, the seed and the
    // replay. 0, or the exit status to stop with.
    int PrepareBattle();
    // After the start-up frame: the level, difficulty and loadout on the record, then the
    // battle scene.
    void StartBattle();
    bool battle() const { return opt_.level.has_value() || !opt_.replay.empty(); }
    // A bot battle, a replay and the speed measurement play on a copy of the record: the
    // player's files stay as they are.
    bool onCopy() const { return opt_.autoplay || replay_ != nullptr || opt_.bench; }
    void ShutDown();

    AppOptions opt_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<BattleDriver> driver_;
    std::unique_ptr<ReplayFile> replay_;
    std::unique_ptr<StressBattle> stress_;  // --bench
    std::unique_ptr<BenchRun> bench_;
    uint64_t seed_ = 0;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<SdlImageReader> images_;  // reads atlas pages ahead (not headless)
    bool screenshotWritten_ = false;
    bool rememberWindow_ = false;  // a real window: its size, place and fullscreen go to the settings
    int status_ = 0;           // Finish's answer
    bool framesGoOn_ = false;
    struct LoopState {
        std::optional<int> frames;    // stop after this many (--frames, --screenshot)
        int frame = 0;
        bool sceneRequested = false;  // --scene asked for once the first scene has started
        bool battleRequested = false;
        int afterDecision = -1;       // frames still to run once the battle is decided (window: none)
        bool unfinishedPrinted = false;
        bool failed = false;          // the battle never ended
    } loop_;
    Hooks hooks_;
};

}  // namespace lb
