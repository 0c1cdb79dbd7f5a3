#pragma once
// The bazooka rocket: follows its waypoints at a fixed step per frame, turns by at most 30
// degrees at each waypoint, trails smoke and explodes on the last waypoint.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;

class BulletBazoka : public Component {
public:
    GameObject* m_gameobject = nullptr;
    Transform* m_tranform = nullptr;
    std::vector<Vec2> PATH;
    int iTotalPoinOnPath = 0;
    int iIndexOfPath = 0;        // waypoint being approached
    bool bAllowMove = false;     // flying
    int iDamage = 0;
    float fRange = 0;
    float _timeToMove = 0;       // kept with the rocket; nothing uses it
    Vec2 vCurrentPos{};
    Vec2 vTargetPos{};
    float m_quaGoalDirection = 0;  // heading towards the waypoint, degrees
    Vec2 moveDirection{};
    float angle = 0;
    GameObject* _smock = nullptr;  // last smoke puff emitted
    float _time = 0.03f;           // time to the next puff

    static constexpr float kStep = 0.5f;        // world units per frame
    static constexpr float kMaxTurn = 30.0f;    // degrees per waypoint
    static constexpr float kSmokeEvery = 0.03f;

    void Setup(const std::vector<Vec2>& _list, float _range, int _damage);
    void CopyList(const std::vector<Vec2>& _from, std::vector<Vec2>& _to);
    void Rotation(Vec2 _targetpos);
    void Smock();

protected:
    // When created: finds its own object and transform.
    void Awake() override;
    // Every frame at normal speed while playing: smoke, a step, the next waypoint or the blast.
    void Update(float dt) override;
};

}  // namespace lb
