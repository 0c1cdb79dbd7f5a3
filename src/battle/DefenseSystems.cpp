/*
 * Holds the points that stand between the zombies and defeat. Init builds one unit per equipped
 * defense and records the starting total. Each attack then reaches Reduce, which drains the units
 * in list order, stores the new sum, ends the game at zero and refreshes the health bar and the
 * fires. Both displays depend on the ratio of current to starting points, so the sum has to be
 * updated before they run.
 */
#include "battle/DefenseSystems.h"

#include <algorithm>
#include <string>

#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "progress/DefenseData.h"
#include "progress/TheWeaponManager.h"

namespace lb {

void DefenseSystems::Init() {
    LIST_DEFENSE.clear();
    iIndexOfFireOfHome = 1;
    if (TheWeaponManager* wm = TheWeaponManager::Instance) {
        for (const auto& def : wm->LIST_DEFENSE) {
            const DeData* data = def ? def->DATA() : nullptr;
            if (!data || !data->bEquiped) continue;
            UnitDefense unit;
            unit._defense = data->eDefense;
            // The points come from the defense's current level and are copied, so draining a unit
            // leaves the registry's data alone.
            unit.fDefenseValue = static_cast<float>(def->GetDefense(data->eLevel));
            // The starting defense is drawn by the battle scene itself.
            if (!data->bDefault) {
                if (const Template* tmpl = Resources::LoadTemplate(def->bjPrefab)) unit.objDefense = Instantiate(*tmpl);
            }
            LIST_DEFENSE.push_back(unit);
        }
    }
    iTotalDefenseUnit = static_cast<int>(LIST_DEFENSE.size());
    // This call also sets fCurrentDefense, which the bar text below reads.
    fTotalDefense = GetCurrentDefense();
    if (MainCode_Gameplay* gp = MainCode_Gameplay::Instance)
        gp->ShowHpBar(1.0f, std::to_string(static_cast<int>(fCurrentDefense)) + "/" +
                                std::to_string(static_cast<int>(fTotalDefense)));
}

void DefenseSystems::HandleZombieAttack(float _damage) {
    // The bus calls whoever subscribed; the damage always goes to the soldier's own line.
    if (Soldier* s = Soldier::Instance)
        s->DEFENSE_MANAGER.Reduce(_damage);
    else
        Reduce(_damage);
}

void DefenseSystems::Reduce(float _damage) {
    // With units of 50 and 100 points, a hit of 70 empties the first, carries 20 over and leaves
    // the second at 80.
    float d = _damage;
    for (UnitDefense& unit : LIST_DEFENSE) {
        if (d <= 0) break;
        if (unit.fDefenseValue <= 0) continue;
        if (unit.fDefenseValue >= d) {
            unit.fDefenseValue -= d;
            d = 0;
        } else {
            d -= unit.fDefenseValue;
            unit.fDefenseValue = 0;
        }
    }
    fCurrentDefense = GetCurrentDefense();
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    // A line without units sums to zero, so its first call to Reduce ends the game whatever the
    // damage.
    if (fCurrentDefense <= 0) {
        fCurrentDefense = 0;
        if (gp) gp->SetGameStartus(MainCode_Gameplay::GAME_STATUS::gameover);
    }
    ShowHpBar();
    ShowFires();
}

float DefenseSystems::GetCurrentDefense() {
    float sum = 0;
    for (int i = 0; i < static_cast<int>(LIST_DEFENSE.size()); ++i) sum += LIST_DEFENSE[static_cast<size_t>(i)].fDefenseValue;
    fCurrentDefense = sum;
    return sum;
}

float DefenseSystems::GetFactorDefense() const {
    // A line with no points at all has nothing left to scale the victory by.
    return fTotalDefense > 0 ? fCurrentDefense / fTotalDefense : 0.0f;
}

DefenseSystems::UnitDefense* DefenseSystems::GetDefense(DEFENSE _defense) {
    const int n = std::min(iTotalDefenseUnit, static_cast<int>(LIST_DEFENSE.size()));
    // The pointer leads into LIST_DEFENSE, so it is good only until Init rebuilds the list.
    for (int i = 0; i < n; ++i)
        if (LIST_DEFENSE[static_cast<size_t>(i)]._defense == _defense) return &LIST_DEFENSE[static_cast<size_t>(i)];
    return nullptr;
}

void DefenseSystems::ShowHpBar() const {
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    if (!gp) return;
    // Both numbers are cut to whole points: 12.9 left reads as 12, while the bar itself uses the
    // exact ratio.
    gp->ShowHpBar(GetFactorDefense(), std::to_string(static_cast<int>(fCurrentDefense)) + "/" +
                                          std::to_string(static_cast<int>(fTotalDefense)));
}

void DefenseSystems::ShowFires() {
    const float f = GetFactorDefense();
    TheObjectPoolingManager* pools = TheObjectPoolingManager::Instance;
    auto show = [pools](int stage) {
        if (!pools) return;
        const Template* tmpl = stage == 1   ? pools->preabFireOfHome_level1
                               : stage == 2 ? pools->preabFireOfHome_level2
                                            : pools->preabFireOfHome_level3;
        // A missing template or pool manager shows nothing, yet the stage still counts as shown.
        if (tmpl) Instantiate(*tmpl);
    };
    // The checks run in sequence and each unlocks the next, so one hit from 0.7 down to 0.25
    // starts all three fires. The index only moves forward here, so each stage appears once per
    // Init.
    if (f < 0.6f && iIndexOfFireOfHome == 1) {
        show(1);
        iIndexOfFireOfHome = 2;
    }
    if (f < 0.4f && iIndexOfFireOfHome == 2) {
        show(2);
        iIndexOfFireOfHome = 3;
    }
    if (f < 0.3f && iIndexOfFireOfHome == 3) {
        show(3);
        iIndexOfFireOfHome = 4;
    }
}

}  // namespace lb
