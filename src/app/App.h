#pragma once
// The game's start-up and frame loop: storage (data folder, settings, log), the random seed, the
// asset folder, the backend (SDL window, off-screen SDL for --screenshot, or headless), the
// scenes and the first scene, then frames until the player quits or --frames runs out.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace lb {

class Backend;
class AudioDevice;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static const char* Version();
    // LB_ASSET_DIR, else assets/ beside the executable.
    static std::string DefaultAssetRoot();
    // The scene the game opens on: the title screen.
    static const char* FirstScene() { return "Menu"; }
    // Registers every scene the game knows (builders come with the features).
    static void RegisterScenes();

    // Runs the whole game and answers the process exit status.
    int Run();

private:
    bool SetUpStorage();
    void SetUpResources();
    // Loads and checks the definition data and publishes it; 0, or the exit status to stop with.
    int LoadContent();
    int StartBackend();  // 0, or the exit status to stop with
    int Loop();
    void ShutDown();

    AppOptions opt_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<AudioDevice> audio_;
    bool screenshotWritten_ = false;
};

}  // namespace lb
