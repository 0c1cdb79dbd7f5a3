/*
 * Creates the objects that carry the advert, purchase, game service and sharing managers and fills
 * in their settings. RegisterServiceManagers builds nothing itself: it hands the boot one builder
 * per object name, to be run later. The share manager's link comes from the game definitions, so
 * those should be loaded by the time its builder runs.
 */
#include "content/services/ServiceManagers.h"

#include <memory>

#include "content/Boot.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/Definitions.h"
#include "services/GameServicesManager.h"
#include "services/InAppPurchaseManager.h"
#include "services/ShareManager.h"
#include "services/TheAdsManager.h"

namespace lb {

namespace {

// The android record, as the data manager chooses it.
const InfoGame* AndroidInfo() {
    // The record belongs to the definitions, not to the caller, so read what is needed at once and
    // do not keep the pointer.
    const std::shared_ptr<Definitions> defs = GameDefinitions();
    if (!defs) return nullptr;
    // Empty entries are skipped, and the first Android record wins if there are several.
    for (const auto& info : defs->LIST_INFO_GAME)
        if (info && info->ePlatform == PLATFROM::android) return info.get();
    return nullptr;
}

}  // namespace

GameObject* BuildTheAdsManager() {
    GameObject* obj = GameObject::Create(kAdsManagerObject);
    auto* ads = obj->AddComponent<TheAdsManager>();
    ads->bShowNetAAds = true;
    ads->bShowNetBAds = true;
    ads->bTestAdsNetA = false;
    return obj;
}

GameObject* BuildInAppPurchaseManager() {
    GameObject* obj = GameObject::Create(kPurchaseManagerObject);
    obj->AddComponent<InAppPurchaseManager>();
    return obj;
}

GameObject* BuildGameServicesManager() {
    GameObject* obj = GameObject::Create(kGameServicesObject);
    auto* gs = obj->AddComponent<GameServicesManager>();
    gs->leaderboardAndroid = kLeaderboardAndroid;
    gs->leaderboardiOS = kLeaderboardiOS;
    return obj;
}

GameObject* BuildShareManager() {
    Engine::BuildScope scope;
    GameObject* obj = GameObject::Create(kShareManagerObject);
    // Fields first: the manager copies the link when it wakes, after this builder.
    auto* share = obj->AddComponent<ShareManager>();
    // With no definitions or no Android record the link keeps the component's own default.
    if (const InfoGame* info = AndroidInfo()) share->appUrl = info->strLinkLike;
    return obj;
}

void RegisterServiceManagers() {
    // The names given here are the ones the builders give their objects, so both use the same
    // constants.
    RegisterPersistentManager(kAdsManagerObject, [] { BuildTheAdsManager(); });
    RegisterPersistentManager(kPurchaseManagerObject, [] { BuildInAppPurchaseManager(); });
    RegisterPersistentManager(kGameServicesObject, [] { BuildGameServicesManager(); });
    RegisterPersistentManager(kShareManagerObject, [] { BuildShareManager(); });
}

}  // namespace lb
