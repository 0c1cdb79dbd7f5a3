#pragma once
// The sandbox store's purchase dialog and the local leaderboard popup: wooden popups on the
// service overlay canvas, above every screen and popup.
#include <functional>
#include <string>
#include <vector>

#include "platform/LocalGameService.h"
#include "platform/SandboxStore.h"

namespace lb {

inline constexpr const char* kStoreDialogName = "SandboxStoreDialog";
inline constexpr const char* kLeaderboardPopupName = "LeaderboardPopup";
inline constexpr size_t kLeaderboardRows = 7;

// Names the pack and its price and says that no money is taken; BUY answers true, CANCEL false.
void ShowStoreDialog(const SandboxProduct& product, std::function<void(bool confirmed)> answer);
// The board, best first, the signed-in profile's row marked; CLOSE takes it away.
void ShowLeaderboardPopup(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries,
                          const std::string& profile);
// The title a board is shown under.
std::string LeaderboardTitle(const std::string& leaderboardId);

}  // namespace lb
