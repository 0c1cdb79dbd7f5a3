#pragma once
// The platform's game service: the local player's sign-in and leaderboards. Result callbacks run
// on the main thread, in a later frame than the call.
#include <cstdint>
#include <functional>
#include <string>

namespace lb {

class GameService {
public:
    virtual ~GameService() = default;

    // Signs the local player in; `done` gets whether it worked. signedIn() holds the answer after.
    virtual void SignIn(std::function<void(bool ok)> done) = 0;
    virtual bool signedIn() const = 0;
    // Submits a score; a service that is signed out answers false.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool ok)> done) = 0;
    // Opens the service's leaderboard screen (empty id: all of the game's leaderboards).
    virtual void ShowLeaderboard(const std::string& leaderboardId = {}) = 0;
};

}  // namespace lb
