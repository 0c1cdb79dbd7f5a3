#pragma once
// A simple player for headless runs and demos. Every frame it decides the pointer and the keys
// the game sees: it shoots the start target, then holds its aim on a zombie about to reach the
// line, else on the boss, else on the flyer nearest the line, else on the zombie nearest the
// line (ahead of a walking zombie by as far as it walks while the shot flies); reloads when the magazine runs dry or the field is clear, holds the weapon whose shots
// land the most damage around its aim (range, spread and reloads counted; a boss's wider reach
// too) among those with ammunition, and throws a support (through the panel switch and the
// support buttons, like a player) at a group of zombies.
#include <deque>
#include <vector>

#include "app/LandedDamage.h"
#include "core/TheEnumManager.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace lb {

class Camera;

class AutoplayBot {
public:
    static constexpr float kGroupRadius = 2.5f;
    static constexpr int kGroupSize = 4;          // zombies close together worth a support
    static constexpr int kSupportEvery = 120;     // frames between two support decisions
    static constexpr int kSwitchEvery = 30;       // frames between two weapon decisions
    static constexpr float kSwitchLead = 1.1f;    // how much more another weapon must land
    static constexpr float kDangerX = -2.5f;      // a zombie past this is about to reach the line

    AutoplayBot();
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Fills the input of the next frame; `w` × `h` is the window.
    void Step(InputFrame& _frame, int _w, int _h);

private:
    struct Tap {
        Vec2 screen{};
    };
    bool Aim(Camera& _cam, Vec2& _world);
    // Where to aim at `zombie` for the weapon in hand.
    static Vec2 Lead(const class Zombie* _zombie);
    void Decide(Camera& _cam, InputFrame& _frame);
    bool PlanSupport(Camera& _cam);
    // Index in the loadout of the weapon to switch to for shots aimed at `aim`, or -1 to keep
    // the one in hand.
    int BestWeapon(Vec2 _aim);
    static bool ScreenOfButton(const class Button* _button, Vec2& _screen);
    void HandleZombieBorn(class Zombie* _zombie);
    void HandleZombieDie(class Zombie* _zombie);

    std::deque<Tap> taps_;     // taps still to make, first at the front
    class Zombie* boss_ = nullptr;  // the boss on the field, from its birth to its death
    std::vector<LandedDamage::Shot> shots_;  // one per loadout weapon, taken at the first look
    bool tapDown_ = false;     // the front tap's pointer is down
    bool held_ = false;        // the pointer is held for shooting
    Vec2 pos_{};
    int frame_ = 0;
    int nextSupport_ = kSupportEvery;
    int nextSwitch_ = 0;
    int reloadCooldown_ = 0;
};

}  // namespace lb
