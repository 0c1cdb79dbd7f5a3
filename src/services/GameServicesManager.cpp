/*
 * Passes sign-in, score and leaderboard requests on to the platform's game service. Awake decides
 * which instance is kept, and Start signs in for that one only; without an installed service the
 * requests do nothing beyond logging.
 */
#include "services/GameServicesManager.h"

#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/SingleInstance.h"

namespace lb {

void GameServicesManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
}

void GameServicesManager::Start() {
    if (!kept_) return;
    leaderboardid = leaderboardAndroid;
    GameService* service = PlatformServices::gameService();
    if (!service) {
        Log::Debug("GAME SERVICE: none installed");
        return;
    }
    // The callback holds its own share of alive_, so an answer that arrives after this component
    // is destroyed still reads a valid flag and stays silent.
    service->SignIn([alive = alive_](bool ok) {
        if (*alive) Log::Debug(ok ? "Login Sucess" : "Login failed");
    });
}

void GameServicesManager::OnDestroy() {
    *alive_ = false;
    // A duplicate being destroyed must not clear the pointer to the kept instance.
    if (Instance == this) Instance = nullptr;
}

void GameServicesManager::submitLeaderboardScore(int score) {
    GameService* service = PlatformServices::gameService();
    // A score sent while signed out is dropped, not queued for later.
    if (!service || !service->signedIn()) return;
    service->ReportScore(leaderboardid, score, [alive = alive_](bool ok) {
        if (*alive) Log::Debug(ok ? "Update Score Success" : "Update Score Fail");
    });
}

void GameServicesManager::showLeaderboard() {
    if (GameService* service = PlatformServices::gameService()) service->ShowLeaderboard(leaderboardid);
    Log::Debug("showing leaderboard");
}

void GameServicesManager::scoreCallBack(bool flag) { Log::Debug(flag ? "score submitted" : "score submitting failed"); }

void GameServicesManager::unlockAchievement(int /*score*/) {}

}  // namespace lb
