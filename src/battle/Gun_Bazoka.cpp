/*
 * Fires a rocket along a list of waypoints that ends on the touched point. Shot only schedules
 * Deshot, which does the checks, picks the path and launches the rocket. The inherited OnDisable
 * cancels pending calls, so a rocket not yet launched is dropped when the hand is put away.
 */
#include "battle/Gun_Bazoka.h"

#include "battle/BulletBazoka.h"
#include "battle/TheObjectPoolingManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace lb {

void Gun_Bazoka::Init() {
    iTotalFar = GROUP_PATH_FAR ? GROUP_PATH_FAR->childCount() : 0;
    iTotalNear = GROUP_PATH_NEAR ? GROUP_PATH_NEAR->childCount() : 0;
    iTotalCloser = GROUP_PATH_CLOSER ? GROUP_PATH_CLOSER->childCount() : 0;
}

void Gun_Bazoka::Shot() { Invoke(&Gun_Bazoka::Deshot, kDeshotDelay); }

void Gun_Bazoka::Deshot() {
    if (!BeginShot()) return;
    PlayRecoil();
    PlayGunSfx(WEAPON::bazoka);
    // vInputPos is read after the delay, so a touch that moved in the meantime sets the target.
    UpdateRoad(vInputPos);
    if (GameObject* obj = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_bazoka)) {
        objBullet = obj;
        if (auto* rocket = obj->GetComponent<BulletBazoka>()) rocket->Setup(LIST_PATH, fRangeOfGBullet, iDamageOfGun);
        obj->transform.SetPosition(LIST_PATH.front());
        obj->transform.SetRotation(m_tranform->rotation());
        obj->SetActive(true);
    }
    EndShot();
}

void Gun_Bazoka::UpdateRoad(Vec2 _target) {
    LIST_PATH.clear();
    // x = 6 takes the far markers, x = 3 the near ones and x = 0 the closer ones.
    Transform* group = _target.x > kFarX ? GROUP_PATH_FAR : (_target.x < kCloserX ? GROUP_PATH_CLOSER : GROUP_PATH_NEAR);
    const int count = _target.x > kFarX ? iTotalFar : (_target.x < kCloserX ? iTotalCloser : iTotalNear);
    if (group)
        for (int i = 0; i < count && i < group->childCount(); ++i) LIST_PATH.push_back(group->GetChild(i)->position().xy());
    // The rocket always ends on the touched point; a hand without markers fires straight.
    if (LIST_PATH.empty()) {
        LIST_PATH.push_back(MuzzlePosition());
        LIST_PATH.push_back(_target);
    }
    LIST_PATH.back() = _target;
}

}  // namespace lb
