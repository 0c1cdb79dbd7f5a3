/*
 * Looks up upgrade definitions by key and adds up the stars of the equipped ones. Living instances
 * are tracked in creation order so that the static Instance, which IsActive relies on, can pass to
 * another when its holder goes.
 */
#include "progress/TheUpgradeManager.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace lb {

void TheUpgradeManager::Awake() {
    live_.push_back(this);
    if (!Instance) Instance = this;
    GameObject::DontDestroyOnLoad(gameObject);
}

void TheUpgradeManager::OnDestroy() {
    // Leaves the list before a successor is picked; otherwise front() could hand back the instance
    // being destroyed.
    std::erase(live_, this);
    if (Instance == this) Instance = live_.empty() ? nullptr : live_.front();
}

UpgradeData* TheUpgradeManager::GetUpgrade(KIND_OF_UPGRADE _upgrade) const {
    for (const auto& u : LIST_UPGRADE_IN_GAME)
        if (u->DATA().eUpgrade == _upgrade) return u.get();
    return nullptr;
}

int TheUpgradeManager::GetTotalStarEquied() const {
    int total = 0;
    for (const auto& u : LIST_UPGRADE_IN_GAME)
        if (u->bEQUIPED()) total += u->iStar;
    return total;
}

bool TheUpgradeManager::IsActive(KIND_OF_UPGRADE _upgrade) {
    const UpgradeData* u = Instance ? Instance->GetUpgrade(_upgrade) : nullptr;
    return u && u->bEQUIPED();
}

void TheUpgradeManager::Init() {
    // TheDataManager runs this again whenever it replaces the record, after the weapon manager's
    // Init.
    for (const auto& u : LIST_UPGRADE_IN_GAME) u->Init();
}

}  // namespace lb
