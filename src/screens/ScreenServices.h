#pragma once
// The calls the title, level-selection, pause, victory and game-over screens make into services
// that may not exist in a run: interstitial adverts, the leaderboard and the share sheet. The
// service installs its hook when it exists; an empty hook means the service is missing and the
// caller skips the step. (The tutorial gate and the rewarded videos are in ServiceHooks.h.)
#include <functional>

namespace lb {

class ScreenServices {
public:
    static inline std::function<void()> ShowFullAds;               // an interstitial
    static inline std::function<void()> ShowFullAdsOneTimeInGame;  // the once-per-run one
    static inline std::function<void()> showLeaderboard;
    static inline std::function<void(int _score)> submitLeaderboardScore;
    static inline std::function<void()> NativeShare;

    static void Call(const std::function<void()>& _hook) {
        if (_hook) _hook();
    }
    // Forgets every hook (tests).
    static void Clear() {
        ShowFullAds = nullptr;
        ShowFullAdsOneTimeInGame = nullptr;
        showLeaderboard = nullptr;
        submitLeaderboardScore = nullptr;
        NativeShare = nullptr;
    }

    ScreenServices() = delete;
};

}  // namespace lb
