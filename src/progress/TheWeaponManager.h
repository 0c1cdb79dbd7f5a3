#pragma once
// Registry of every weapon, defense and support definition, and the list of equipped weapons
// taken into battle. Lives for the whole run; the first instance is kept.
#include <memory>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"

namespace lb {

class TheWeaponManager : public Component {
public:
    static inline TheWeaponManager* Instance = nullptr;

    std::vector<std::shared_ptr<GunData>> LIST_WEAPON;       // authored order
    std::vector<GunData*> LIST_EQUIPED_WEAPON;               // the battle's loadout, in order
    std::vector<std::shared_ptr<DefenseData>> LIST_DEFENSE;  // registry order of the line
    std::vector<std::shared_ptr<SupportData>> LIST_SUPPORT;

    // The first definition whose live record has this key (an unbound one is matched by its
    // starting key); nullptr when there is none.
    GunData* GetWeapon(WEAPON _weapon) const;
    DefenseData* GetDefense(DEFENSE _defense) const;
    SupportData* GetSupport(SUPPORT _support) const;

    // Binds weapons, then defenses, then supports to the player record of TheDataManager,
    // rebuilding the equipped list in LIST_WEAPON order, and saves the record once.
    void Init();

    // The armory's equip and unequip: the flag of the weapon's record and its place in
    // LIST_EQUIPED_WEAPON (appended at the end; never listed twice).
    bool IsEquiped(const GunData* _gun) const;
    void AddToEquipedList(GunData* _gun);
    void RemoveFromEquipedList(GunData* _gun);

protected:
    // When created: the first instance publishes itself and survives scene loads; a later one
    // destroys its own object.
    void Awake() override;
    // When its object goes: forgets the published instance.
    void OnDestroy() override;
};

}  // namespace lb
