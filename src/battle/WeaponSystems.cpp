#include "battle/WeaponSystems.h"

#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "progress/GunData.h"

namespace lb {

void WeaponSystems::Weapon::Init(GunData* _gundata) {
    GUN_DATA = _gundata;
    const Template* tmpl = _gundata ? Resources::LoadTemplate(_gundata->objPrefabHand) : nullptr;
    if (!tmpl) {
        Log::Debug("no hand template " + (_gundata ? _gundata->objPrefabHand : std::string()));
        return;
    }
    {
        // Made inactive inside the build, so the hand wakes only when it is first chosen.
        Engine::BuildScope scope;
        objHandWeapon = Instantiate(*tmpl);
        objHandWeapon->SetActive(false);
    }
    if (Soldier* s = Soldier::Instance) s->SetPosForHandGun(objHandWeapon);
}

void WeaponSystems::Init(const std::vector<GunData*>& _list) {
    for (GunData* gun : _list) {
        Weapon w;
        w.Init(gun);
        LIST_WEAPON.push_back(w);
    }
}

void WeaponSystems::ChooseWeapon(WEAPON _weapon) {
    for (Weapon& w : LIST_WEAPON) {
        const WeData* data = w.GUN_DATA ? w.GUN_DATA->DATA() : nullptr;
        if (data && data->eWeapon == _weapon) {
            HandOfWeapon* hand = w.objHandWeapon ? w.objHandWeapon->GetComponent<HandOfWeapon>() : nullptr;
            // The selection is made before the hand wakes, so that its first magazine is sized
            // from its own weapon and not from the one selected before.
            CURRENT_WEAPON = hand;
            CURRENT_GUN_DATA = w.GUN_DATA;
            if (w.objHandWeapon) w.objHandWeapon->SetActive(true);
            TheEventManager::Weapon_OnChangedWeapon(w.GUN_DATA);
            if (hand) {
                hand->fTimeloadOfBullet = w.GUN_DATA->fTimeloadOrBullet;
                hand->iDamageOfGun = w.GUN_DATA->GetDamage(data->eLevel);
                hand->fRangeOfGBullet = w.GUN_DATA->fRangeOfBullet;
                hand->sprBullet = Resources::Load<Sprite>(w.GUN_DATA->sprBullet);
                hand->vScaleOfBullet = Vec3{w.GUN_DATA->vScaleOfBullet, 0};
            }
        } else if (w.objHandWeapon) {
            w.objHandWeapon->SetActive(false);
        }
    }
}

}  // namespace lb
