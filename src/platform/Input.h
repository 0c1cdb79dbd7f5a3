#pragma once
// The primary pointer (first touch or left mouse button) and the keyboard, as seen this frame.
// Screen positions are in window pixels, origin at the top-left corner, y down.
#include <array>
#include <cstdint>

#include "platform/Math.h"

namespace lb {

enum class Key : uint8_t {
    Unknown, Space, Escape, Return, Backspace, Tab, R, F11,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down, Shift,
    Count
};

// A gamepad's controls by where they sit (SDL's game-controller layout: A at the bottom of the
// face buttons, B on the right, X on the left, Y on top). The triggers count as pressed past
// half way.
enum class PadButton : uint8_t {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// Every plugged-in controller seen as one: a button counts when any controller holds it, a
// stick is the one pushed furthest.
struct PadFrame {
    static constexpr size_t kButtons = static_cast<size_t>(PadButton::Count);
    bool connected = false;  // at least one controller is plugged in
    bool attached = false;   // one was plugged in during this frame
    bool detached = false;   // one was pulled out during this frame
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};  // went down this frame
    // -1..1 each way past a small dead zone, y down (pushed up is negative).
    Vec2 leftStick{};
    Vec2 rightStick{};

    bool Held(PadButton b) const { return held[static_cast<size_t>(b)]; }
    bool Down(PadButton b) const { return down[static_cast<size_t>(b)]; }
    // Any button went down or a stick is pushed: the player is using the controller.
    bool Active() const;
};

// What a backend reports for one frame.
struct InputFrame {
    bool pointerHeld = false;
    bool pointerDown = false;  // went down during this frame
    bool pointerUp = false;    // went up during this frame
    Vec2 pointerPosition{};
    // A second finger on a touch screen while the first holds the pointer: it presses UI widgets,
    // as a second touch does on a phone, but never aims, fires or moves the primary pointer.
    bool secondHeld = false;
    bool secondDown = false;
    bool secondUp = false;
    Vec2 secondPosition{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown{};  // went down this frame
    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld{};
    float wheel = 0;           // scroll steps this frame, positive = up
    PadFrame pad;
};

class Input {
public:
    static bool pointerHeld() { return frame_.pointerHeld; }
    static bool pointerDown() { return frame_.pointerDown; }
    static bool pointerUp() { return frame_.pointerUp; }
    static Vec2 pointerPosition() { return frame_.pointerPosition; }
    static bool GetKeyDown(Key k) { return frame_.keysDown[static_cast<size_t>(k)]; }
    static bool GetKey(Key k) { return frame_.keysHeld[static_cast<size_t>(k)]; }
    static float wheel() { return frame_.wheel; }
    static const PadFrame& pad() { return frame_.pad; }
    static const InputFrame& frame() { return frame_; }

    // The backend sets the frame's input before any component runs.
    static void SetFrame(const InputFrame& f) { frame_ = f; }

private:
    static inline InputFrame frame_{};
};

inline bool PadFrame::Active() const {
    for (bool d : down)
        if (d) return true;
    return leftStick != Vec2{} || rightStick != Vec2{};
}

}  // namespace lb
