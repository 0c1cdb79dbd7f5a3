#pragma once
// The four service managers as the first scene creates them: adverts, purchases, game services
// and sharing, each on its own persistent root object, wired with the current game info.
namespace lb {

class GameObject;

inline constexpr const char* kAdsManagerObject = "TheAdsManager";
inline constexpr const char* kPurchaseManagerObject = "InAppPurchaseManager";
inline constexpr const char* kGameServicesObject = "GameServicesManager";
inline constexpr const char* kShareManagerObject = "ShareManager";

// The leaderboard of levels won.
inline constexpr const char* kLeaderboardAndroid = "lastbarricade.levels";
inline constexpr const char* kLeaderboardiOS = "lastbarricade.levels.ios";

GameObject* BuildTheAdsManager();
GameObject* BuildInAppPurchaseManager();
GameObject* BuildGameServicesManager();
GameObject* BuildShareManager();

// Registers the four with the persistent-manager boot (RegisterPersistentManager), so every
// scene builder creates them once. Call from RegisterScenes.
void RegisterServiceManagers();

}  // namespace lb
