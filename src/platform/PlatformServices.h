#pragma once
// Where the game finds the installed platform services. Any of them may be missing (nullptr): the
// caller then skips what it wanted to do. The registry does not own them; whoever installs one
// keeps it alive and removes it before it goes.
#include "platform/AdNetwork.h"
#include "platform/GameService.h"
#include "platform/ShareSheet.h"
#include "platform/StoreService.h"

namespace lb {

enum class AdNetworkSlot { A, B };

class PlatformServices {
public:
    static AdNetwork* adNetwork(AdNetworkSlot slot) { return slot == AdNetworkSlot::A ? adA_ : adB_; }
    static void SetAdNetwork(AdNetworkSlot slot, AdNetwork* n) { (slot == AdNetworkSlot::A ? adA_ : adB_) = n; }
    static StoreService* store() { return store_; }
    static void SetStore(StoreService* s) { store_ = s; }
    static GameService* gameService() { return game_; }
    static void SetGameService(GameService* g) { game_ = g; }
    static ShareSheet* shareSheet() { return share_; }
    static void SetShareSheet(ShareSheet* s) { share_ = s; }

    // Forgets every service (tests, shutdown).
    static void Clear() {
        adA_ = adB_ = nullptr;
        store_ = nullptr;
        game_ = nullptr;
        share_ = nullptr;
    }

private:
    static inline AdNetwork* adA_ = nullptr;
    static inline AdNetwork* adB_ = nullptr;
    static inline StoreService* store_ = nullptr;
    static inline GameService* game_ = nullptr;
    static inline ShareSheet* share_ = nullptr;
};

}  // namespace lb
