#pragma once
// A level's boss: walks between random points on the right, stops, and fires a burst whose
// size depends on which boss it is.
#include <string>

#include "battle/Zombie.h"

namespace lb {

class Template;

class ZombieBoss : public Zombie {
public:
    using Zombie::Init;

    enum class Status { walk, idie, attack };

    Status ebossStatus = Status::walk;
    const Template* prefabBossBullet = nullptr;
    Transform* m_TranOfOriginalBulletPos = nullptr;  // muzzle
    std::string aniIdie = "idle";
    std::string aniAttack = "attack";
    std::string aniWalk = "walk";
    float _targetXmin = 3.0f, _targetXmax = 8.0f;
    float _targetYmin = -4.0f, _targetYmax = 0.0f;
    Vec2 _targetposofbullet{};
    float _waitToAttack = 2.0f;
    float _waitToShot = 0.3f;
    float _waitToShot2 = 0.1f;
    float _waitToIdie = 0.5f;
    float _waitToWalk = 2.0f;

    void Init() override;
    void Move() override;
    Vec3 GetTargetPos() const;
    // The attack burst.
    Routine IeShot();

private:
    // Plays a clip unless it is already playing (a walk replayed every frame keeps going).
    void PlayClip(const std::string& _clip);
    void FireOne();
};

}  // namespace lb
