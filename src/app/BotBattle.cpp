/*
 * Fights one battle by putting a bot-driven BattleDriver in front of the headless backend and
 * running engine frames until the driver sees a decision or the frame limit is reached. The
 * outcome is then read from the game's singletons and the driver, while the watcher's shot counts
 * give the main weapon.
 */
#include "app/BotBattle.h"

#include <algorithm>

#include "app/BattleDriver.h"
#include "battle/DefenseSystems.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/GunData.h"

namespace lb {

BotBattle::Result BotBattle::Fight(HeadlessBackend& backend, const std::function<void()>& start) {
    BotBattle watch;
    BattleDriver driver(&backend, true);
    driver.UseBot();
    Engine::Get().SetBackend(&driver);
    TheEventManager::OnWeaponShot.Add(&watch, &BotBattle::HandleWeaponShot);
    // Whatever happens, the engine keeps no pointer to this frame's driver or watcher.
    struct Restore {
        HeadlessBackend& backend;
        BotBattle& watch;
        // The guard is declared after the driver and the watcher, so it is destroyed first, while
        // both still exist.
        ~Restore() {
            TheEventManager::OnWeaponShot.Remove(&watch, &BotBattle::HandleWeaponShot);
            Engine::Get().SetBackend(&backend);
        }
    } restore{backend, watch};

    start();
    driver.BattleStarted();
    // The limit of 108000 frames is 30 minutes at the driver's fixed 60 frames a second.
    while (!driver.decided() && driver.battleFrame() < kMaxFrames) {
        Engine::Get().RunFrame();
        driver.CheckDecision();
    }
    Result r;
    r.decided = driver.decided();
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    r.won = gp && gp->bWon;
    if (const Soldier* s = Soldier::Instance; s && s->DEFENSE_MANAGER.fTotalDefense > 0)
        r.line = std::max(0.0f, s->DEFENSE_MANAGER.fCurrentDefense / s->DEFENSE_MANAGER.fTotalDefense);
    r.frames = driver.battleFrame() + 1;
    r.killed = driver.killed();
    // Starting below zero lets a gun with no damage still be named.
    int most = -1;
    for (const auto& [gun, shots] : watch.shots_) {
        r.shots[std::string(EnumName(gun->ORIGINAL_DATA.eWeapon))] = shots;
        // Counts shots fired, not hits: 40 shots of 25 damage make 1000.
        const int damage = shots * gun->GetDamage(gun->DATA()->eLevel);
        if (damage > most) {
            most = damage;
            r.main = std::string(EnumName(gun->ORIGINAL_DATA.eWeapon));
            r.mainLevel = static_cast<int>(gun->DATA()->eLevel) + 1;
        }
    }
    return r;
}

void BotBattle::HandleWeaponShot(GunData* gun) {
    if (gun) ++shots_[gun];
}

}  // namespace lb
