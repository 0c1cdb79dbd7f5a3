#pragma once
// Draws every frame: for each enabled camera by increasing depth (ties: enable order) it clears
// the camera's viewport if asked, draws the world renderers in sorting order (see Renderer.h)
// clipped to the viewport, then the canvases bound to that camera; window-overlay canvases come
// last. Joins the engine's systems on first use. Lists are reused from frame to frame, so a
// steady frame allocates nothing.
//
// The frame is first written into a FrameList. When it draws exactly what the last frame shown
// drew, the device is left alone (no drawing, nothing to present): a still screen costs only its
// simulation. A small change that only moves quads by less than a pixel from the picture on show
// (a slowly turning ray) is drawn once it has added up to a pixel, or once it stops moving. An
// unfocused or minimised window is not drawn at all. A capture request, a new device or a device
// that lost its picture always gets a frame drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameList.h"
#include "platform/SortingLayer.h"

namespace lb {

class Camera;
class CanvasDrawer;
class Renderer;
class RenderDevice;
class Transform;

class RenderSystem : public EngineSystem {
public:
    static RenderSystem& Get();

    // ---- registration (components do this themselves on OnEnable / OnDisable) ---------------
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    void AddCanvas(CanvasDrawer* c);
    void RemoveCanvas(CanvasDrawer* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    size_t rendererCount() const { return listedCount_; }

    // ---- capture ------------------------------------------------------------------------------
    // After the drawing of the current (or next) frame, before it is shown, reads the frame back
    // and hands it over; `done` gets an empty buffer when the device cannot read back or there
    // is no device (then at this frame's render step).
    using CaptureFn = std::function<void(const std::vector<uint8_t>& rgba, int w, int h)>;
    void RequestCapture(CaptureFn done);

    // Draws one frame on `dev` (OnRender does this with the backend's device) unless it would
    // show the same picture as the last frame drawn on it.
    void Render(RenderDevice& dev);
    void OnRender() override;  // after physics, once a frame
    // Whether the latest frame reached the device (false: skipped as unchanged, or unfocused).
    bool frameDrawn() const { return frameDrawn_; }

    // One renderer's place in the draw list, with the keys it sorts by.
    struct DrawEntry {
        SortingLayer layer;
        int order;
        float z;
        uint64_t index;
        Renderer* renderer;  // nullptr: left since the last sort
        const Transform* transform;  // the renderer's, for its depth
    };

private:
    RenderSystem();
    ~RenderSystem() override;

    struct CanvasEntry {
        CanvasDrawer* canvas;
        uint64_t index;
    };
    void SortRenderers();
    void DrawScene(RenderDevice& dev);
    void DrawCanvases(RenderDevice& dev, const Camera* cam, bool overlay);
    void AnswerCaptures(RenderDevice* dev);

    std::vector<Camera*> cameras_;      // enabled cameras, enable order
    // Enabled renderers in last frame's draw order (new ones at the end), kept from frame to frame.
    std::vector<DrawEntry> drawList_;
    size_t listedCount_ = 0;
    bool holes_ = false;
    void CloseHoles();
    std::vector<CanvasEntry> canvases_;
    uint64_t nextCanvasIndex_ = 1;

    // per-frame scratch, kept for its capacity
    std::vector<Camera*> cameraOrder_;
    std::vector<CanvasEntry> canvasOrder_;
    std::vector<CaptureFn> captures_;
    std::vector<uint8_t> capturePixels_;
    FrameList frames_[2];   // the frame being made and the last one drawn
    int current_ = 0;
    uint64_t drawnDevice_ = 0;  // serial of the device the last drawn frame went to
    uint64_t waiting_ = 0;      // fingerprint of the last frame held back as a sub-pixel change
    bool frameDrawn_ = false;
};

}  // namespace lb
