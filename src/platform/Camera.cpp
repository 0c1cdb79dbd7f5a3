/*
 * Maps between world units and window pixels through a CameraView, built afresh on each call from
 * the viewport, the orthographic size and the object's position. The overloads without a window
 * size ask the backend for it and pass it to those that take one. Enabling and disabling keep the
 * render system's camera list up to date, and main() searches that list.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RenderSystem.h"

namespace lb {

namespace {
void ScreenSize(int& w, int& h) {
    Backend* b = Engine::Get().backend();
    w = b ? b->screenWidth() : 1280;
    h = b ? b->screenHeight() : 720;
}
}  // namespace

Rect Camera::pixelRectF(int sw, int sh) const {
    const float W = static_cast<float>(sw), H = static_cast<float>(sh);
    // The edges are clamped, not the size, so a rect hanging off the window is cut: x = -0.25 with
    // w = 1 gives 0 to 0.75.
    const float x0 = Clamp01(rect.x), x1 = Clamp01(rect.x + rect.w);
    const float y0 = Clamp01(rect.y), y1 = Clamp01(rect.y + rect.h);
    // Flip to a top-left origin: the viewport's top edge is at (1 − y1) of the height.
    return {x0 * W, (1 - y1) * H, (x1 - x0) * W, (y1 - y0) * H};
}

CameraView Camera::ViewFor(int sw, int sh) const {
    CameraView v;
    v.camera = this;
    v.viewport = pixelRectF(sw, sh);
    // A viewport 1080 pixels high with orthographicSize 5 gives 1080 / 10 = 108 pixels per unit.
    v.ppu = orthographicSize > 0 ? v.viewport.h / (2 * orthographicSize) : 1;
    v.center = transform()->position().xy();
    return v;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world, int sw, int sh) const { return ViewFor(sw, sh).WorldToScreen(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, int sw, int sh) const {
    const CameraView v = ViewFor(sw, sh);
    // An empty viewport has a ppu of 0; dividing by 1 instead keeps the result finite.
    const float ppu = v.ppu > 0 ? v.ppu : 1;
    return {v.center.x + (screen.x - (v.viewport.x + v.viewport.w * 0.5f)) / ppu,
            v.center.y - (screen.y - (v.viewport.y + v.viewport.h * 0.5f)) / ppu};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    int w, h;
    ScreenSize(w, h);
    return ScreenToWorldPoint(screen, w, h);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    int w, h;
    ScreenSize(w, h);
    return WorldToScreenPoint(world, w, h);
}

Rect Camera::pixelRectF() const {
    int w, h;
    ScreenSize(w, h);
    return pixelRectF(w, h);
}

PixelRect Camera::pixelRect() const {
    const Rect r = pixelRectF();
    // Edges are rounded, not the width, so viewports sharing an edge meet without a gap: x = 0.4
    // with w = 10.2 ends at 10.6 and gives 0 to 11.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

float Camera::pixelsPerUnit() const {
    int w, h;
    ScreenSize(w, h);
    return ViewFor(w, h).ppu;
}

float Camera::aspect() const {
    const Rect r = pixelRectF();
    return r.h > 0 ? r.w / r.h : 1;
}

Camera* Camera::main() {
    const auto& all = RenderSystem::Get().cameras();
    for (Camera* c : all)
        if (c->gameObject->tag == "MainCamera") return c;
    return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::allCameras() { return RenderSystem::Get().cameras(); }

void Camera::OnEnable() { RenderSystem::Get().AddCamera(this); }
void Camera::OnDisable() { RenderSystem::Get().RemoveCamera(this); }

}  // namespace lb
