/*
 * Answers sign-ins and score reports from flags and delivers the results through MainThreadQueue.
 */
#include "platform/headless/ScriptedGameService.h"

#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"

namespace lb {

ScriptedGameService::~ScriptedGameService() {
    MainThreadQueue::Get().Cancel(this);
    if (PlatformServices::gameService() == this) PlatformServices::SetGameService(nullptr);
}

void ScriptedGameService::SignIn(std::function<void(bool ok)> done) {
    ++signIns;
    MainThreadQueue::Get().Post(this, [this, done = std::move(done)] {
        // Reads the flag on delivery, so signedIn() stays unchanged until then. ReportScore
        // instead decides at the call, so a report made right after SignIn, before its answer
        // arrives, fails for a player not yet signed in.
        signedIn_ = signInSucceeds;
        if (done) done(signedIn_);
    });
}

void ScriptedGameService::ReportScore(const std::string& leaderboardId, int64_t score,
                                      std::function<void(bool ok)> done) {
    // A signed-out player's score never reaches the service.
    const bool ok = signedIn_ && reportSucceeds;
    MainThreadQueue::Get().Post(this, [this, ok, leaderboardId, score, done = std::move(done)] {
        if (ok) scores.push_back({leaderboardId, score});
        if (done) done(ok);
    });
}

}  // namespace lb
