#pragma once
// The calls the title, level-selection, pause, victory and game-over screens make into the
// services: interstitial adverts, the leaderboard and the share sheet. Each goes to the
// service's manager (TheAdsManager, GameServicesManager, ShareManager) and is skipped while that
// manager does not exist. A hook, when set, takes the call instead (tests count the calls).
// (The tutorial gate and the rewarded videos are in ServiceHooks.h.)
#include <functional>

namespace lb {

class ScreenServices {
public:
    static inline std::function<void()> showFullAdsHook;
    static inline std::function<void()> showFullAdsOneTimeInGameHook;
    static inline std::function<void()> showLeaderboardHook;
    static inline std::function<void(int _score)> submitLeaderboardScoreHook;
    static inline std::function<void()> nativeShareHook;

    static void ShowFullAds();
    static void ShowFullAdsOneTimeInGame();
    static void ShowLeaderboard();
    static void SubmitLeaderboardScore(int _score);
    static void NativeShare();

    // Forgets every hook (tests).
    static void Clear() {
        showFullAdsHook = nullptr;
        showFullAdsOneTimeInGameHook = nullptr;
        showLeaderboardHook = nullptr;
        submitLeaderboardScoreHook = nullptr;
        nativeShareHook = nullptr;
    }

    ScreenServices() = delete;
};

}  // namespace lb
