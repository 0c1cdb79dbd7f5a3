#pragma once
// Hit points of one spawn: body, hat and shield layers. Damage takes the shield first, then the
// hat, then the body; a layer used up sheds its item.
namespace lb {

class GameObject;
class Zombie;

class ZombieHealth {
public:
    // All zero without a zombie. Built after the spawn's equipment is set.
    explicit ZombieHealth(Zombie* _zombie);

    Zombie* ZOMBIE = nullptr;
    float iHP = 0;                // body points left
    float iItemHat_Hp = 0;        // 0: no hat
    float iItemShield_Hp = 0;     // 0: no shield
    float iOriginalHp = 0;        // all layers at spawn
    float iCurrentTotalHeath = 0; // all layers now
    float fDamage = 0;            // one attack of this zombie
    GameObject* _textBlood = nullptr;

    void ReduceHp(float _value);
    float GetDamage() const { return fDamage; }
    float GetFactorOfHp();
};

}  // namespace lb
