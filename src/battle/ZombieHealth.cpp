/*
 * Splits a spawn's hit points into layers and spends them hit by hit. The constructor derives the
 * layers from the zombie's data and equipment, ReduceHp passes what one layer cannot absorb on to
 * the next, and both update the zombie's bar, which shows the share of the starting total that is
 * left.
 */
#include "battle/ZombieHealth.h"

#include "battle/ItemsSystem.h"
#include "battle/TextValue.h"
#include "battle/TheLevel.h"
#include "battle/TheObjectPoolingManager.h"
#include "battle/Zombie.h"
#include "platform/GameObject.h"
#include "progress/ZombieData.h"

namespace lb {

ZombieHealth::ZombieHealth(Zombie* _zombie) {
    if (!_zombie) return;
    ZOMBIE = _zombie;
    fDamage = ZOMBIE->DATA->GetDamage();
    const int wave = TheLevel::Instance ? TheLevel::Instance->iCurrentWave : 0;
    iHP = static_cast<float>(ZOMBIE->DATA->GetHp(TheLevel::CurrentLevelNumber(), wave));
    const ItemsSystem* items = ZOMBIE->ITEM_SYSTEM.get();
    // Extra layers are a share of the body, cut to whole points: a body of 105 with hat and shield
    // gets 31 and 52, 188 in all.
    if (items && items->eHat != HAT_OF_ZOMBIE::NO_HAT) iItemHat_Hp = static_cast<float>(static_cast<int>(iHP * 0.3f));
    if (items && items->eShield != SHIELD_OF_ZOMBIE::NO_SHIELD)
        iItemShield_Hp = static_cast<float>(static_cast<int>(iHP * 0.5f));
    if (items && items->eWeapon != WEAPON_OF_ZOMBIE::NO_WEAPON) fDamage *= 1.5f;
    iOriginalHp = iCurrentTotalHeath = iItemHat_Hp + iHP + iItemShield_Hp;
    ZOMBIE->ShowHpBar(1);
}

void ZombieHealth::ReduceHp(float _value) {
    if (!ZOMBIE) return;
    // The number shows the whole hit, before any layer absorbs it; with no text object only the
    // number is left out.
    if ((_textBlood = TheObjectPoolingManager::Take(POOLING_OBJECT::text_blood))) {
        if (auto* text = _textBlood->GetComponent<TextValue>()) text->SetValue(static_cast<int>(_value));
        _textBlood->transform.SetPosition(Vec3{ZOMBIE->CenterPos(), 0});
        _textBlood->SetActive(true);
    }
    float damage = _value;
    // Shield first, then the hat, then the body.
    if (iItemShield_Hp > 0) {
        // A hit equal to the layer takes the else branch, so the item drops and 0 damage goes on.
        // With shield 50 and hat 30, a hit of 60 leaves the hat 20.
        if (iItemShield_Hp > damage) {
            iItemShield_Hp -= damage;
            damage = 0;
        } else {
            damage -= iItemShield_Hp;
            iItemShield_Hp = 0;
            if (ZOMBIE->ITEM_SYSTEM) ZOMBIE->ITEM_SYSTEM->RemoveShield();
        }
    }
    if (iItemHat_Hp > 0) {
        if (iItemHat_Hp > damage) {
            iItemHat_Hp -= damage;
            damage = 0;
        } else {
            damage -= iItemHat_Hp;
            iItemHat_Hp = 0;
            if (ZOMBIE->ITEM_SYSTEM) ZOMBIE->ITEM_SYSTEM->RemoveHat();
        }
    }
    if (damage >= iHP) {
        iHP = 0;
        ZOMBIE->SetStatus(ZOMBIE_STATUS::die);
    } else {
        iHP -= damage;
    }
    iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
    ZOMBIE->ShowHpBar(iOriginalHp > 0 ? iCurrentTotalHeath / iOriginalHp : 0);
}

float ZombieHealth::GetFactorOfHp() {
    iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
    return iOriginalHp > 0 ? iCurrentTotalHeath / iOriginalHp : 0;
}

}  // namespace lb
