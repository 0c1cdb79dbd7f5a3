#include "platform/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Camera.h"
#include "platform/CanvasDrawer.h"
#include "platform/GameObject.h"
#include "platform/NearlySorted.h"
#include "platform/RenderDevice.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"

namespace lb {

namespace {
constexpr double kPartialRedrawShare = 0.5;  // of the window: past it the whole frame is drawn
// A small change whose quads all stand within this many pixels of the picture on show (a slowly
// turning ray) waits until it has moved that far: until then the two pictures differ only in
// how pixels sample the quads. One that stops short of it (the slow end of an ease) is drawn
// once it has stopped, so that the picture at rest is the exact one.
constexpr float kSubPixel = 1.0f;
constexpr size_t kAhead = 8;  // renderers asked for before they are reached

// Asks the memory for what sorting and drawing read of a renderer and its transform: they lie
// all over the heap, and the list walks thousands of them a frame. Only a hint.
void Prefetch(const RenderSystem::DrawEntry& e) {
    const auto* r = reinterpret_cast<const char*>(e.renderer);
    __builtin_prefetch(r);
    __builtin_prefetch(r + 64);
    e.transform->PrefetchMap();
}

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

// Each renderer knows its place in the draw list, so pooled copies that wake and sleep all
// battle long cost the same however many renderers the scene holds. A removal leaves a hole that
// the next sort closes; a new renderer joins at the end and the sort moves it to its place.
void RenderSystem::AddRenderer(Renderer* r) {
    if (r->listed_ != Renderer::kNotListed) return;
    r->listed_ = drawList_.size();
    drawList_.push_back({r->sortingLayer, r->sortingOrder, 0, r->creationIndex(), r, r->transform()});
    ++listedCount_;
}
void RenderSystem::RemoveRenderer(Renderer* r) {
    const size_t i = r->listed_;
    if (i == Renderer::kNotListed || i >= drawList_.size() || drawList_[i].renderer != r) return;
    drawList_[i].renderer = nullptr;
    r->listed_ = Renderer::kNotListed;
    --listedCount_;
    holes_ = true;
}

void RenderSystem::CloseHoles() {
    if (!holes_) return;
    holes_ = false;
    std::erase_if(drawList_, [](const DrawEntry& e) { return e.renderer == nullptr; });
    for (size_t i = 0; i < drawList_.size(); ++i) drawList_[i].renderer->listed_ = i;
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

namespace {
bool DrawsBefore(const RenderSystem::DrawEntry& a, const RenderSystem::DrawEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.index < b.index;
}
}  // namespace

// The list keeps last frame's order and most renderers keep their place, so an insertion sort
// has little to do. A total order (the creation index breaks ties) makes any sort stable; a
// list far out of order (a scene's first frame) goes to std::sort instead.
void RenderSystem::SortRenderers() {
    CloseHoles();
    const size_t n = drawList_.size();
    for (size_t i = 0; i < n; ++i) {
        // The renderers and their objects lie all over the heap: ask for the next ones early.
        if (i + kAhead < n) Prefetch(drawList_[i + kAhead]);
        DrawEntry& e = drawList_[i];
        e.layer = e.renderer->sortingLayer;
        e.order = e.renderer->sortingOrder;
        e.z = e.transform->worldMap().z;
    }
    SortNearlySorted(drawList_, DrawsBefore);
    for (size_t i = 0; i < n; ++i) drawList_[i].renderer->listed_ = i;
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
    // Where the frame changed clearly less than all of it (a turning ray, a ticking counter), a
    // device that kept the last picture redraws only there, and one that did not keeps this one
    // for the next frame. A busy frame (a battle) is drawn whole and kept by nobody.
    PixelRect area;
    if (!lost && drawnDevice_ == dev.serial() &&
        frame.ChangedArea(frames_[1 - current_], area, kPartialRedrawShare * dev.width() * dev.height())) {
        // Compared with the last frame drawn, not the last one made, so a slow turn adds up.
        if (captures_.empty() && frame.NearPicture(frames_[1 - current_], kSubPixel)) {
            const uint64_t print = frame.Fingerprint();
            if (print != waiting_) {
                waiting_ = print;
                frameDrawn_ = false;
                return;
            }
        }
        if (dev.keepsPicture())
            dev.LimitNextFrame(area);
        else
            dev.KeepNextPicture();
    }
    dev.BeginFrame();
    frame.Replay(dev);
    AnswerCaptures(&dev);
    dev.EndFrame();
    drawnDevice_ = dev.serial();
    waiting_ = 0;
    current_ = 1 - current_;
    frameDrawn_ = true;
}

void RenderSystem::DrawScene(RenderDevice& dev) {
    // Renderers do not change the scene, so from the sort through the world's drawing every
    // world map is checked once. A canvas places itself as it draws: a pass ends before them.
    std::optional<Transform::StillPass> still(std::in_place);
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
            if (!still) still.emplace();
            const CameraView view = cam->ViewFor(dev.width(), dev.height());
            const size_t n = drawList_.size();
            for (size_t i = 0; i < n; ++i) {
                if (i + kAhead < n) Prefetch(drawList_[i + kAhead]);
                drawList_[i].renderer->Draw(dev, view);
            }
        }
        still.reset();
        DrawCanvases(dev, cam, false);
        dev.SetClip(nullptr);
    }
    DrawCanvases(dev, nullptr, true);
}

}  // namespace lb
