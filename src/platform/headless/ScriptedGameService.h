#pragma once
// A headless game service for tests: sign-in and score answers are set by the test; scores and
// leaderboard views are recorded; results arrive through the main-thread queue next frame.
#include <string>
#include <vector>

#include "platform/GameService.h"

namespace lb {

class ScriptedGameService : public GameService {
public:
    ScriptedGameService() = default;
    ScriptedGameService(const ScriptedGameService&) = delete;
    ScriptedGameService& operator=(const ScriptedGameService&) = delete;
    // Drops its undelivered callbacks and leaves PlatformServices.
    ~ScriptedGameService() override;

    // ---- script -------------------------------------------------------------------------------
    bool signInSucceeds = true;
    bool reportSucceeds = true;

    // ---- record -------------------------------------------------------------------------------
    struct Score {
        std::string leaderboard;
        int64_t score;
    };
    std::vector<Score> scores;  // accepted reports
    std::vector<std::string> leaderboardsShown;
    int signIns = 0;

    void SignIn(std::function<void(bool ok)> done) override;
    bool signedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool ok)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override { leaderboardsShown.push_back(leaderboardId); }

private:
    bool signedIn_ = false;
};

}  // namespace lb
