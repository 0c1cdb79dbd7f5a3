#pragma once
// The battle's defense line: one pool of points per equipped defense, used up in registry
// order by every attack that lands. Owned by the soldier, built when the soldier starts.
#include <string>
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class GameObject;

class DefenseSystems {
public:
    struct UnitDefense {
        DEFENSE _defense = DEFENSE::home;
        float fDefenseValue = 0;           // points left in this unit
        GameObject* objDefense = nullptr;  // none for the starting defense (it is in the scene)
    };

    int iTotalDefenseUnit = 0;
    std::vector<UnitDefense> LIST_DEFENSE;  // registry order
    int iIndexOfFireOfHome = 1;             // next fire stage to show; 4 = all shown
    float fTotalDefense = 0;                // points at battle start
    float fCurrentDefense = 0;

    // Builds the line from the equipped defenses of TheWeaponManager.
    void Init();
    // Handler of OnZombieAttack: the soldier's line takes the damage.
    void HandleZombieAttack(float _damage);
    void Reduce(float _damage);
    // Sum of the units' points; also stored in fCurrentDefense.
    float GetCurrentDefense();
    float GetFactorDefense() const;
    UnitDefense* GetDefense(DEFENSE _defense);

private:
    void ShowHpBar() const;
    void ShowFires();
};

}  // namespace lb
