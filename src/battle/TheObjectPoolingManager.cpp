#include "battle/TheObjectPoolingManager.h"

namespace lb {

void TheObjectPoolingManager::Awake() {
    if (!Instance) Instance = this;
    iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
    for (PoolingObject& pool : LIST_POOLING_OBECJT) pool.Init();
}

void TheObjectPoolingManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

PoolingObject* TheObjectPoolingManager::GetObjectPooling(POOLING_OBJECT _objectPooling) {
    for (PoolingObject& pool : LIST_POOLING_OBECJT)
        if (pool.ePoollingObject == _objectPooling) return &pool;
    return nullptr;
}

}  // namespace lb
