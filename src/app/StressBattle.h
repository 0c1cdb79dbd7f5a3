#pragma once
// The crowded battle that speed is measured on (the battle bench, and `--bench` on the desktop
// and in a browser): level 1 with a strong loadout, 299 walkers and flyers that nothing kills
// plus a boss, the line topped up every frame, the minigun held on the middle of the field and a
// support landing every second. Walkers that reach the line go back to the right, so the crowd
// stays at 300 for as long as it runs.
#include <vector>

#include "platform/Input.h"

namespace lb {

class Zombie;
class ThePlayerData;

class StressBattle {
public:
    static constexpr int kZombies = 300;
    static constexpr int kWarmUpFrames = 600;  // pools and lists reach their size

    // The loadout (before the battle scene loads): the minigun with rounds to spare, a strong
    // home, plenty of every support.
    static void PrepareRecord(ThePlayerData& _record);
    // Once the battle scene has had its first frame: the field filled with the crowd.
    void Begin();
    // Before each frame: the crowd kept up, and this frame's input (the minigun's key, then the
    // held touch), for a `w` × `h` window.
    void Step(InputFrame& _frame, int _w, int _h);

    const std::vector<Zombie*>& crowd() const { return crowd_; }
    int frame() const { return frame_; }

private:
    std::vector<Zombie*> crowd_;
    int frame_ = 0;
    int minigunKey_ = -1;
};

}  // namespace lb
