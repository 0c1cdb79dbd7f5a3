/*
 * Links a component to its object and hands its timed work to the engine. Routines and delayed
 * calls are kept by the engine under this component's pointer, which is how they are later
 * stopped, counted or cancelled. The state queries here allow for a component that has no object
 * yet.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lb {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject ? &gameObject->transform : nullptr; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject && gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object, or while the engine is building, only the flag changes and no
    // activation call is made.
    if (!gameObject || !gameObject->activeInHierarchy() || Engine::Get().building()) return;
    if (value)
        Engine::Get().ActivateComponent(this);
    else
        Engine::Get().DeactivateComponent(this);
}

// An override replaces this body, so reaching it tells the engine that the component has no update
// of its own; an override that called it would be marked as well.
void Component::Update(float) { Engine::Get().MarkNoUpdate(this); }

RoutineId Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(this); }
int Component::runningRoutines() const { return Engine::Get().CountRoutinesOf(this); }

void Component::AddInvoke(const InvokeKey& key, InvokeThunk call, float delay, float every) {
    Engine::InvokeRecord r;
    r.owner = this;
    r.key = key;
    r.call = call;
    r.remaining = delay;
    r.every = every;
    r.startFrame = Time::frameCount();
    Engine::Get().invokes_.push_back(r);
}
void Component::CancelInvokeKey(const InvokeKey& key) { Engine::Get().CancelInvokesOf(this, &key); }
void Component::CancelInvoke() { Engine::Get().CancelInvokesOf(this, nullptr); }
bool Component::IsInvokingKey(const InvokeKey& key) const { return Engine::Get().IsInvoking(this, &key); }
bool Component::IsInvoking() const { return Engine::Get().IsInvoking(this, nullptr); }

}  // namespace lb
