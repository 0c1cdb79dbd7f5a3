/*
 * Runs the game's own App under hooks and prints what it measures as lines of text; one run uses
 * plain SDL instead, as a yardstick for the first frame. In the App runs an afterFrame hook is
 * called for each frame and ends the run by answering false. FrameWatch turns the gaps between
 * those calls into figures per scene visit. TourScript looks at the live screens after a frame and
 * queues taps in a BenchBackend, which hands them to the game at its next input polls. The tour's
 * hooks refer to locals of their function, so those must outlive the App.
 */
#include "GameRuns.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchBackend.h"
#include "TextureReport.h"
#include "app/App.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ScreenCapture.h"
#include "platform/UiRect.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "progress/TheDataManager.h"
#include "screens/ButtonLevel.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Menu.h"
#include "screens/MainCode_Upgrade.h"
#include "screens/MainCode_Weapon.h"

namespace lb::loadbench {

namespace {

constexpr double kSlowFrameMs = 30;  // frames this long are listed (the goal is 50)

// The LL factor keeps the product in 64 bits: 2 s and 5 ns give 2000000005. The clock is shared by
// the processes of one machine, so a parent can subtract a stamp it took itself before the launch.
long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Every App run here starts from the same seed; callers add only what sets their run apart.
AppOptions Options(const std::string& dataDir) {
    AppOptions o;
    o.dataDir = dataDir;
    o.seed = 7;
    return o;
}

// False for null too, so a button field that is not set yet can be passed straight in.
bool Active(const Component* c) { return c && c->gameObject->activeInHierarchy(); }

// The component's object must carry a UiRect, since the lookup is used unchecked. A rect at x 100
// with width 40 gives 120.
Vec2 Centre(const Component* c) {
    const Rect r = c->gameObject->GetComponent<UiRect>()->ScreenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Frame durations of each scene visit: the frame that built the scene (behind the fade), its
// first frame, and the longest frame once the first one has been shown.
class FrameWatch {
public:
    // One stay in a scene; coming back to a scene later adds a second entry with the same name.
    // The frame that built the scene goes into loadMs and is not counted in frames.
    struct Visit {
        std::string scene;
        double loadMs = 0, firstMs = 0, longestMs = 0;
        int frames = 0, slow = 0;
        int textsInAFrame = 0;  // most text images made in one frame once shown
        std::vector<double> shownMs;  // every frame after the first
        // The frame time below which `share` of the frames once shown stay (0.5: the median,
        // which idle frames paced to the display hold down; 0.9: the busy ones).
        double ShownMs(double share) const {
            // A visit that ended before its second frame has nothing to rank.
            if (shownMs.empty()) return 0;
            // nth_element reorders what it works on, so it gets a copy and shownMs stays in frame
            // order.
            std::vector<double> v = shownMs;
            // The cast cuts the position down: 11 frames at 0.9 give index 9, and 4 frames at 0.5
            // give 1.5, so index 1, the lower of the two middle values.
            const auto at = v.begin() + static_cast<long>(share * static_cast<double>(v.size() - 1));
            std::nth_element(v.begin(), at, v.end());
            return *at;
        }
    };

    // Starts the clock: the next frame's time counts from here.
    void Start() {
        last_ = std::chrono::steady_clock::now();
        started_ = true;
    }
    // Call after every frame; answers the frame's wall time in milliseconds.
    double Frame() {
        const auto now = std::chrono::steady_clock::now();
        // Without Start the very first call has no earlier stamp and reports 0; Battle runs this
        // way.
        const double ms = started_ ? std::chrono::duration<double, std::milli>(now - last_).count() : 0;
        started_ = true;
        last_ = now;
        const std::string& scene = Engine::Get().sceneName();
        if (visits_.empty()) {
            Visit v;  // the first scene was built before the loop
            v.scene = scene;
            v.firstMs = ms;
            v.frames = 1;
            visits_.push_back(std::move(v));
            return ms;
        }
        // Visits are told apart by name alone, so a scene rebuilt under its own name continues the
        // same visit. The new visit keeps frames at 0, which makes the next call its first frame.
        if (scene != visits_.back().scene) {
            Visit v;  // this frame ended by building the scene
            v.scene = scene;
            v.loadMs = ms;
            visits_.push_back(std::move(v));
            return ms;
        }
        Visit& v = visits_.back();
        const int texts = TextImages();
        // After a scene change this first difference also covers texts made while the scene was
        // built, because the return above leaves texts_ untouched. The frames check below keeps
        // that sum out of the maximum. A shrinking cache gives a negative value, which the maximum
        // ignores.
        const int newTexts = texts - texts_;
        if (v.frames > 0) v.textsInAFrame = std::max(v.textsInAFrame, newTexts);
        texts_ = texts;
        // The test sees the count before this frame and the increment follows, so the frame number
        // in a slow-frame line starts at 1 and includes the current frame.
        if (v.frames++ == 0) {
            v.firstMs = ms;
        } else {
            v.longestMs = std::max(v.longestMs, ms);
            v.shownMs.push_back(ms);
            if (ms > kSlowFrameMs) {
                ++v.slow;
                std::printf("slow-frame %s %d %.1f ms, %d new text images\n", scene.c_str(), v.frames, ms, newTexts);
            }
        }
        return ms;
    }
    const std::vector<Visit>& visits() const { return visits_; }
    // Holds between the Frame call that counted a visit's first frame and the next one, so ask
    // after Frame; after the building frame the count is still 0.
    bool inFirstFrame() const { return !visits_.empty() && visits_.back().frames == 1; }

    void Print() const {
        for (const Visit& v : visits_)
            std::printf("scene %s load %.1f first %.1f longest %.1f frames %d slow %d texts %d median %.1f p90 %.1f\n",
                        v.scene.c_str(), v.loadMs, v.firstMs, v.longestMs, v.frames, v.slow, v.textsInAFrame, v.ShownMs(0.5),
                        v.ShownMs(0.9));
    }

private:
    // Text images the SDL device holds (it makes one per distinct text and size).
    static int TextImages() {
        // BenchBackend passes renderDevice() through, so the cast finds the SDL device behind it
        // as well. No backend or another kind of device counts as 0.
        Backend* b = Engine::Get().backend();
        auto* dev = b ? dynamic_cast<SdlRenderDevice*>(b->renderDevice()) : nullptr;
        return dev ? static_cast<int>(dev->cachedTexts()) : 0;
    }

    std::vector<Visit> visits_;
    int texts_ = 0;
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
};

}  // namespace

// ---- the runs -----------------------------------------------------------------------------------

int PrepareSave(const std::string& dataDir) {
    // The save is edited from inside the running game: after the first frame the hook changes the
    // live record, has the game write it, and ends the run.
    App app(Options(dataDir));
    App::Hooks hooks;
    hooks.afterFrame = [](int) {
        TheDataManager* dm = TheDataManager::Instance;
        if (!dm) return false;
        ThePlayerData& r = dm->thisPlayerData;
        // Level 29 is won on normal, so its nightmare is open; it is the last button of its page.
        for (int level = 0; level < 28; ++level) r.SetStar(level, 3);
        // Indices start at zero, so the loop above ends with level 28 and this is level 29.
        r.SetStar(28, 2);
        r.iCurrentLevel = 28;
        r.iGem = 99999;
        for (WeData& w : r.LIST_WEAPON) {
            w.bUnlocked = true;
            w.eLevel = ITEM_LEVEL::level_7;
            w.iCurrentAmmo = 99999;
            // Assigned for every weapon, true or false, so whatever the record had equipped before
            // is replaced by exactly this choice.
            w.bEquiped = w.bIsDefaultGun || w.eWeapon == WEAPON::m134 || w.eWeapon == WEAPON::ak47 ||
                         w.eWeapon == WEAPON::bazoka;
        }
        for (DeData& d : r.LIST_DEFENSE) {
            d.bUnlocked = true;
            d.bEquiped = true;
            d.eLevel = ITEM_LEVEL::level_7;
        }
        for (SuData& s : r.LIST_SUPPORT) s.iCurrentValue = 9;
        // Must follow all the edits above, as the run ends right after it.
        dm->SaveDataPlayer();
        return false;
    };
    app.SetHooks(std::move(hooks));
    return app.Run();
}

int TitleFirstFrame(const std::string& dataDir) {
    App app(Options(dataDir));
    App::Hooks hooks;
    hooks.afterFrame = [](int) {
        // The stamp is taken before printf formats or writes anything, so the cost of the output
        // is not in it.
        std::printf("first-frame %lld\n", MonotonicNs());
        return false;
    };
    app.SetHooks(std::move(hooks));
    return app.Run();
}

// If SDL, the window or the renderer fails, it answers 1 and prints no first-frame line.
int PeerFirstFrame() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // The renderer the game's backend takes: SDL's software one off-screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name exists only once the video system is up, and may be null, hence the check
    // before the string is built.
    const bool offscreen = driver && std::string(driver) == "offscreen";
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game's backend does
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          offscreen ? SDL_WINDOW_HIDDEN : 0);
    // A failed window leaves the renderer null too, so the one check below covers both.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Stamped after the present has returned and before the teardown, so closing SDL is not part
    // of the figure.
    std::printf("first-frame %lld\n", MonotonicNs());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int Battle(const std::string& dataDir, int frames) {
    AppOptions o = Options(dataDir);
    o.level = 30;
    o.difficulty = static_cast<int>(DIFFICUFT::nightmare);
    o.autoplay = true;
    // This limit ends the battle; the hook below always answers true.
    o.frames = frames;
    App app(o);
    FrameWatch watch;
    App::Hooks hooks;
    hooks.afterFrame = [&watch](int) {
        // Has to come first, because inFirstFrame answers for the frame that was counted last.
        watch.Frame();
        if (Engine::Get().sceneName() == "Gameplay" && watch.inFirstFrame())
            std::printf("first-battle-frame %lld\n", MonotonicNs());
        // Tracking only in this scene keeps the textures of other screens out of the battle's
        // peak.
        if (Engine::Get().sceneName() == "Gameplay") TextureReport::Track();
        return true;
    };
    app.SetHooks(std::move(hooks));
    const int rc = app.Run();
    watch.Print();
    TextureReport::Print("battle");
    return rc;
}

int BattlePictures(const std::string& dataDir, int level, const std::string& shotDir) {
    AppOptions o = Options(dataDir);
    o.level = level;
    o.autoplay = true;
    App::Hooks hooks;
    // Owns the wrapper while the App gets a bare pointer to it; declared before the App, so it is
    // destroyed after it.
    std::unique_ptr<BenchBackend> input;
    int battleFrames = 0;
    hooks.wrapBackend = [&input](Backend& real) -> Backend* {
        // No tap or bot is set on this wrapper, so input from below passes through unchanged and
        // only the clock is fixed. At 1/60 s a frame, 90 frames are 1.5 s and 600 are 10 s.
        input = std::make_unique<BenchBackend>(real, true);
        return input.get();
    };
    hooks.afterFrame = [&](int) {
        // Frames of other scenes are not counted, so the time before the battle does not shift the
        // pictures.
        if (Engine::Get().sceneName() != "Gameplay") return true;
        ++battleFrames;
        const std::string name = shotDir + "/battle_level" + std::to_string(level);
        if (battleFrames == 90) ScreenCapture::CaptureScreenshot(name + "_start.png");
        if (battleFrames == 600) ScreenCapture::CaptureScreenshot(name + "_fight.png");
        // First false at battle frame 602, so the run goes on for a moment after the last picture
        // is asked for.
        return battleFrames <= 601;
    };
    App app(o);
    app.SetHooks(std::move(hooks));
    return app.Run();
}

// ---- the tour -----------------------------------------------------------------------------------

namespace {

// Walks the usual path with taps on the real buttons, one step at a time, pausing between them
// as a player would.
class TourScript {
public:
    TourScript(BenchBackend& input, bool shots, std::string shotDir)
        : input_(input), shots_(shots), shotDir_(std::move(shotDir)) {}

    // Called after every frame with the frame's seconds; false once the tour is over.
    bool Step(double seconds);

private:
    // The order of the walk. Upgrade is visited only with pictures and leads back to Levels, where
    // upgradeSeen_ then sends the walk on to Difficulty.
    enum class Stage { Title, Levels, Upgrade, Difficulty, Armory, Battle, Done };
    // A missing or hidden button is ignored and no pause is set. The 0.8 s otherwise give the
    // press, the release and the screen's answer time to happen.
    void Tap(const Component* c) {
        if (!Active(c)) return;
        input_.Tap(Centre(c));
        wait_ = 0.8;
    }
    void Shot(const std::string& name) {
        if (!shots_) return;
        ScreenCapture::CaptureScreenshot(shotDir_ + "/" + name + ".png");
    }
    // With pictures: takes the one named once the scene has stood `after` seconds, and answers
    // true (wait) until it is taken. Without pictures: false at once.
    bool Picture(const std::string& name, double after) {
        if (!shots_ || std::find(taken_.begin(), taken_.end(), name) != taken_.end()) return false;
        if (sceneTime_ < after) return true;
        // Noting the name first makes later calls answer false, so the stage moves past this
        // picture. The pause and the true answer keep the following tap out of this frame.
        taken_.push_back(name);
        Shot(name);
        wait_ = 0.3;
        return true;
    }
    bool Settled() const {
        const TheUiManager* ui = TheUiManager::Instance;
        // A tap still being delivered counts as unsettled, since a second one would overwrite it.
        // Step uses the UI manager unchecked after this has answered true.
        return wait_ <= 0 && !input_.tapping() && ui && !ui->bLoadingScene;
    }
    GameObject* HouseAdClose() const;
    bool Gallery(const std::vector<POP_UP>& popups);

    BenchBackend& input_;
    bool shots_;
    std::string shotDir_;
    Stage stage_ = Stage::Title;
    std::string scene_;
    double sceneTime_ = 0;
    // Seconds left before the next action. It may run below zero; a new pause is assigned, not
    // added.
    double wait_ = 0;
    std::vector<std::string> taken_;
    size_t gallery_ = 0;
    bool galleryShowing_ = false;
    bool nightmareChosen_ = false;
    bool upgradeSeen_ = false;
    bool pauseSeen_ = false;
    size_t armoryPanel_ = 0;   // the weapon panel shows first
    // Scene time at which the current panel was opened. The starting 1.0 makes the first panel's
    // picture due at 2.0 s.
    double panelAt_ = 1.0;
    bool difficultyShown_ = false;
    double difficultyAt_ = 0;
};

// The rfind with position 0 is a prefix test, so names with something after the prefix match too.
// A matching overlay without a Close child is passed over.
GameObject* TourScript::HouseAdClose() const {
    for (const auto& o : Engine::Get().objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->name.rfind("HouseAdOverlay", 0) == 0)
            if (Transform* close = o->transform.Find("Close")) return close->gameObject;
    return nullptr;
}

// Shows each popup in turn and takes its picture (pictures only).
bool TourScript::Gallery(const std::vector<POP_UP>& popups) {
    // Each popup takes two calls: one shows it and waits 1.2 s, the next takes the picture, hides
    // it and waits 0.6 s. A true answer means the stage must not go on yet.
    TheUiManager* ui = TheUiManager::Instance;
    if (!shots_ || gallery_ >= popups.size()) return false;
    const POP_UP p = popups[gallery_];
    if (!galleryShowing_) {
        ui->ShowPopup(p);
        galleryShowing_ = true;
        wait_ = 1.2;
        return true;
    }
    Shot(scene_ + "_popup_" + std::string(EnumName(p)));
    ui->HidePopup(p);
    galleryShowing_ = false;
    ++gallery_;
    wait_ = 0.6;
    return true;
}

// Does at most one stage's action per frame. True means the game should keep running, whether
// something was tapped or the script is still waiting for a screen.
bool TourScript::Step(double seconds) {
    const std::string& scene = Engine::Get().sceneName();
    if (scene != scene_) {
        scene_ = scene;
        sceneTime_ = 0;
        gallery_ = 0;
    }
    // Both clocks move before the settled check, so time spent under a loading fade counts towards
    // the scene's time. With pictures a 0.8 s pause is about 48 frames.
    sceneTime_ += seconds;
    wait_ -= seconds;
    if (!Settled()) return true;
    TheUiManager* ui = TheUiManager::Instance;
    switch (stage_) {
        case Stage::Title: {
            // Comes before the play button is looked for, so it can show the title while the
            // button is still hidden.
            if (Picture("title_loading", 1.0)) return true;
            const MainCode_Menu* menu = MainCode_Menu::Instance;
            if (!menu || !Active(menu->buPlay)) return true;
            if (Picture("title", 6.0)) return true;
            Tap(menu->buPlay);
            stage_ = Stage::Levels;
            return true;
        }
        case Stage::Levels: {
            // An overlay or check-in that opens within this time is found by the checks below,
            // before any tap on a level button.
            if (scene != "LevelSelection" || sceneTime_ < 1.5) return true;
            if (GameObject* close = HouseAdClose()) {
                if (Picture("levels_house_ad", 2.0)) return true;
                // HouseAdClose gives an object rather than a button, so its UiRect serves as the
                // component for Centre, and the pause that Tap would set is set by hand.
                input_.Tap(Centre(close->GetComponent<UiRect>()));
                wait_ = 0.8;
                return true;
            }
            if (ui->isShowing(POP_UP::check_in)) {
                if (Picture("levels_check_in", 2.0)) return true;
                if (CheckIn::Instance) Tap(CheckIn::Instance->buClose);
                return true;
            }
            if (Picture("levels", 3.0)) return true;
            if (Gallery({POP_UP::setting, POP_UP::shop, POP_UP::about_us, POP_UP::rate, POP_UP::video_reward}))
                return true;
            if (shots_ && !upgradeSeen_) {
                upgradeSeen_ = true;
                if (MainCode_LevelSelection::Instance) Tap(MainCode_LevelSelection::Instance->buUpgrade);
                stage_ = Stage::Upgrade;
                return true;
            }
            MainCode_LevelSelection* levels = MainCode_LevelSelection::Instance;
            if (!levels || !levels->GROUP_LEVEL_BUTTONS) return true;
            // With 14 or more buttons index 13 is taken, with 10 it is index 9. Zero buttons must
            // be ruled out first, as the index would be -1.
            const int count = levels->GROUP_LEVEL_BUTTONS->childCount();
            if (count == 0) return true;
            // Level 29, on the page the save opens on.
            Tap(levels->GROUP_LEVEL_BUTTONS->GetChild(std::min(13, count - 1))->gameObject->GetComponent<ButtonLevel>());
            stage_ = Stage::Difficulty;
            return true;
        }
        case Stage::Upgrade: {
            if (scene != "Upgrade" || sceneTime_ < 1.5) return true;
            if (Picture("upgrade", 2.0)) return true;
            if (MainCode_Upgrade::Instance) Tap(MainCode_Upgrade::Instance->buBack);
            stage_ = Stage::Levels;
            return true;
        }
        case Stage::Difficulty: {
            MainCode_LevelSelection* levels = MainCode_LevelSelection::Instance;
            if (!levels || !levels->POPUP_DIFFICUFT || !levels->POPUP_DIFFICUFT->activeInHierarchy()) return true;
            if (!levels->m_DifficuftPopup.buNightmare || !Active(levels->m_DifficuftPopup.buNightmare)) return true;
            if (ui->isShowing(POP_UP::note)) return true;
            // Picture compares with the time since the scene began, so the moment the popup was
            // first ready is kept: seen at 9.5 s, its picture is due at 10.5 s.
            if (!difficultyShown_) {
                difficultyShown_ = true;
                difficultyAt_ = sceneTime_;
            }
            if (Picture("levels_difficulty", difficultyAt_ + 1.0)) return true;
            // Two passes: the first taps nightmare, and a later one, after the pause, taps start.
            if (nightmareChosen_) {
                Tap(levels->m_DifficuftPopup.buStart);
                stage_ = Stage::Armory;
            } else {
                Tap(levels->m_DifficuftPopup.buNightmare);
                nightmareChosen_ = true;
            }
            return true;
        }
        case Stage::Armory: {
            MainCode_Weapon* armory = MainCode_Weapon::Instance;
            if (scene != "Weapon" || sceneTime_ < 1.5 || !armory) return true;
            // Pictures: each panel in turn (weapons, defenses, supports).
            for (size_t panel = 0; shots_ && panel < armory->LIST_PANEL_MANAGER.size(); ++panel) {
                const std::string name = "armory_" + std::to_string(panel);
                // Panels already pictured are skipped, so each call works on the first one still
                // missing.
                if (std::find(taken_.begin(), taken_.end(), name) != taken_.end()) continue;
                if (armoryPanel_ != panel) {
                    Tap(armory->LIST_PANEL_MANAGER[panel].buPanel);
                    armoryPanel_ = panel;
                    panelAt_ = sceneTime_;
                    return true;
                }
                if (Picture(name, panelAt_ + 1.0)) return true;
            }
            Tap(armory->buStart);
            stage_ = Stage::Battle;
            return true;
        }
        case Stage::Battle: {
            if (scene != "Gameplay") return true;
            // Repeated each step without harm, as UseBot makes a bot only when there is none.
            input_.UseBot(true);
            if (Picture("battle", 1.5)) return true;
            if (Picture("battle_fight", 12.0)) return true;
            if (shots_ && !pauseSeen_) {
                pauseSeen_ = true;
                // Opened and closed by direct calls: while the bot is on, BenchBackend delivers
                // its input and no queued taps.
                ui->ShowPopup(POP_UP::pause);
                wait_ = 1.2;
                return true;
            }
            // No extra delay is needed, since the pause set when the popup opened has already
            // passed.
            if (Picture("battle_pause", 0)) return true;
            if (ui->isShowing(POP_UP::pause)) ui->HidePopup(POP_UP::pause);
            if (sceneTime_ >= 20.0) stage_ = Stage::Done;
            return true;
        }
        case Stage::Done: return false;
    }
    return false;
}

}  // namespace

int Tour(const std::string& dataDir, const std::string& shotDir) {
    const bool shots = !shotDir.empty();
    // Declared before the game, so they outlive its shutdown.
    std::unique_ptr<BenchBackend> input;
    // Holds a reference to the wrapper above, so it is declared after it and destroyed before it.
    std::unique_ptr<TourScript> script;
    FrameWatch watch;
    std::string lastScene;
    App app(Options(dataDir));
    App::Hooks hooks;
    hooks.wrapBackend = [&](Backend& real) -> Backend* {
        input = std::make_unique<BenchBackend>(real, shots);
        script = std::make_unique<TourScript>(*input, shots, shotDir);
        watch.Start();  // the first scene is built next
        return input.get();
    };
    hooks.afterFrame = [&](int) {
        // Read before the rest of the hook, so the printing and tracking below fall into the next
        // frame's time.
        const double ms = watch.Frame();
        // A scene's figures end with the frame that built the next one.
        const std::string& scene = Engine::Get().sceneName();
        // Must come before Track: printing clears the peak, and the new scene then starts with its
        // own figures.
        if (scene != lastScene && !lastScene.empty()) TextureReport::Print(lastScene);
        TextureReport::Track();
        lastScene = scene;
        // With pictures the script steps by the same fixed 1/60 s as the game's clock, so its
        // pauses do not depend on how fast the machine draws.
        return script->Step(shots ? 1.0 / 60.0 : ms / 1000.0);
    };
    app.SetHooks(std::move(hooks));
    const int rc = app.Run();
    watch.Print();
    // No later scene follows to trigger the print for the last one.
    TextureReport::Print(lastScene);
    return rc;
}

}  // namespace lb::loadbench
