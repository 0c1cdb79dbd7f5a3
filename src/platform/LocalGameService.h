#pragma once
// The desktop's game service: a local profile that signs in, and leaderboards kept in one file
// in the data folder, each holding the best score of every profile that reported to it. The
// leaderboard screen is put up by the presenter the content layer installs.
//
// The profile's name is the settings key "Profile", else the desktop user's name. The settings
// key "LocalGameService" set to "signinfail" makes the sign-in fail, to play the signed-out path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameService.h"

namespace lb {

struct LeaderboardEntry {
    std::string name;
    int64_t score = 0;
    std::string date;  // "YYYY-MM-DD" of the best score
};

class LocalGameService : public GameService {
public:
    static constexpr const char* kFileName = "leaderboard.json";

    // Shows one board: its id, its entries best first, and the signed-in profile (empty: none).
    using Presenter = std::function<void(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries,
                                         const std::string& profile)>;

    // `file`: the leaderboard file (normally kFileName in the data folder). `defaultBoard`: the
    // board shown when the screen is opened without an id.
    LocalGameService(std::string file, std::string defaultBoard);
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;
    // Drops its undelivered callbacks and leaves PlatformServices.
    ~LocalGameService() override;

    void SetPresenter(Presenter p) { presenter_ = std::move(p); }
    bool signInFails = false;  // set from the settings, or by tests
    const std::string& profile() const { return profile_; }
    // The board's entries, best first (ties: the earlier date first, then by name).
    std::vector<LeaderboardEntry> Entries(const std::string& leaderboardId) const;

    // The profile name from the settings or the desktop user.
    static std::string DesktopProfileName();

    void SignIn(std::function<void(bool ok)> done) override;
    bool signedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool ok)> done) override;
    void ShowLeaderboard(const std::string& leaderboardId = {}) override;

private:
    struct Board {
        std::string id;
        std::vector<LeaderboardEntry> entries;
    };
    void Load();
    bool Save() const;
    Board& BoardOf(const std::string& id);

    std::string file_;
    std::string defaultBoard_;
    std::string profile_;
    bool signedIn_ = false;
    std::vector<Board> boards_;
    Presenter presenter_;
};

}  // namespace lb
