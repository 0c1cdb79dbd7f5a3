#pragma once
// Managers and popups that must exist once publish themselves from Awake. A scene that is
// opened again builds its copy again; that later copy has to go without touching the first.
#include "platform/GameObject.h"

namespace lb {

// For Awake: the first copy becomes `instance`; a later one destroys its own object (at the
// end of the frame) and leaves `instance` as it is. True for the copy that is kept, so the
// caller carries on with its set-up only then.
template <class T>
bool KeepFirstInstance(T*& instance, T* self) {
    if (instance && instance != self) {
        GameObject::Destroy(self->gameObject);
        return false;
    }
    instance = self;
    return true;
}

// The same for a manager that lives for the whole run: the kept copy survives scene loads.
template <class T>
bool KeepFirstInstanceForRun(T*& instance, T* self) {
    if (!KeepFirstInstance(instance, self)) return false;
    GameObject::DontDestroyOnLoad(self->gameObject);
    return true;
}

}  // namespace lb
