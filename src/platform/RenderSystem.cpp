#include "platform/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/CanvasDrawer.h"
#include "platform/GameObject.h"
#include "platform/RenderDevice.h"
#include "platform/Renderer.h"

namespace lb {

namespace {
constexpr double kPartialRedrawShare = 0.5;  // of the window: past it the whole frame is drawn

PixelRect ToPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() { Engine::Get().AddSystem(this); }
RenderSystem::~RenderSystem() { Engine::Get().RemoveSystem(this); }

void RenderSystem::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderSystem::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

// Each renderer knows its place in the list, so pooled copies that wake and sleep all battle
// long cost the same however many renderers the scene holds. A removal leaves a hole that the
// next sort closes: the list stays in about creation order, which keeps that sort cheap.
void RenderSystem::AddRenderer(Renderer* r) {
    if (r->listed_ != Renderer::kNotListed) return;
    r->listed_ = renderers_.size();
    renderers_.push_back(r);
    ++listedCount_;
}
void RenderSystem::RemoveRenderer(Renderer* r) {
    const size_t i = r->listed_;
    if (i == Renderer::kNotListed || i >= renderers_.size() || renderers_[i] != r) return;
    renderers_[i] = nullptr;
    r->listed_ = Renderer::kNotListed;
    --listedCount_;
    holes_ = true;
}

void RenderSystem::CloseHoles() {
    if (!holes_) return;
    holes_ = false;
    size_t kept = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->listed_ = kept;
        renderers_[kept++] = r;
    }
    renderers_.resize(kept);
}

void RenderSystem::AddCanvas(CanvasDrawer* c) {
    for (auto& e : canvases_)
        if (e.canvas == c) return;
    canvases_.push_back({c, nextCanvasIndex_++});
}
void RenderSystem::RemoveCanvas(CanvasDrawer* c) {
    std::erase_if(canvases_, [c](const CanvasEntry& e) { return e.canvas == c; });
}

void RenderSystem::RequestCapture(CaptureFn done) { captures_.push_back(std::move(done)); }

void RenderSystem::OnRender() {
    CloseHoles();  // also without a device, or the list would only grow
    frameDrawn_ = false;
    Backend* b = Engine::Get().backend();
    RenderDevice* dev = b ? b->renderDevice() : nullptr;
    // Nobody sees an unfocused or minimised window: draw it only for a capture.
    if (dev && (b->hasFocus() || !captures_.empty())) {
        Render(*dev);
        return;
    }
    // Nothing is drawn, so nothing can be captured: answer the requests now rather than never.
    AnswerCaptures(nullptr);
}

void RenderSystem::AnswerCaptures(RenderDevice* dev) {
    if (captures_.empty()) return;
    int w = 0, h = 0;
    if (!dev || !dev->ReadPixels(capturePixels_, w, h)) {
        capturePixels_.clear();
        w = h = 0;
    }
    // Callbacks may ask for another capture; that one waits for the next frame.
    std::vector<CaptureFn> pending;
    pending.swap(captures_);
    for (auto& fn : pending) fn(capturePixels_, w, h);
}

void RenderSystem::SortRenderers() {
    CloseHoles();
    drawList_.clear();
    for (Renderer* r : renderers_)
        drawList_.push_back({r->sortingLayer, r->sortingOrder, r->transform()->position().z, r->creationIndex(), r});
    // A total order (the creation index breaks ties), so an unstable sort is stable enough and
    // needs no buffer.
    std::sort(drawList_.begin(), drawList_.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
}

void RenderSystem::DrawCanvases(RenderDevice& dev, const Camera* cam, bool overlay) {
    canvasOrder_.clear();
    for (const CanvasEntry& e : canvases_) {
        const Camera* own = e.canvas->canvasCamera();
        const bool ownEnabled = own && std::find(cameras_.begin(), cameras_.end(), own) != cameras_.end();
        if (overlay ? !ownEnabled : own == cam) canvasOrder_.push_back(e);
    }
    std::sort(canvasOrder_.begin(), canvasOrder_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        const int oa = a.canvas->canvasSortingOrder(), ob = b.canvas->canvasSortingOrder();
        return oa != ob ? oa < ob : a.index < b.index;
    });
    for (const CanvasEntry& e : canvasOrder_) e.canvas->DrawCanvas(dev, overlay ? nullptr : cam);
}

void RenderSystem::Render(RenderDevice& dev) {
    FrameList& frame = frames_[current_];
    frame.Begin(dev);
    DrawScene(frame);
    const bool lost = dev.TakePictureLost();
    if (!lost && captures_.empty() && drawnDevice_ == dev.serial() && frame.SamePicture(frames_[1 - current_])) {
        frameDrawn_ = false;
        return;
    }
    // A device that keeps its picture redraws only where the frame changed, when that is
    // clearly less than all of it (a turning ray, a ticking counter).
    PixelRect area;
    if (!lost && dev.keepsPicture() && drawnDevice_ == dev.serial() && frame.ChangedArea(frames_[1 - current_], area) &&
        static_cast<double>(area.w) * area.h < kPartialRedrawShare * dev.width() * dev.height())
        dev.LimitNextFrame(area);
    dev.BeginFrame();
    frame.Replay(dev);
    AnswerCaptures(&dev);
    dev.EndFrame();
    drawnDevice_ = dev.serial();
    current_ = 1 - current_;
    frameDrawn_ = true;
}

void RenderSystem::DrawScene(RenderDevice& dev) {
    SortRenderers();
    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    // Insertion sort: stable without a buffer, and there are only a few cameras.
    for (size_t i = 1; i < cameraOrder_.size(); ++i)
        for (size_t j = i; j > 0 && cameraOrder_[j]->depth < cameraOrder_[j - 1]->depth; --j)
            std::swap(cameraOrder_[j], cameraOrder_[j - 1]);
    for (Camera* cam : cameraOrder_) {
        const PixelRect vp = ToPixels(cam->pixelRectF(dev.width(), dev.height()));
        if (vp.w <= 0 || vp.h <= 0) continue;
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) dev.Clear(vp, cam->backgroundColor);
        dev.SetClip(&vp);
        if (cam->drawsWorld) {
            const CameraView view = cam->ViewFor(dev.width(), dev.height());
            for (const DrawEntry& e : drawList_) e.renderer->Draw(dev, view);
        }
        DrawCanvases(dev, cam, false);
        dev.SetClip(nullptr);
    }
    DrawCanvases(dev, nullptr, true);
}

}  // namespace lb
