/*
 * Decides what stays in memory by comparing each resident's visit stamp with a counter, so raising
 * the counter at unload outdates the old scene's stamps at one stroke. Record turns a note into a
 * stamp, the persistent flag or a hold count; Kept reads these three, and OnSceneLoaded and Drop
 * release what fails it. A resident's own reading_ flag and its place in the reading_ list
 * describe one state and have to agree.
 */
#include "platform/SceneAssets.h"

#include <algorithm>
#include <cstring>

#include "platform/Log.h"
#include "platform/Time.h"

namespace lb {

namespace {
bool IsKind(const Resident& r, const char* kind) { return std::strcmp(r.category(), kind) == 0; }
// Holds that have had a scope opened, without ownership. Leave goes through them to remove a
// departing resident, so a hold must take itself out before it dies.
std::vector<SceneAssets::Hold*>& LiveHolds() {
    static std::vector<SceneAssets::Hold*> holds;
    return holds;
}
}  // namespace

// ---- scopes -------------------------------------------------------------------------------------

SceneAssets::PersistentScope::PersistentScope() { ++SceneAssets::Get().persistentDepth_; }
SceneAssets::PersistentScope::~PersistentScope() { --SceneAssets::Get().persistentDepth_; }

SceneAssets::Hold::~Hold() {
    std::erase(LiveHolds(), this);
    std::vector<Resident*> held = std::move(held_);
    // Each hold counted a resident once, so one Drop each gives the count back. What the scene,
    // the long-lived set or another hold still keeps stays loaded.
    for (Resident* r : held) SceneAssets::Get().Drop(*r);
}

// Goes on past a resident that is still reading, so the ready ones load in the meantime. An empty
// hold returns true.
bool SceneAssets::Hold::TryLoad() {
    bool all = true;
    for (Resident* r : held_) {
        if (r->loaded()) continue;
        if (!r->ReadingDone()) {
            all = false;
            continue;
        }
        r->Load();
        r->reading_ = false;
        std::erase(SceneAssets::Get().reading_, r);
    }
    return all;
}

// The outer hold is remembered before it is replaced, so nested scopes must close in reverse
// order.
SceneAssets::Hold::Scope::Scope(Hold& hold) : previous_(SceneAssets::Get().hold_) {
    if (std::find(LiveHolds().begin(), LiveHolds().end(), &hold) == LiveHolds().end()) LiveHolds().push_back(&hold);
    SceneAssets::Get().hold_ = &hold;
}
SceneAssets::Hold::Scope::~Scope() { SceneAssets::Get().hold_ = previous_; }

// ---- the system ---------------------------------------------------------------------------------

SceneAssets& SceneAssets::Get() {
    // Never destroyed: residents owned by other statics may still leave at exit.
    static SceneAssets* system = new SceneAssets();
    return *system;
}

SceneAssets::SceneAssets() { Engine::Get().AddSystem(this); }
SceneAssets::~SceneAssets() = default;

void SceneAssets::Enroll(Resident& r) { residents_.push_back(&r); }

// The lists hold plain pointers, so a departing resident has to be removed from each of them.
void SceneAssets::Leave(Resident& r) {
    std::erase(residents_, &r);
    std::erase(reading_, &r);
    for (auto& [scene, list] : remembered_) std::erase(list, &r);
    for (Hold* h : LiveHolds()) std::erase(h->held_, &r);
}

void SceneAssets::Record(Resident& r, bool drawn) {
    const bool scoped = persistentDepth_ > 0 || hold_;
    // Inside a scope it is the long-lived set's or the hold's, not the scene's; and drawing what
    // a hold keeps (an advert's picture) does not make it the scene's either.
    if (!scoped && !(drawn && r.holds_ > 0)) r.visit_ = visit_;
    if (persistentDepth_ > 0) r.persistent_ = true;
    // Only notes made outside scopes are remembered under the scene's name.
    if (r.remembersScenes() && !scoped) {
        std::vector<Resident*>& list = remembered_[Engine::Get().sceneName()];
        if (std::find(list.begin(), list.end(), &r) == list.end()) list.push_back(&r);
    }
    // The search keeps holds_ at one per hold: three notes in the same hold still count once,
    // matching the single Drop in its destructor.
    if (hold_ && std::find(hold_->held_.begin(), hold_->held_.end(), &r) == hold_->held_.end()) {
        hold_->held_.push_back(&r);
        ++r.holds_;
    }
    // While a scene is being built, reading waits until what it does not keep has gone.
    if (!building_ && !r.loaded()) StartReading(r);
}

void SceneAssets::StartReading(Resident& r) {
    // Guards against a second entry in reading_ when a resident is noted again while its reading
    // runs.
    if (r.reading_) return;
    r.reading_ = true;
    reading_.push_back(&r);
    r.StartReading();
}

void SceneAssets::LoadNow(Resident& r) {
    // With firstFrame_ at 101, a load in frame 101 is on time and one in frame 102 is late.
    const bool late = !building_ && Time::frameCount() > firstFrame_;
    r.Load();
    r.reading_ = false;
    std::erase(reading_, &r);
    if (!late) return;
    IsKind(r, "sound") ? ++lateSounds_ : ++lateTextures_;
    Log::Debug(std::string("late load of ") + r.category() + " " + r.label() + " in scene " + Engine::Get().sceneName());
}

void SceneAssets::Drop(Resident& r) {
    // Lowered first, so that Kept judges by the holds that remain.
    if (r.holds_ > 0) --r.holds_;
    if (Kept(r) || !r.releasable()) return;
    if (r.reading_) {
        r.CancelReading();
        r.reading_ = false;
        std::erase(reading_, &r);
    }
    if (r.loaded()) r.Release();
}

bool SceneAssets::Kept(const Resident& r) const { return r.visit_ == visit_ || r.persistent_ || r.holds_ > 0; }

// With visit_ going from 4 to 5, residents stamped 4 lose the scene's protection, but they stay
// loaded until OnSceneLoaded, when the new scene's notes are known.
void SceneAssets::OnSceneUnloaded() {
    ++visit_;
    building_ = true;
}

void SceneAssets::OnSceneLoaded() {
    // Stamped before the release below, or remembered residents would be thrown out and loaded
    // again at once.
    if (auto it = remembered_.find(Engine::Get().sceneName()); it != remembered_.end())
        for (Resident* r : it->second) r->visit_ = visit_;
    building_ = false;
    // A build that ends in frame 100 makes 101 the first frame.
    firstFrame_ = Time::frameCount() + 1;
    for (Resident* r : residents_) {
        if (Kept(*r) || !r->releasable()) continue;
        if (r->reading_) {
            r->CancelReading();
            r->reading_ = false;
        }
        if (r->loaded()) r->Release();
    }
    // The loop above only cleared flags; this pass removes the cancelled entries from the list.
    std::erase_if(reading_, [](const Resident* r) { return !r->reading_; });
    // What the scene remembers, at once: it has nothing to read ahead (sounds decode here).
    if (auto it = remembered_.find(Engine::Get().sceneName()); it != remembered_.end())
        for (Resident* r : it->second)
            if (!r->loaded()) r->Load();
    // Then the reading of the scene's own; what lives for the run follows after its first frame.
    for (Resident* r : residents_)
        if (r->visit_ == visit_ && !r->loaded()) StartReading(*r);
}

void SceneAssets::OnBeforeRender() {
    const uint64_t frame = Time::frameCount();
    if (frame < firstFrame_) return;
    if (frame == firstFrame_) {
        // The scene's own, read in turn as they are taken; what lives for the run comes after.
        for (Resident* r : residents_)
            if (r->visit_ == visit_ && !r->persistent_ && !r->loaded()) {
                r->Load();
                r->reading_ = false;
            }
        std::erase_if(reading_, [](const Resident* r) { return !r->reading_; });
        return;
    }
    // Runs once per scene. Residents already being read are passed over by StartReading.
    if (frame == firstFrame_ + 1)
        for (Resident* r : residents_)
            if (Kept(*r) && !r->loaded()) StartReading(*r);
    for (auto it = reading_.begin(); it != reading_.end(); ++it) {
        Resident* r = *it;
        // A slow reading does not block those behind it: the first finished one in the list is
        // taken.
        if (!r->ReadingDone()) continue;
        // This invalidates the iterator, which is fine only because the function returns before
        // the loop goes on.
        reading_.erase(it);
        r->reading_ = false;
        if (!r->loaded()) r->Load();
        return;  // one a frame
    }
}

std::vector<std::string> SceneAssets::loadedLabels(const char* kind) const {
    std::vector<std::string> labels;
    for (const Resident* r : residents_)
        if (r->loaded() && IsKind(*r, kind)) labels.push_back(r->label());
    std::sort(labels.begin(), labels.end());
    return labels;
}

size_t SceneAssets::loadedBytes(const char* kind) const {
    size_t sum = 0;
    for (const Resident* r : residents_)
        if (r->loaded() && IsKind(*r, kind)) sum += r->bytes();
    return sum;
}

// Only "sound" is told apart; any other kind gives the texture count, just as LoadNow counts.
int SceneAssets::lateLoads(const char* kind) const {
    return std::strcmp(kind, "sound") == 0 ? lateSounds_ : lateTextures_;
}

}  // namespace lb
