/*
 * Owns the game's objects and advances their components, routines and invocations one frame at a
 * time. RunFrame drives the rest: it calls Start and Update, resumes routines, runs due
 * invocations and the systems, then frees destroyed objects and swaps scenes. Callbacks may change
 * the lists being walked, so entries are flagged or nulled in place and CompactLists removes them
 * once iterating_ is back to zero. A component's slot_ indexes both components_ and
 * componentFlags_, so the two must change together. Coroutine frames come from free lists kept by
 * size.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/FlagScan.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace lb {

namespace {
// A function-local static is built on first use, so scenes can be registered from static
// initialisers in any order.
std::unordered_map<std::string, Engine::SceneBuilder>& SceneTable() {
    static std::unordered_map<std::string, Engine::SceneBuilder> table;
    return table;
}
constexpr double kWaitEpsilon = 1e-5;   // float frame times summed towards a wait
constexpr double kMaxFrameSeconds = 0.1;  // a stall never turns into a giant step
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

// Removing first means that adding a filter again moves it instead of running it twice. The new
// entry goes before the first larger order: with orders 0, 0, 5 a further 0 lands third.
void Engine::AddInputFilter(InputFilter* f, int order) {
    RemoveInputFilter(f);
    auto at = std::find_if(filters_.begin(), filters_.end(), [order](const FilterEntry& e) { return e.order > order; });
    filters_.insert(at, {order, f});
}

void Engine::RemoveInputFilter(InputFilter* f) {
    std::erase_if(filters_, [f](const FilterEntry& e) { return e.filter == f; });
}

void Engine::RemoveSystem(EngineSystem* s) { systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end()); }

// ---- objects ------------------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform.parent_ = parent;
        parent->children_.push_back(&raw->transform);
    }
    return raw;
}

// Pushes to both lists at once; slot_ is taken before the push, so it is the new entry's index in
// each.
void Engine::RegisterComponent(Component* c) {
    c->order_ = nextComponentOrder_++;
    c->slot_ = components_.size();
    components_.push_back(c);
    componentFlags_.push_back(0);
}

void Engine::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the call, so that an Awake which switches its object off and on again does
        // not run twice.
        c->awoken_ = true;
        c->Awake();
        // Awake may have deactivated the object again.
        if (!c->gameObject->activeInHierarchy()) return;
    }
    // enabledCalled_ is tested again here because a reactivation inside Awake may already have run
    // OnEnable.
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        componentFlags_[c->slot_] |= kLive;
        c->OnEnable();
    }
}

void Engine::DeactivateComponent(Component* c) {
    // Deactivating the object stops its routines; disabling only the component does not.
    if (!c->gameObject->activeInHierarchy()) StopRoutinesOf(c);
    // Pairs each OnDisable with an earlier OnEnable. The flags are cleared first, so a nested
    // deactivation finds nothing left to do.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        componentFlags_[c->slot_] &= static_cast<uint8_t>(~kLive);
        c->OnDisable();
    }
}

// The slot is compared with the component itself, because DestroyNow may have nulled it; the flag
// must not land on another entry.
void Engine::MarkNoUpdate(const Component* c) {
    if (c->slot_ < components_.size() && components_[c->slot_] == c) componentFlags_[c->slot_] |= kNoUpdate;
}

// Only marks and queues; the object stays allocated until FlushDestroyed. Parents are queued
// before their children, and a child already marked is not queued twice.
void Engine::MarkDestroyed(GameObject* o) {
    o->destroyed_ = true;
    destroyQueue_.push_back(o);
    for (Transform* ch : o->transform.children())
        if (!ch->gameObject->destroyed_) MarkDestroyed(ch->gameObject);
}

// Runs the final callbacks in two passes, so every component of the object has had its OnDisable
// before the first OnDestroy. The memory is freed later by the caller.
void Engine::DestroyNow(GameObject* o) {
    for (auto& c : o->components_) {
        StopRoutinesOf(c.get());
        CancelInvokesOf(c.get(), nullptr);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            componentFlags_[c->slot_] &= static_cast<uint8_t>(~kLive);
            c->OnDisable();
        }
    }
    for (auto& c : o->components_) {
        // A component that never woke gets no OnDestroy, and destroyed_ keeps a second pass from
        // repeating it.
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
        if (c->slot_ < components_.size() && components_[c->slot_] == c.get()) {
            // Nulled rather than erased, so indices held by a walk in RunFrame stay valid. Zero
            // flags keep FindFlags from stopping at the null.
            components_[c->slot_] = nullptr;
            componentFlags_[c->slot_] = 0;
            componentsHoled_ = true;
        }
    }
}

void Engine::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    // Callbacks may destroy more objects; keep going until the queue stays empty.
    while (!destroyQueue_.empty()) {
        // Both lists keep their room from frame to frame.
        std::vector<GameObject*> batch = std::move(destroyBatch_);
        // A moved-from vector has unspecified contents, so it is cleared before the swap.
        batch.clear();
        batch.swap(destroyQueue_);
        // The whole batch gets its callbacks before any unlinking or freeing, so these can still
        // reach the other objects of the batch.
        for (GameObject* o : batch) DestroyNow(o);
        for (GameObject* o : batch) {
            if (Transform* p = o->transform.parent_) {
                // A parent that is itself destroyed needs no unlinking; only a surviving one would
                // keep a dangling child pointer.
                if (!p->gameObject->destroyed_) {
                    auto& sib = p->children_;
                    sib.erase(std::remove(sib.begin(), sib.end(), &o->transform), sib.end());
                }
            }
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
        batch.clear();
        destroyBatch_ = std::move(batch);
    }
    std::erase(pendingActivation_, nullptr);
    CompactLists();
}

void Engine::CompactLists() {
    // Lists being walked by the frame keep their shape; the frame compacts them at its end.
    if (iterating_ > 0) return;
    // Slides survivors down in creation order and moves their flags along. With A, null, B the
    // slot of B goes from 2 to 1 and both lists shrink to two entries.
    if (componentsHoled_) {
        componentsHoled_ = false;
        size_t kept = 0;
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c) continue;
            c->slot_ = kept;
            components_[kept] = c;
            componentFlags_[kept] = componentFlags_[i];
            ++kept;
        }
        components_.resize(kept);
        componentFlags_.resize(kept);
    }
    CompactRoutines();
    std::erase_if(invokes_, [](const InvokeRecord& r) { return r.cancelled; });
}

Engine::BuildScope::BuildScope() { ++Engine::Get().buildDepth_; }
Engine::BuildScope::~BuildScope() {
    Engine& e = Engine::Get();
    // Only the outermost scope reaches zero, so nested Instantiate calls leave the waking to the
    // outer builder.
    if (--e.buildDepth_ == 0) e.FinishBuild();
}

void Engine::FinishBuild() {
    std::vector<Component*> pending;
    // Taken out of the member first, because an Awake may instantiate and so fill and drain
    // pendingActivation_ while this loop runs.
    pending.swap(pendingActivation_);
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        // A builder or an earlier Awake may have destroyed or deactivated the object since the
        // component was queued.
        if (!c || c->destroyed_ || !c->gameObject->activeInHierarchy()) continue;
        ActivateComponent(c);
    }
}

// Backend, systems and input filters stay registered. Routine ids keep counting too, so an id from
// before the reset cannot match a later routine.
void Engine::Reset() {
    for (auto& o : objects_) o->destroyed_ = true;
    std::vector<GameObject*> all;
    // Walks a copy, because callbacks in DestroyNow may create objects and reallocate objects_.
    for (auto& o : objects_) all.push_back(o.get());
    for (GameObject* o : all) DestroyNow(o);
    for (auto& r : routines_)
        if (r.root && !r.running) r.root.destroy();
    routines_.clear();
    invokes_.clear();
    objects_.clear();
    components_.clear();
    componentFlags_.clear();
    componentsHoled_ = false;
    pendingActivation_.clear();
    destroyQueue_.clear();
    sceneName_.clear();
    pendingScene_.clear();
    quit_ = false;
    Time::timeScale_ = 1;
}

GameObject* Instantiate(const Template& tmpl, Vec3 position, Transform* parent) {
    // Closes after the position is set, so Awake already sees the object in its place. Inside
    // another scope, waking waits for that one.
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create(tmpl.name(), parent);
    tmpl.Build(*root);
    if (parent)
        root->transform.SetPosition(position);
    else
        root->transform.localPosition = position;
    return root;
}

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    Engine::BuildScope scope;
    GameObject* root = GameObject::Create(tmpl.name(), parent);
    tmpl.Build(*root);
    return root;
}

// ---- routines -----------------------------------------------------------------------------------

namespace {
// Free lists of coroutine frames by size class (64-byte steps up to 4 KiB). Main thread only.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 64;
struct FreeFrame {
    // The link lives in the unused frame itself, so the lists need no memory of their own.
    FreeFrame* next;
};
FreeFrame* g_freeFrames[kFrameClasses] = {};
std::size_t g_framesMade[kFrameClasses] = {};
std::vector<void*> g_frameSlabs;  // kept for the life of the process; frames go back to the lists
// Rounds up: 64 bytes give class 1, 65 give class 2. Classes up to 63 are pooled, so frames above
// 4032 bytes go to the heap.
std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

// An empty list gets a slab as large as everything made for that size so far (at least 16
// frames): a burst of routines (poison on a crowd) reaches the heap a few times, then never.
void RefillFrames(std::size_t c) {
    // Successive slabs for one class hold 16, 16, 32, then 64 frames, doubling the total each time
    // after the first.
    const std::size_t count = std::max<std::size_t>(16, g_framesMade[c]);
    const std::size_t bytes = c * kFrameStep;
    auto* slab = static_cast<unsigned char*>(::operator new(count * bytes));
    g_frameSlabs.push_back(slab);
    g_framesMade[c] += count;
    // Pushed from last to first, so frames are handed out in address order.
    for (std::size_t i = count; i-- > 0;) {
        auto* f = reinterpret_cast<FreeFrame*>(slab + i * bytes);
        f->next = g_freeFrames[c];
        g_freeFrames[c] = f;
    }
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    if (!g_freeFrames[c]) RefillFrames(c);
    FreeFrame* f = g_freeFrames[c];
    g_freeFrames[c] = f->next;
    return f;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // Must compute the same class as operator new did, or the frame would join a list of another
    // size.
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_freeFrames[c];
    g_freeFrames[c] = f;
}

// An exception escaping a routine ends the process; it reaches neither the owner nor the frame
// loop.
void Routine::promise_type::unhandled_exception() {
    Log::Debug("routine failed with an exception");
    std::terminate();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineWait& w = h.promise().wait;
    w = std::move(wait);
    // End-of-frame waits are stamped with the phase counter instead of the frame number. A wait
    // begun in Update at phase 7 resumes when RunFrame raises it to 8; one begun during that phase
    // is stamped 8 and waits for 9.
    w.frame = (w.kind == RoutineWait::Kind::EndOfFrame) ? Engine::Get().endOfFramePhases_ : Time::frameCount();
}

detail::WaitAwaiter WaitSeconds(float s) { return {RoutineWait::Of(RoutineWait::Kind::GameSeconds, s)}; }
detail::WaitAwaiter WaitRealSeconds(float s) { return {RoutineWait::Of(RoutineWait::Kind::RealSeconds, s)}; }
detail::WaitAwaiter NextFrame() { return {RoutineWait::Of(RoutineWait::Kind::NextFrame)}; }
detail::WaitAwaiter EndOfFrame() { return {RoutineWait::Of(RoutineWait::Kind::EndOfFrame)}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    RoutineWait w = RoutineWait::Of(RoutineWait::Kind::Until);
    w.predicate = std::move(pred);
    return {std::move(w)};
}

// Returns 0 when nothing was started; real ids begin at 1. The body has already run to its first
// wait, or to its end, when the caller gets the id.
RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner->gameObject || !owner->gameObject->activeInHierarchy() || owner->destroyed_) {
        Log::Debug("routine not started: its object is inactive");
        return 0;
    }
    owner->startedRoutine_ = true;
    RoutineRecord rec;
    rec.id = nextRoutineId_++;
    rec.owner = owner;
    rec.root = routine.Release();
    routines_.push_back(rec);
    const RoutineId id = rec.id;
    // Index, not reference: the body may start more routines and grow the list.
    const size_t index = routines_.size() - 1;
    Resume(routines_[index]);
    return id;
}

// Resumes the innermost child, since that is the coroutine actually suspended. The record is
// looked up by id afterwards because recRef may dangle once the body has started another routine.
bool Engine::Resume(RoutineRecord& recRef) {
    const RoutineId id = recRef.id;
    Routine::Handle leaf = recRef.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    recRef.running = true;
    leaf.promise().wait = {};
    leaf.resume();
    // The list may have grown; find the record again.
    for (auto& r : routines_) {
        if (r.id != id) continue;
        r.running = false;
        // A routine stopped from within its own body was only flagged, as a coroutine may be
        // destroyed only while suspended; here it has suspended and can go.
        if (r.cancelled || r.root.promise().done) {
            r.root.destroy();
            r.root = {};
            r.cancelled = true;
        }
        return true;
    }
    return false;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id != id || r.cancelled) continue;
        r.cancelled = true;
        // A running routine is left for Resume to destroy. Clearing root keeps Reset from
        // destroying the frame a second time.
        if (!r.running && r.root) {
            r.root.destroy();
            r.root = {};
        }
    }
}

void Engine::StopRoutinesOf(Component* owner) {
    // Objects going to sleep ask this of every component; most never ran a routine.
    if (!owner->startedRoutine_) return;
    for (auto& r : routines_) {
        if (r.owner != owner || r.cancelled) continue;
        r.cancelled = true;
        if (!r.running && r.root) {
            r.root.destroy();
            r.root = {};
        }
    }
}

int Engine::CountRoutinesOf(const Component* owner) const {
    int n = 0;
    if (!owner->startedRoutine_) return n;
    // Finished routines are left out too, because Resume marks them cancelled.
    for (auto& r : routines_)
        if (r.owner == owner && !r.cancelled) ++n;
    return n;
}

void Engine::CompactRoutines() {
    if (iterating_ > 0) return;
    // A cancelled record that is still running stays, since Resume has yet to find it by id.
    std::erase_if(routines_, [](const RoutineRecord& r) { return r.cancelled && !r.running; });
}

void Engine::StepRoutines(bool endOfFrame) {
    const uint64_t frame = Time::frameCount();
    // Routines started during the walk lie beyond count and wait for the next step. The second
    // bound covers a list that shrinks meanwhile.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (routines_[i].cancelled || routines_[i].running) continue;
        Routine::Handle leaf = routines_[i].root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        RoutineWait& w = leaf.promise().wait;
        bool ready = false;
        using K = RoutineWait::Kind;
        if (endOfFrame) {
            // Other kinds of wait are ignored in this phase, so timed waits count down only once a
            // frame.
            ready = w.kind == K::EndOfFrame && endOfFramePhases_ > w.frame;
        } else {
            switch (w.kind) {
                case K::GameSeconds:
                case K::RealSeconds:
                    // The frame in which the wait began does not count. At 0.05 s a frame, a 0.1 s
                    // wait begun in frame 10 ends in frame 12; a wait of 0 can end in the same
                    // frame.
                    if (frame > w.frame)
                        w.remaining -= (w.kind == K::GameSeconds) ? Time::deltaTime() : Time::unscaledDeltaTime();
                    ready = w.remaining <= kWaitEpsilon;
                    break;
                case K::NextFrame: ready = frame > w.frame; break;
                case K::Until: ready = frame > w.frame && (!w.predicate || w.predicate()); break;
                case K::None: ready = true; break;
                default: break;
            }
        }
        if (ready) Resume(routines_[i]);
    }
}

// ---- invocations --------------------------------------------------------------------------------

void Engine::StepInvokes() {
    const uint64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        if (frame > invokes_[i].startFrame) invokes_[i].remaining -= dt;
        if (invokes_[i].remaining > kWaitEpsilon) continue;
        // A one-shot is cancelled before its call, so IsInvoking no longer counts it there. A
        // repeat adds its period to the remainder, keeping the rhythm: with period 0.25 and frames
        // of 0.1 it fires at -0.05 and continues from 0.20. It fires at most once a frame, and a
        // period of 0 pushes the next call 1e9 seconds away.
        if (invokes_[i].every < 0)
            invokes_[i].cancelled = true;
        else
            invokes_[i].remaining += invokes_[i].every > 0 ? invokes_[i].every : 1e9;
        // Copies: the call may add invocations and move the vector.
        Component* const owner = invokes_[i].owner;
        const Component::InvokeKey key = invokes_[i].key;
        invokes_[i].call(owner, key);
    }
}

// A null key matches every invocation of the owner. Records are only flagged, because StepInvokes
// may be walking the list.
void Engine::CancelInvokesOf(Component* owner, const Component::InvokeKey* key) {
    for (auto& r : invokes_)
        if (r.owner == owner && (!key || r.key == *key)) r.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, const Component::InvokeKey* key) const {
    for (auto& r : invokes_)
        if (!r.cancelled && r.owner == owner && (!key || r.key == *key)) return true;
    return false;
}

// ---- scenes -------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { SceneTable()[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) { return SceneTable().count(name) > 0; }

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Debug("no scene named " + name);
        return;
    }
    pendingScene_ = name;
}

// Does not check the name: an unregistered one still unloads the current scene and leaves no new
// objects, while an empty one does nothing.
void Engine::LoadSceneImmediately(const std::string& name) {
    pendingScene_ = name;
    ProcessSceneLoad();
}

void Engine::ProcessSceneLoad() {
    if (pendingScene_.empty()) return;
    // Taken and cleared before any callback runs, so a LoadScene made during the swap is kept for
    // the next call.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    // Deactivate first, so every OnDisable runs while the rest of the scene still exists.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform.parent_ && !o->persistent_) roots.push_back(o.get());
    // Only roots are switched off and marked, as both steps carry down to the children. A
    // persistent object below a non-persistent root therefore goes with it.
    for (GameObject* r : roots)
        if (r->activeInHierarchy()) r->PropagateActivation(false);
    for (GameObject* r : roots) MarkDestroyed(r);
    FlushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloaded();
    Time::timeScale_ = 1;
    // Set before the builder runs, so the builder and the Awake calls read the new name.
    sceneName_ = name;
    auto it = SceneTable().find(name);
    if (it != SceneTable().end()) {
        // Closes before OnSceneLoaded, so systems find the new scene's active components awake and
        // enabled.
        BuildScope scope;
        it->second();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneLoaded();
}

// ---- the frame ----------------------------------------------------------------------------------

bool Engine::RunFrame() {
    InputFrame in;
    // A quit request does not cut the frame short; it only makes the return value false.
    if (backend_ && !backend_->PollInput(in)) quit_ = true;
    if (!backend_ || !backend_->inputFiltered())
        for (size_t i = 0; i < filters_.size(); ++i) filters_[i].filter->FilterInput(in);
    Input::SetFrame(in);

    double real = backend_ ? backend_->RealDeltaSeconds() : 1.0 / 60.0;
    // A stall of 0.5 s counts as 0.1 s and a negative reading as 0. Unscaled time is clamped as
    // well.
    real = std::clamp(real, 0.0, kMaxFrameSeconds);
    Time::unscaledDeltaTime_ = static_cast<float>(real);
    Time::deltaTime_ = static_cast<float>(real) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += real;
    ++Time::frameCount_;

    // From here to the matching decrement, CompactLists and CompactRoutines return early, so
    // indices stay valid through every callback.
    ++iterating_;
    // Start: components that are active and have not started (new ones started here too). The
    // flags are looked up afresh after each call, which may add components or wake others.
    for (size_t i = FindFlags(componentFlags_.data(), 0, components_.size(), kLive | kStarted, kLive);
         i < components_.size();
         i = FindFlags(componentFlags_.data(), i + 1, components_.size(), kLive | kStarted, kLive)) {
        Component* c = components_[i];
        // Skipped without kStarted, so the component is looked at again in the next frame.
        if (!c->isActiveAndEnabled()) continue;
        componentFlags_[i] |= kStarted;
        c->Start();
    }
    // Components added during Update lie beyond this bound and get their Start in the next frame.
    const size_t updating = components_.size();
    constexpr uint8_t kUpdates = kLive | kStarted;
    for (size_t i = FindFlags(componentFlags_.data(), 0, updating, kUpdates | kNoUpdate, kUpdates); i < updating;
         i = FindFlags(componentFlags_.data(), i + 1, updating, kUpdates | kNoUpdate, kUpdates))
        components_[i]->Update(Time::deltaTime_);
    StepRoutines(false);
    StepInvokes();
    // Index loops: a system may register another one during its step.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysics();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnBeforeRender();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    // Raised before the step, so waits stamped earlier in this frame become due and those begun
    // during the step do not.
    ++endOfFramePhases_;
    inEndOfFrame_ = true;
    StepRoutines(true);
    inEndOfFrame_ = false;
    --iterating_;
    if (backend_) backend_->Present();
    // Runs after iterating_ has dropped, so the lists can be compacted, and before the scene swap,
    // so objects destroyed this frame are gone by then.
    FlushDestroyed();
    ProcessSceneLoad();
    // FlushDestroyed returns early when nothing was destroyed, so finished routines and spent
    // invocations are cleared out here.
    CompactLists();
    return !quit_;
}

}  // namespace lb
