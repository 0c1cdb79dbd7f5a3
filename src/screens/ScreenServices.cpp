/*
 * Each method chooses its target when it is called: the hook if one is set, otherwise the
 * manager's instance, otherwise nothing. The hooks are static and so shared by every screen; one
 * that is set stays in force until it is replaced or Clear runs.
 */
#include "screens/ScreenServices.h"

#include "services/GameServicesManager.h"
#include "services/ShareManager.h"
#include "services/TheAdsManager.h"

namespace lb {

void ScreenServices::ShowFullAds() {
    if (showFullAdsHook)
        showFullAdsHook();
    else if (TheAdsManager::Instance)
        TheAdsManager::Instance->ShowFullAds();
}

void ScreenServices::ShowFullAdsOneTimeInGame() {
    if (showFullAdsOneTimeInGameHook)
        showFullAdsOneTimeInGameHook();
    else if (TheAdsManager::Instance)
        TheAdsManager::Instance->ShowFullAdsOneTimeInGame();
}

void ScreenServices::ShowLeaderboard() {
    if (showLeaderboardHook)
        showLeaderboardHook();
    else if (GameServicesManager::Instance)
        GameServicesManager::Instance->showLeaderboard();
}

void ScreenServices::SubmitLeaderboardScore(int _score) {
    // The hook takes the place of the manager, so a score goes to one of them and not to both.
    if (submitLeaderboardScoreHook)
        submitLeaderboardScoreHook(_score);
    else if (GameServicesManager::Instance)
        GameServicesManager::Instance->submitLeaderboardScore(_score);
}

void ScreenServices::NativeShare() {
    if (nativeShareHook)
        nativeShareHook();
    else if (ShareManager::Instance)
        ShareManager::Instance->NativeShare();
}

}  // namespace lb
