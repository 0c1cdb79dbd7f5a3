#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/DemoScene.h"
#include "content/Boot.h"
#include "content/Scenes.h"
#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformSystems.h"
#include "platform/Random.h"
#include "platform/RenderLoaders.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/ScreenCapture.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "progress/ContentLoader.h"

#ifndef LB_VERSION
#define LB_VERSION "0.0.0"
#endif

namespace lb {

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultScreenshotFrames = 30;

void Fail(const std::string& line) { std::fprintf(stderr, "last-barricade: %s\n", line.c_str()); }
}  // namespace

App::App(AppOptions options) : opt_(std::move(options)) {}

App::~App() { ShutDown(); }

const char* App::Version() { return LB_VERSION; }

void App::RegisterScenes() {
    lb::RegisterScenes();
    // The demo opens like any scene: with the long-lived managers (and so the save file) in place.
    Engine::RegisterScene("Demo", [] {
        BootPersistentManagers();
        BuildDemoScene();
    });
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
    if (char* base = SDL_GetBasePath()) {
        fs::path root = fs::path(base) / "assets";
        SDL_free(base);
        return root.string();
    }
    return "assets";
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
    if (opt_.checkContent) {
        std::printf("%s\n", loaded.definitions->Summary().c_str());
        return 0;
    }
    Resources::Register<Definitions>("Config/Definitions", loaded.definitions);
    SetGameDefinitions(loaded.definitions);
    return 0;
}

int App::StartBackend() {
    if (opt_.headless) {
        backend_ = std::make_unique<HeadlessBackend>(opt_.windowWidth, opt_.windowHeight);
        return 0;
    }
    // A screenshot is drawn off-screen, so it needs no display.
    if (!opt_.screenshot.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlBackend::Options so;
    so.width = opt_.windowWidth;
    so.height = opt_.windowHeight;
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
    if (!SetUpStorage()) return 1;
    Random::Seed(opt_.seed ? *opt_.seed
                           : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    SetUpResources();
    if (const int rc = LoadContent()) return rc;
    RegisterScenes();
    if (!opt_.scene.empty() && !Engine::HasScene(opt_.scene)) {
        Fail("unknown scene '" + opt_.scene + "'");
        return 2;
    }
    if (const int rc = StartBackend()) return rc;
    Engine::Get().SetBackend(backend_.get());
    PlatformSystems::Install();
    RenderSystem::Get();
    Engine::Get().LoadSceneImmediately(FirstScene());
    const int rc = Loop();
    Settings::Flush();
    return rc;
}

int App::Loop() {
    std::optional<int> frames = opt_.frames;
    if (!opt_.screenshot.empty() && !frames) frames = kDefaultScreenshotFrames;
    int frame = 0;
    bool sceneRequested = opt_.scene.empty();
    while (true) {
        const bool last = frames && frame + 1 >= *frames;
        if (last && !opt_.screenshot.empty())
            ScreenCapture::CaptureScreenshot(opt_.screenshot, [this](bool ok) { screenshotWritten_ = ok; });
        if (!Engine::Get().RunFrame()) break;
        ++frame;
        // After the first scene's first frame (its managers have started), go where asked.
        if (!sceneRequested) {
            sceneRequested = true;
            Engine::Get().LoadScene(opt_.scene);
        }
        if (last) break;
    }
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
    // Objects first (their textures and sounds), then the devices, then the window.
    Engine::Get().Reset();
    Engine::Get().SetBackend(nullptr);
    // The mixer closes before the window's SDL subsystems.
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend_.get())) sdl->SetAudioDevice(nullptr);
    audio_.reset();
    backend_.reset();
    Log::SetFile("");
    SDL_Quit();
}

}  // namespace lb
