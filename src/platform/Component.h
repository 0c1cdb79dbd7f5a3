#pragma once
// Base of every behaviour attached to a GameObject.
//
// Callbacks, in the order the engine makes them:
//   Awake      once, when the object is first active in the hierarchy (at instantiation for an
//              active template). Other components of the same object may not be awake yet.
//   OnEnable   on every activation (after Awake the first time). Subscribe to events here.
//   Start      once, just before the component's first Update.
//   Update     every frame while active and enabled, with the scaled frame time. Never read the
//              wall clock here: use the dt given or lb::Time, so that pausing stops everything.
//   OnDisable  on every deactivation, also before a scene unloads or the object is destroyed.
//              Unsubscribe here. Routines of the object are already stopped.
//   OnDestroy  once, when the object is destroyed (end of frame) or its scene unloads.
//   OnTriggerEnter2D  when one of the object's trigger colliders begins to overlap another.
// Components update in creation order.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace lb {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject = nullptr;  // set by GameObject::AddComponent
    Transform* transform() const;

    // A disabled component gets no Update; its object's activation still drives OnEnable/OnDisable
    // only while it is enabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Active in hierarchy and enabled.
    bool isActiveAndEnabled() const;

    // ---- routines --------------------------------------------------------------------------
    // Runs the body at once up to its first wait; the rest runs at frame boundaries.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int runningRoutines() const;

    // ---- invocations (game time) -------------------------------------------------------------
    // Cancelled only by CancelInvoke or when the object is destroyed; they keep running while
    // the object is inactive.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        AddInvoke(KeyOf(method), &CallMethod<T>, delay, -1);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float first, float every) {
        AddInvoke(KeyOf(method), &CallMethod<T>, first, every);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) { CancelInvokeKey(KeyOf(method)); }
    void CancelInvoke();  // every invocation of this component
    template <class T>
    bool IsInvoking(void (T::*method)()) const { return IsInvokingKey(KeyOf(method)); }
    bool IsInvoking() const;

protected:
    // ---- callbacks (see the table at the top) --------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default does nothing and marks the component as one the frame need not call again,
    // so an override must not call it.
    virtual void Update(float dt);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A trigger collider of this object began to overlap `other` (physics step, after invocations).
    virtual void OnTriggerEnter2D(class Collider2D* /*other*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Physics2D;  // delivers OnTriggerEnter2D
    // The bytes of the member-function pointer: compares methods and, with CallMethod, calls one
    // without a heap-allocated closure (invocations run every frame in a battle).
    using InvokeKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using InvokeThunk = void (*)(Component*, const InvokeKey&);
    template <class M>
    static InvokeKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(InvokeKey));
        InvokeKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class T>
    static void CallMethod(Component* self, const InvokeKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.data(), sizeof(method));
        (static_cast<T*>(self)->*method)();
    }
    void AddInvoke(const InvokeKey& key, InvokeThunk call, float delay, float every);
    void CancelInvokeKey(const InvokeKey& key);
    bool IsInvokingKey(const InvokeKey& key) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    bool startedRoutine_ = false;  // ever: one that never did has nothing to stop
    uint64_t order_ = 0;          // creation order, for Update
    size_t slot_ = 0;             // its place in the engine's component list
};

}  // namespace lb
