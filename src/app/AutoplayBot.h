#pragma once
// A simple player for headless runs and demos. Every frame it decides the pointer and the keys
// the game sees: it shoots the start target, then holds its aim on the zombie nearest the
// line, reloads when the magazine runs dry or the field is clear, takes the weapon with the most
// damage per second that has ammunition, and throws a support (through the panel switch
// and the support buttons, like a player) at a group of zombies.
#include <deque>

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

    // Fills the input of the next frame; `w` × `h` is the window.
    void Step(InputFrame& _frame, int _w, int _h);

private:
    struct Tap {
        Vec2 screen{};
    };
    bool Aim(Camera& _cam, Vec2& _world);
    void Decide(Camera& _cam, InputFrame& _frame);
    bool PlanSupport(Camera& _cam);
    static bool ScreenOfButton(const class Button* _button, Vec2& _screen);

    std::deque<Tap> taps_;     // taps still to make, first at the front
    bool tapDown_ = false;     // the front tap's pointer is down
    bool held_ = false;        // the pointer is held for shooting
    Vec2 pos_{};
    int frame_ = 0;
    int nextSupport_ = kSupportEvery;
    int nextSwitch_ = 0;
    int reloadCooldown_ = 0;
};

}  // namespace lb
