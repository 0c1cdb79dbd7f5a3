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
    Left, Right, Up, Down,
    Count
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
    static const InputFrame& frame() { return frame_; }

    // The backend sets the frame's input before any component runs.
    static void SetFrame(const InputFrame& f) { frame_ = f; }

private:
    static inline InputFrame frame_{};
};

}  // namespace lb
