#pragma once
// A named scene object: a transform, an active flag and components.
// Objects are created in the current scene (or as persistent objects that survive scene loads) and
// destroyed at the end of the frame in which Destroy was asked for.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace lb {

class GameObject {
public:
    // Creates an object at the root of the current scene (or under `parent`). It starts active; a
    // builder that wants an inactive template calls SetActive(false) before adding components.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Ends the object (and its children) at the end of this frame.
    static void Destroy(GameObject* obj);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    // First object of the current scene or the persistent set with this name, active or not.
    static GameObject* Find(std::string_view name);

    std::string name;
    std::string tag;
    Transform transform{this};

    // ---- activation ---------------------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool persistent() const;
    bool destroyed() const { return destroyed_; }

    // ---- components ---------------------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform.children())
            if (auto* t = ch->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform.children())
            ch->gameObject->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ~GameObject();

private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string n) : name(std::move(n)) {}
    void Attach(std::unique_ptr<Component> c);
    // Runs Awake/OnEnable or OnDisable on this object and its descendants after a change of
    // their active-in-hierarchy state.
    void PropagateActivation(bool nowActive);

    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;  // meaningful on roots
    bool building_ = false;    // inside a template builder: callbacks wait until it finishes
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lb
