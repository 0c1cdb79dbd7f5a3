#pragma once
// A walker: the base walking with the three status clips.
#include <string>

#include "battle/Zombie.h"

namespace lb {

class NormalZombie : public Zombie {
public:
    using Zombie::Init;

    std::string aniMove = "move";
    std::string aniAttack = "attack";
    std::string aniDie = "die";

    // moving starts its clip at a random point, so a group does not step in unison.
    void AnimatorPlay(ZOMBIE_STATUS _status) override;
};

}  // namespace lb
