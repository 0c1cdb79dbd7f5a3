#include "platform/RenderDevice.h"

#include "platform/Png.h"

namespace lb {

namespace {
uint64_t g_nextDeviceSerial = 1;
}

RenderDevice::RenderDevice() : serial_(g_nextDeviceSerial++) {}

void RenderDevice::FillRect(const Rect& s, Color c) {
    QuadDraw q;
    q.corners = {Vec2{s.x, s.y}, Vec2{s.x + s.w, s.y}, Vec2{s.x + s.w, s.y + s.h}, Vec2{s.x, s.y + s.h}};
    q.color = c;
    DrawQuad(q);
}

std::string RenderDevice::EncodePng(const uint8_t* rgba, int w, int h) { return Png::Encode(rgba, w, h); }

void RenderDevice::DrawText(const TextRequest& req, Vec2 p, Color c) {
    const TextImage img = Text(req);
    if (!img.texture) return;
    QuadDraw q;
    q.texture = img.texture;
    const float w = static_cast<float>(img.w), h = static_cast<float>(img.h);
    q.corners = {p, Vec2{p.x + w, p.y}, Vec2{p.x + w, p.y + h}, Vec2{p.x, p.y + h}};
    q.color = c;
    q.name = req.text;
    DrawQuad(q);
}

}  // namespace lb
