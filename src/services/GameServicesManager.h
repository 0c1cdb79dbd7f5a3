#pragma once
// Signs the player in to the platform's game service (PlatformServices) once per run, submits
// the number of each level won to the leaderboard and opens the leaderboard screen.
#include <memory>
#include <string>

#include "platform/Component.h"

namespace lb {

class GameServicesManager : public Component {
public:
    static inline GameServicesManager* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    std::string leaderboardAndroid;
    std::string leaderboardiOS;

    // ---- state ---------------------------------------------------------------------------------
    std::string leaderboardid;  // the board in use, copied from leaderboardAndroid at start

    // Reports the score when signed in; signed out, nothing happens.
    void submitLeaderboardScore(int score);
    void showLeaderboard();
    void scoreCallBack(bool flag);
    void unlockAchievement(int score);

protected:
    // When created: the first one becomes Instance and survives scene loads; a later one
    // destroys its own object.
    void Awake() override;
    // Before the first frame: picks the board and signs in (no retry).
    void Start() override;
    void OnDestroy() override;

private:
    bool kept_ = false;  // this is the instance, not a duplicate on its way out
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
};

}  // namespace lb
