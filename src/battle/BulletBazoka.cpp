/*
 * Flies a rocket along a copied list of waypoints and posts its blast at the last one. Setup has
 * to run first: it loads the path, puts the rocket on the first point and sets bAllowMove, without
 * which Update does nothing. Each frame then may emit smoke, takes one step and, on reaching a
 * waypoint, either turns towards the next or explodes and deactivates.
 */
#include "battle/BulletBazoka.h"

#include <algorithm>
#include <cmath>

#include "battle/MainCode_Gameplay.h"
#include "battle/TheObjectPoolingManager.h"
#include "core/TheEventManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Trig.h"

namespace lb {

namespace {

// Signed shortest turn from one heading to another, degrees in (-180, 180].
float DeltaAngle(float from, float to) {
    // From 170 to -170 the difference is -340, which the last correction turns into 20, the short
    // way round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace

void BulletBazoka::Awake() {
    m_gameobject = gameObject;
    m_tranform = transform();
}

void BulletBazoka::CopyList(const std::vector<Vec2>& _from, std::vector<Vec2>& _to) {
    _to.clear();
    iTotalPoinOnPath = static_cast<int>(_from.size());
    for (const Vec2& p : _from) _to.push_back(p);
}

void BulletBazoka::Setup(const std::vector<Vec2>& _list, float _range, int _damage) {
    CopyList(_list, PATH);
    iDamage = _damage;
    iIndexOfPath = 0;
    vCurrentPos = PATH.empty() ? transform()->position().xy() : PATH.front();
    // The first target is the start itself, so the first moving frame already picks the next
    // waypoint, or explodes if the path has fewer than two points.
    vTargetPos = vCurrentPos;
    transform()->SetPosition(vCurrentPos);
    fRange = _range;
    bAllowMove = true;
}

void BulletBazoka::Update(float /*dt*/) {
    const MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    // Paused or slowed, the rocket hangs where it is.
    if (Time::timeScale() != 1.0f || !gp || gp->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing || !bAllowMove)
        return;
    Smock();
    // The step ignores frame time, so flight speed follows the frame rate: at 60 frames a second
    // it is 30 units a second.
    vCurrentPos = MoveTowards(vCurrentPos, vTargetPos, kStep);
    m_tranform->SetPosition(vCurrentPos);
    if (vCurrentPos == vTargetPos) {
        ++iIndexOfPath;
        if (iIndexOfPath < iTotalPoinOnPath) {
            vTargetPos = PATH[static_cast<size_t>(iIndexOfPath)];
            Rotation(vTargetPos);
        } else {
            bAllowMove = false;
            TheEventManager::PostEvent_OnBulletCompleted(WEAPON::bazoka, vCurrentPos, fRange, iDamage);
            m_gameobject->SetActive(false);
        }
    }
}

void BulletBazoka::Rotation(Vec2 _targetpos) {
    moveDirection = _targetpos - vCurrentPos;
    angle = Atan2(moveDirection.y, moveDirection.x) * 57.29578f;
    m_quaGoalDirection = angle;
    const float current = m_tranform->rotation();
    // Only the sprite's heading is limited: a 90 degree corner turns it by 30, while the flight
    // itself goes straight for the waypoint.
    const float turn = std::clamp(DeltaAngle(current, m_quaGoalDirection), -kMaxTurn, kMaxTurn);
    m_tranform->SetRotation(current + turn);
}

void BulletBazoka::Smock() {
    if (_time > 0) {
        _time -= Time::deltaTime();
        return;
    }
    if (GameObject* puff = TheObjectPoolingManager::Place(POOLING_OBJECT::smock_of_bazoka, vCurrentPos)) _smock = puff;
    _time = kSmokeEvery;
}

}  // namespace lb
