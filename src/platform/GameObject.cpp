/*
 * Keeps a scene object's active state and its components' callbacks in step, while Engine creates
 * objects, is told which to destroy and runs the activation. SetActive and Attach both lead there:
 * at once in normal play, or through Engine's pending list while a build scope is open.
 * Persistence is kept on the root, so a whole tree shares one answer.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

namespace lb {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().NewObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* obj) {
    if (obj && !obj->destroyed_) Engine::Get().MarkDestroyed(obj);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (obj) obj->transform.root()->gameObject->persistent_ = true;
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : Engine::Get().objects())
        if (!o->destroyed_ && o->name == name) return o.get();
    return nullptr;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->parent())
        if (!t->gameObject->activeSelf_) return false;
    return true;
}

bool GameObject::persistent() const {
    return const_cast<Transform&>(transform).root()->gameObject->persistent_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Compared over the whole parent chain, not by the own flag: under an inactive parent the flag
    // changes but no callback runs, and the parent's later activation picks it up.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before the component is registered or activated, so code run from there can
    // already reach its object.
    c->gameObject = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Engine& e = Engine::Get();
    e.RegisterComponent(raw);
    if (e.building())
        e.pendingActivation_.push_back(raw);
    else if (activeInHierarchy())
        e.ActivateComponent(raw);
}

void GameObject::PropagateActivation(bool nowActive) {
    Engine& e = Engine::Get();
    if (e.building() && nowActive) {
        // The build scope's end activates whatever is still active by then.
        for (auto& c : components_) e.pendingActivation_.push_back(c.get());
        // A child switched off by its own flag stays inactive whatever its parents do, so its
        // whole branch is skipped.
        for (Transform* ch : transform.children())
            if (ch->gameObject->activeSelf_) ch->gameObject->PropagateActivation(true);
        return;
    }
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The raw pointer is taken first because a callback that adds a component may move the
        // vector's storage, though not the component itself.
        Component* c = components_[i].get();
        if (nowActive)
            e.ActivateComponent(c);
        else
            e.DeactivateComponent(c);
    }
    for (size_t i = 0; i < transform.children().size(); ++i) {
        GameObject* child = transform.children()[i]->gameObject;
        if (child->activeSelf_) child->PropagateActivation(nowActive);
    }
}

}  // namespace lb
