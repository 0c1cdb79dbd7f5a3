#pragma once
// An orthographic camera centred on its object's position (its rotation is not used).
// It shows 2 × orthographicSize world units of height in its viewport; the viewport is a
// normalized rectangle of the window with its origin at the bottom-left (x, y, w, h in 0..1),
// which is how letterboxing is done. Screen points are window pixels, top-left origin, y down.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

class Camera;

// A camera's mapping for one frame, worked out once and used for every renderer.
struct CameraView {
    const Camera* camera = nullptr;
    Rect viewport{};   // window pixels, top-left origin
    float ppu = 1;     // window pixels per world unit
    Vec2 center{};     // world point at the viewport's centre
    Vec2 WorldToScreen(Vec2 w) const {
        return {viewport.x + viewport.w * 0.5f + (w.x - center.x) * ppu,
                viewport.y + viewport.h * 0.5f - (w.y - center.y) * ppu};
    }
};

class Camera : public Component {
public:
    enum class ClearFlags : uint8_t { SolidColor, Nothing };

    float orthographicSize = 5;            // half the visible height, world units
    Rect rect{0, 0, 1, 1};                 // normalized viewport, origin bottom-left
    Color backgroundColor = Color::Hex(0x1d1a24);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0;                       // cameras draw in increasing depth
    bool drawsWorld = true;                // false: a camera that only clears (letterbox bars)

    // ---- conversions (use the current window size) -------------------------------------------
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    // The viewport in window pixels (top-left origin), unrounded and rounded.
    Rect pixelRectF() const;
    PixelRect pixelRect() const;
    // Window pixels per world unit.
    float pixelsPerUnit() const;
    float aspect() const;  // viewport width / height

    // ---- the same for a given window size (tests and off-screen use) -------------------------
    Vec2 ScreenToWorldPoint(Vec2 screen, int screenW, int screenH) const;
    Vec2 WorldToScreenPoint(Vec2 world, int screenW, int screenH) const;
    Rect pixelRectF(int screenW, int screenH) const;
    CameraView ViewFor(int screenW, int screenH) const;

    // The enabled camera tagged "MainCamera", else the first enabled one, else nullptr.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;   // joins the render system's camera list
    void OnDisable() override;  // leaves it
};

}  // namespace lb
