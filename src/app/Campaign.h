#pragma once
// One whole campaign from a fresh record, played by the reference player on the game's own
// screens and battles: the levels in order on each difficulty, the bot fighting, the player
// shopping and replaying as ReferencePlayer says, and every battle written down. Besides the
// campaign it measures, without keeping what they change: level 1 on easy with the shotgun
// alone, and every tenth level on each difficulty with the loadout of its first easy attempt.
#include <functional>
#include <map>
#include <vector>

#include "app/CampaignHands.h"
#include "app/CampaignRecord.h"
#include "app/ReferencePlayer.h"

namespace lb {

class Definitions;
class GunData;
class HeadlessBackend;

class Campaign {
public:
    static constexpr int kMaxAttempts = 12;         // battles at one level before it counts as stuck
    static constexpr int kMaxReplaysInARow = 6;     // before it tries the next level anyway
    static constexpr int kProbeEvery = 10;          // levels between two loadout probes

    struct Options {
        uint64_t seed = 1;
        int levels = 0;  // 0: every level of the game
        std::vector<DIFFICUFT> difficulties{DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare};
        int probes = 3;  // battles per difficulty of each probe; 0: none
        std::function<void(const CampaignRecord::Battle&)> onBattle;  // after each battle
    };

    // `backend` is the engine's; the engine has booted the start scene's managers.
    Campaign(const Definitions& _defs, HeadlessBackend& _backend, Options _options);

    CampaignRecord Run();

private:
    void Prepare();
    void PlayLevel(int _level, DIFFICUFT _difficulty);
    // With the armory of the level open: shops, fights, and comes back to level selection.
    CampaignRecord::Battle Play(int _level, DIFFICUFT _difficulty, CampaignRecord::Kind _kind);
    // The battle from its start until it is decided, the bot playing; `start` opens it.
    void Fight(CampaignRecord::Battle& _battle, const std::function<void()>& _start);
    // Battles of `level` on `difficulties` with the record as it is now, taken back afterwards;
    // from and back to level selection.
    void Probe(int _level, const std::string& _what, const std::vector<DIFFICUFT>& _difficulties);
    void SwitchOnUpgrades();
    void Settle();
    static std::vector<CampaignRecord::Item> Loadout();
    static std::vector<CampaignRecord::Item> Defenses();

    const Definitions& defs_;
    HeadlessBackend& backend_;
    Options options_;
    CampaignHands hands_;
    ReferencePlayer player_;
    CampaignRecord record_;
};

}  // namespace lb
