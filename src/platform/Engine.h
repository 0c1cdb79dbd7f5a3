#pragma once
// The frame loop, the object list, scenes, routines and invocations.
//
// One frame, in order:
//   poll input (then the input filters) → Start for new components → Update → resume routines → run due invocations
//   → systems' physics step (triggers) → systems' preparation for drawing → systems' render
//   → end-of-frame routines → present → destroy what was asked for → load the requested scene.
// dt = real frame time × time scale. Nothing else reads a clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace lb {

// Engine-wide services that hook into the frame (rendering, physics, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhysics() {}      // after invocations, before render
    virtual void OnBeforeRender() {} // after physics, before any system renders (textures come in)
    virtual void OnRender() {}       // after physics
    virtual void OnSceneUnloaded() {}  // the old scene is gone, the new one not built yet
    virtual void OnSceneLoaded() {}    // the new scene's builder has run (its first frame is next)
};

// Rewrites a frame's input after the backend read it and before any component sees it: the
// gamepad's focus on screens and its reticle in battle press and hold the pointer this way, so
// the game only ever sees a pointer and keys. Called once a frame, except for frames the backend
// reports as filtered already (a replay); must not allocate.
class InputFilter {
public:
    virtual ~InputFilter() = default;
    virtual void FilterInput(InputFrame& frame) = 0;
};

class Engine {
public:
    static Engine& Get();

    // ---- set-up -----------------------------------------------------------------------------
    void SetBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }
    void AddSystem(EngineSystem* s) { systems_.push_back(s); }
    void RemoveSystem(EngineSystem* s);
    // Filters run by increasing `order` (ties: the earlier added first).
    void AddInputFilter(InputFilter* f, int order = 0);
    void RemoveInputFilter(InputFilter* f);

    // ---- the loop ---------------------------------------------------------------------------
    // Runs one frame; false once the backend reports a quit request or Quit() was called.
    bool RunFrame();
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // ---- scenes -----------------------------------------------------------------------------
    using SceneBuilder = std::function<void()>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Replaces the current scene at the end of this frame: every non-persistent object is
    // deactivated (OnDisable), then destroyed; the time scale returns to 1; the builder runs.
    // A second request in the same frame replaces the first. Unknown names are logged and ignored.
    void LoadScene(const std::string& name);
    // Runs a scene builder now (for tests and the first scene), replacing the current scene.
    void LoadSceneImmediately(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    const std::string& pendingScene() const { return pendingScene_; }

    // ---- objects ----------------------------------------------------------------------------
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Destroys every object, persistent or not, and forgets all routines and invocations
    // (between tests, and at shutdown).
    void Reset();

    // ---- building ---------------------------------------------------------------------------
    // While a build scope is open, new objects and components wait for their Awake/OnEnable
    // until the outermost scope closes, so that builders can wire fields first.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    bool building() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend struct detail::WaitAwaiter;
    Engine() = default;

    struct RoutineRecord {
        RoutineId id = 0;
        Component* owner = nullptr;
        Routine::Handle root;
        bool running = false;
        bool cancelled = false;
    };
    struct InvokeRecord {
        Component* owner = nullptr;
        Component::InvokeKey key{};
        Component::InvokeThunk call = nullptr;
        double remaining = 0;
        float every = -1;  // < 0: once
        uint64_t startFrame = 0;
        bool cancelled = false;
    };

    // objects and components
    GameObject* NewObject(std::string name, Transform* parent);
    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);    // Awake (first time) then OnEnable
    void DeactivateComponent(Component* c);  // OnDisable if it had OnEnable
    void MarkDestroyed(GameObject* o);
    void FlushDestroyed();
    void DestroyNow(GameObject* o);
    void FinishBuild();

    // routines and invocations
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(Component* owner);
    int CountRoutinesOf(const Component* owner) const;
    bool Resume(RoutineRecord& rec);
    void StepRoutines(bool endOfFrame);
    void StepInvokes();
    void CancelInvokesOf(Component* owner, const Component::InvokeKey* key);
    bool IsInvoking(const Component* owner, const Component::InvokeKey* key) const;
    void CompactRoutines();
    void CompactLists();

    void ProcessSceneLoad();

    Backend* backend_ = nullptr;
    std::vector<EngineSystem*> systems_;
    struct FilterEntry {
        int order;
        InputFilter* filter;
    };
    std::vector<FilterEntry> filters_;
    bool quit_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;       // creation order; nulls compacted after destroys
    // Beside each entry of components_, what the frame's walks need to know of it. They read
    // these bytes and touch only the components that take part: most pooled copies sleep, and
    // most of the awake ones (renderers, colliders) have nothing to do in Update.
    static constexpr uint8_t kLive = 1;      // enabled and not destroyed
    static constexpr uint8_t kStarted = 2;   // Start has run
    static constexpr uint8_t kNoUpdate = 4;  // its Update is the empty default (seen on its first call)
    std::vector<uint8_t> componentFlags_;
    void MarkNoUpdate(const Component* c);
    bool componentsHoled_ = false;  // a destroyed component left a null to compact
    std::vector<Component*> pendingActivation_;  // created inside a build scope
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> destroyBatch_;  // the queue being destroyed, kept for its room
    uint64_t nextComponentOrder_ = 1;
    int buildDepth_ = 0;

    std::vector<RoutineRecord> routines_;
    std::vector<InvokeRecord> invokes_;
    RoutineId nextRoutineId_ = 1;
    uint64_t endOfFramePhases_ = 0;
    bool inEndOfFrame_ = false;
    int iterating_ = 0;  // > 0 while the frame walks its lists by index

    std::string sceneName_;
    std::string pendingScene_;
};

// Creates a copy of a registered object template (see Resources) at `position`.
class Template;
GameObject* Instantiate(const Template& tmpl, Vec3 position, Transform* parent = nullptr);
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

}  // namespace lb
