#pragma once
// The root of a UI: lays out its children on a 1920 × 1080 reference, scaled uniformly to fit its
// camera's viewport (the whole window when it has no enabled camera), and draws them through the
// render system's canvas hook in hierarchy order: depth first, a parent before its children,
// later siblings over earlier ones (SetAsLastSibling brings a popup to the front).
//
// When the viewport is not 16:9 the canvas grows in the other direction (a wider viewport gives a
// wider canvas), so that the whole reference fits and stretched elements still fill the view.
// Canvas space has its origin at the centre, y up, in reference pixels.
//
// The canvas also places its own Transform so that UI positions are world positions of its
// camera (a reference pixel is 1/108 world unit on the game's view), which lets game code put
// world objects where a button is. Without a camera, world = window pixels, y up.
#include <cstdint>

#include "platform/CanvasDrawer.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RenderDevice.h"
#include "platform/UiAffine.h"

namespace lb {

class Camera;
class UiGraphic;

// How a canvas lies on a window of a given size.
struct CanvasMapping {
    Rect viewport{};     // window pixels, top-left origin
    float scale = 0;     // window pixels per reference pixel; 0 when the viewport is empty
    Vec2 size{};         // canvas size in reference pixels
    UiAffine toScreen;   // canvas space → window pixels
    bool clipped = false;  // drawn in a camera's turn, so clipped to its viewport
    PixelRect clip{};
    Vec2 CanvasToScreen(Vec2 p) const { return toScreen.Apply(p); }
    Vec2 ScreenToCanvas(Vec2 s) const {
        return scale > 0 ? Vec2{(s.x - toScreen.tx) / scale, (toScreen.ty - s.y) / scale} : Vec2{};
    }
};

class Canvas : public Component, public CanvasDrawer {
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    // May change at any time (the popup canvas is handed each screen's camera). A camera that is
    // disabled or gone counts as none.
    Camera* camera = nullptr;
    // Higher draws later (on top) among the canvases of the same camera, and gets the pointer first.
    int sortingOrder = 0;

    const Camera* liveCamera() const;
    CanvasMapping Mapping(int screenW, int screenH) const;
    CanvasMapping Mapping() const;  // the backend's window
    // Canvas size in reference pixels, and its rectangle in canvas space. A change of window or
    // camera shows at once: reading the size re-lays the children out if it changed.
    Vec2 size() const;
    Rect localRect() const;
    // Window pixels per reference pixel, for the backend's window.
    float scaleFactor() const { return Mapping().scale; }

    // Follows the window and the camera: keeps children's anchored positions when the canvas
    // size changes and places the canvas's Transform. The UI system calls it every frame.
    void Refresh();

    // The topmost graphic that catches the pointer at a window point (nullptr for none).
    UiGraphic* Raycast(Vec2 screen, int screenW, int screenH) const;

    uint64_t enableIndex() const { return enableIndex_; }

    // ---- CanvasDrawer -------------------------------------------------------------------------
    const Camera* canvasCamera() const override { return camera; }
    int canvasSortingOrder() const override { return sortingOrder; }
    void DrawCanvas(RenderDevice& dev, const Camera* cam) override;

protected:
    void OnEnable() override;   // joins the render system and the UI input
    void OnDisable() override;  // leaves them
    void OnDestroy() override;

private:
    void SyncSize(const CanvasMapping& m) const;
    void PlaceTransform(const CanvasMapping& m);
    void DrawNode(RenderDevice& dev, const Transform& t, const UiAffine& m, const Rect& rect, const PixelRect* clip,
                  float scale);
    UiGraphic* RaycastNode(const Transform& t, const UiAffine& m, const Rect& rect, Vec2 p) const;

    mutable Vec2 size_{};
    mutable bool sizeKnown_ = false;
    uint64_t enableIndex_ = 0;  // order of the latest enable, for ties in sorting order
};

}  // namespace lb
