#pragma once
// What each scene uses, loaded for it and released after it: the texture pages of the atlases and
// the samples of the sound effects, each a Resident (Resident.h).
//
// A resident is noted when something resolves it (a sprite looked up by name: scene and template
// builders do that), draws it or plays it. A note goes to the current scene's visit, or to the
// long-lived set while a PersistentScope is open (the managers and popups that live for the
// run), or to a Hold while its scope is open (an overlay that comes and goes).
//
// The scene's life, frame by frame:
//   - its build: notes collect; when the builder is done, what the scene remembers from earlier
//     visits is loaded (the sounds it played), whatever neither this visit, the long-lived set
//     nor a hold has noted is released, and what the scene noted starts reading in the
//     background (a texture's file decoded off the main thread, where the backend can);
//   - its first frame, behind the loading cover: before anything is drawn, everything the scene
//     itself has noted so far (its build, its Start callbacks) is loaded, each as soon as its
//     reading is done; what is the long-lived set's too is loaded only if the frame draws it;
//   - later frames: what only the long-lived set or a hold noted starts reading, and one
//     resident a frame whose reading has finished is made ready, so everything comes in without
//     a stall. A resident still missing when it is drawn or played loads there and then: a
//     "late load", logged and counted, which the scene should not need.
// Between the builds of two scenes nothing is released, so a page both use stays in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/Resident.h"

namespace lb {

class SceneAssets : public EngineSystem {
public:
    static SceneAssets& Get();

    // Notes go to the long-lived set while one is open (nested scopes are fine).
    class PersistentScope {
    public:
        PersistentScope();
        ~PersistentScope();
        PersistentScope(const PersistentScope&) = delete;
        PersistentScope& operator=(const PersistentScope&) = delete;
    };

    // Keeps what was noted inside its scopes for as long as it lives, in whatever scene.
    class Hold {
    public:
        Hold() = default;
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // Loads what it holds whose reading has finished; true once all of it is in (something
        // that appears in the middle of a scene shows then, instead of stalling a frame on it).
        bool TryLoad();
        class Scope {
        public:
            explicit Scope(Hold& hold);
            ~Scope();
            Scope(const Scope&) = delete;
            Scope& operator=(const Scope&) = delete;

        private:
            Hold* previous_;
        };

    private:
        friend class SceneAssets;
        std::vector<Resident*> held_;
    };

    // ---- figures, for benchmarks and tests --------------------------------------------------------
    const std::vector<Resident*>& residents() const { return residents_; }
    // Labels of those of a category ("texture", "sound") that are in now, sorted.
    std::vector<std::string> loadedLabels(const char* kind) const;
    size_t loadedBytes(const char* kind) const;
    // Loads that happened after a scene's first frame, since the start.
    int lateLoads(const char* kind) const;
    uint64_t visit() const { return visit_; }

    // ---- EngineSystem --------------------------------------------------------------------------
    void OnSceneUnloaded() override;  // a new visit begins: its build notes from here on
    void OnSceneLoaded() override;    // releases what the new scene does not keep, reads ahead
    void OnBeforeRender() override;   // the first frame: the scene's own; later: one read-ahead

private:
    friend class Resident;
    SceneAssets();
    ~SceneAssets() override;

    void Enroll(Resident& r);
    void Leave(Resident& r);
    void Record(Resident& r, bool drawn);  // a note
    void LoadNow(Resident& r);      // Need() of one that is not in
    void Drop(Resident& r);         // a Hold let go of it
    bool Kept(const Resident& r) const;
    void StartReading(Resident& r);

    std::vector<Resident*> residents_;
    std::vector<Resident*> reading_;   // read ahead, not loaded yet, in the order asked
    std::unordered_map<std::string, std::vector<Resident*>> remembered_;  // by scene name
    uint64_t visit_ = 1;
    bool building_ = false;            // between a scene's unload and the end of its build
    uint64_t firstFrame_ = 0;          // frame number of the current scene's first frame
    int persistentDepth_ = 0;
    Hold* hold_ = nullptr;             // the innermost open hold scope
    int lateTextures_ = 0, lateSounds_ = 0;
};

}  // namespace lb
