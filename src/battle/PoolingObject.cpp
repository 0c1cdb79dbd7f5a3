/*
 * Hands out reusable copies of one template. No record of loans is kept: a copy counts as taken
 * once its caller activates it.
 */
#include "battle/PoolingObject.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace lb {

GameObject* PoolingObject::NewCopy() const {
    if (!objPrefab) return nullptr;
    GameObject* copy = Instantiate(*objPrefab, Vec3{kParkedX, kParkedY, 0});
    copy->transform.localRotation = 0;
    copy->SetActive(false);
    return copy;
}

void PoolingObject::Init() {
    iTotalObject = static_cast<int>(LIST_POOL.size());
    iGrowth = 0;
    for (int i = 0; i < iTotalObject; ++i) LIST_POOL[static_cast<size_t>(i)] = NewCopy();
}

// Two calls with no activation in between return the same copy. Destroyed entries are skipped, yet
// keep their slot.
GameObject* PoolingObject::GetObject() {
    for (int i = 0; i < iTotalObject; ++i) {
        GameObject* o = LIST_POOL[static_cast<size_t>(i)];
        if (o && !o->destroyed() && !o->activeInHierarchy()) return o;
    }
    GameObject* copy = NewCopy();
    if (!copy) return nullptr;
    LIST_POOL.push_back(copy);
    ++iTotalObject;
    ++iGrowth;
    return copy;
}

}  // namespace lb
