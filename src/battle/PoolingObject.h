#pragma once
// One pool of the battle: copies of one template, free while inactive. Filled when the pooling
// manager is created, grown by one copy whenever every copy is in use; never shrinks.
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class GameObject;
class Template;

class PoolingObject {
public:
    static constexpr float kParkedX = 100.0f, kParkedY = 100.0f;  // where idle copies wait

    POOLING_OBJECT ePoollingObject = POOLING_OBJECT::bullet;
    const Template* objPrefab = nullptr;
    // Its authored length is the first size; Init replaces every entry by a fresh copy.
    std::vector<GameObject*> LIST_POOL;
    int iTotalObject = 0;
    int iGrowth = 0;  // copies added after Init (should stay 0 in a well-sized battle)

    // Creates the authored number of copies, parked and inactive.
    void Init();
    // The first inactive copy (still inactive: place it, then activate it); a new copy when
    // every one is in use.
    GameObject* GetObject();

private:
    GameObject* NewCopy() const;
};

}  // namespace lb
