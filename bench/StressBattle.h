#pragma once
// The crowded battle the benchmarks share: a fresh game in a temporary data folder with the
// battle content registered, then level 1 with its waves held back and 300 live zombies of mixed
// kinds (walkers, flyers, a boss) that nothing kills, a held touch firing the minigun and a
// support landing every second. Walkers that reach the line go back to the right, so the crowd
// stays at 300 for as long as it runs.
#include <filesystem>
#include <memory>
#include <vector>

#include "app/BattleDriver.h"
#include "app/StressBattle.h"
#include "platform/headless/HeadlessBackend.h"

namespace lb {
class Definitions;
class ThePlayerData;
class Zombie;
}  // namespace lb

namespace lb::bench {

class BattleWorld {
public:
    // `backend` runs the engine (a headless one, or one that draws).
    BattleWorld(const char* name, HeadlessBackend& backend);
    ~BattleWorld();
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    ThePlayerData& Record();
    // The shotgun and the minigun (plenty of rounds), a strong line, plenty of supports.
    void StrongLoadout();
    void StartBattle(int level);

    HeadlessBackend& backend;
    std::filesystem::path root;
    std::shared_ptr<Definitions> defs;
};

// The app's crowded battle (the one `--bench` plays) on a bench world: the crowd's input is fed
// by a battle driver in front of the world's backend, as in the game.
class StressBattle {
public:
    // Builds the crowd and plays `warmUpFrames` so pools and lists reach their size.
    StressBattle(const char* name, HeadlessBackend& backend, int warmUpFrames = lb::StressBattle::kWarmUpFrames);
    ~StressBattle();
    StressBattle(const StressBattle&) = delete;
    StressBattle& operator=(const StressBattle&) = delete;
    // One frame of play.
    void Step();
    int aliveZombies() const;
    BattleWorld& world() { return world_; }

private:
    BattleWorld world_;
    lb::StressBattle crowd_;
    BattleDriver driver_;
};

}  // namespace lb::bench
