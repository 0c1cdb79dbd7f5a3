#include "platform/FrameList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Fnv.h"

namespace lb {

void FrameList::Begin(RenderDevice& target) {
    // Room for a crowded battle from the first frame: a list that grew mid-battle would reach
    // the heap in the middle of play. (Headless runs never begin one, and keep nothing.)
    if (commands_.capacity() < kRoom) commands_.reserve(kRoom);
    target_ = &target;
    width_ = target.width();
    height_ = target.height();
    commands_.clear();
}

void FrameList::SetClip(const PixelRect* r) {
    Command c{r ? Kind::Clip : Kind::NoClip, {}, r ? *r : PixelRect{}};
    commands_.push_back(c);
}

void FrameList::Clear(const PixelRect& r, Color color) {
    Command c{Kind::Clear, {}, r};
    c.quad.color = color;
    commands_.push_back(c);
}

void FrameList::DrawQuad(const QuadDraw& q) { commands_.push_back({Kind::Quad, q, {}}); }

bool FrameList::Same(const Command& a, const Command& b) {
    if (a.kind != b.kind || !(a.rect == b.rect)) return false;
    const QuadDraw &p = a.quad, &q = b.quad;
    // The name counts by identity: a different sprite or text at the same place is a change.
    return p.texture == q.texture && p.corners == q.corners && p.source == q.source && p.color == q.color &&
           p.flipX == q.flipX && p.flipY == q.flipY && p.opaque == q.opaque && p.outline == q.outline && p.name.data() == q.name.data() &&
           p.name.size() == q.name.size();
}

bool FrameList::SamePicture(const FrameList& o) const {
    if (width_ != o.width_ || height_ != o.height_ || commands_.size() != o.commands_.size()) return false;
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!Same(commands_[i], o.commands_[i])) return false;
    return true;
}

uint64_t FrameList::Fingerprint() const {
    // FNV-1a over whole fields rather than bytes: it runs on every held-back frame of a turning ray.
    uint64_t h = kFnvBasis;
    const auto mix = [&h](const auto& v) {
        uint64_t word = 0;
        static_assert(sizeof v <= sizeof word);
        std::memcpy(&word, &v, sizeof v);
        h = FnvWord(h, word);
    };
    mix(width_);
    mix(height_);
    // Field by field: the padding between them holds anything.
    for (const Command& c : commands_) {
        const QuadDraw& q = c.quad;
        mix(c.kind);
        mix(c.rect.x), mix(c.rect.y), mix(c.rect.w), mix(c.rect.h);
        mix(q.texture);
        for (const Vec2& p : q.corners) mix(p.x), mix(p.y);
        mix(q.source.x), mix(q.source.y), mix(q.source.w), mix(q.source.h);
        mix(q.color.r), mix(q.color.g), mix(q.color.b), mix(q.color.a);
        mix(q.flipX), mix(q.flipY), mix(q.opaque);
        mix(q.outline);
        const char* name = q.name.data();
        mix(name);
        mix(q.name.size());
    }
    return h;
}

bool FrameList::NearPicture(const FrameList& o, float pixels) const {
    if (width_ != o.width_ || height_ != o.height_ || commands_.size() != o.commands_.size()) return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command &a = commands_[i], &b = o.commands_[i];
        if (Same(a, b)) continue;
        if (a.kind != Kind::Quad || b.kind != Kind::Quad) return false;
        Command moved = b;
        moved.quad.corners = a.quad.corners;
        if (!Same(a, moved)) return false;
        // The visible outline's points (the same count in both: only the corners differ).
        Vec2 pa[QuadOutline::kMaxPoints], pb[QuadOutline::kMaxPoints];
        const int n = VisibleOutline(a.quad, pa);
        VisibleOutline(b.quad, pb);
        for (int k = 0; k < n; ++k) {
            const Vec2 d = pa[k] - pb[k];
            if (!(std::abs(d.x) < pixels && std::abs(d.y) < pixels)) return false;
        }
    }
    return true;
}

namespace {

// Grows `box` (x0, y0, x1, y1; empty when x0 >= x1) to hold `r`.
void Grow(int box[4], const PixelRect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (box[0] >= box[2]) {
        box[0] = r.x, box[1] = r.y, box[2] = r.x + r.w, box[3] = r.y + r.h;
        return;
    }
    box[0] = std::min(box[0], r.x);
    box[1] = std::min(box[1], r.y);
    box[2] = std::max(box[2], r.x + r.w);
    box[3] = std::max(box[3], r.y + r.h);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The whole pixels a quad can show something on (a pixel more each way for filtering; its clear
// corners left out), within `clip`.
PixelRect QuadBox(const QuadDraw& q, const PixelRect& clip) {
    Vec2 outline[QuadOutline::kMaxPoints];
    const int n = VisibleOutline(q, outline);
    float x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        const Vec2& p = outline[i];
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, clip);
}

}  // namespace

bool FrameList::ChangedArea(const FrameList& before, PixelRect& area, double wholeFrom) const {
    if (width_ != before.width_ || height_ != before.height_ || commands_.size() != before.commands_.size())
        return false;
    const PixelRect all{0, 0, width_, height_};
    PixelRect clip = all;  // the same in both lists: a clip that differs ends the comparison
    int box[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command &now = commands_[i], &was = before.commands_[i];
        if (now.kind != was.kind) return false;
        switch (now.kind) {
            case Kind::Clip:
                if (!(now.rect == was.rect)) return false;
                clip = Intersect(now.rect, all);
                continue;
            case Kind::NoClip: clip = all; continue;
            case Kind::Clear:
                if (Same(now, was)) continue;
                Grow(box, Intersect(now.rect, all));
                Grow(box, Intersect(was.rect, all));
                break;
            case Kind::Quad:
                if (Same(now, was)) continue;
                Grow(box, QuadBox(now.quad, clip));
                Grow(box, QuadBox(was.quad, clip));
                break;
        }
        // The box only grows: a busy frame (a battle) is known to change whole long before its end.
        if (static_cast<double>(box[2] - box[0]) * (box[3] - box[1]) >= wholeFrom) return false;
    }
    area = box[0] < box[2] ? PixelRect{box[0], box[1], box[2] - box[0], box[3] - box[1]} : PixelRect{};
    return true;
}

void FrameList::Replay(RenderDevice& dev) const {
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Quad: dev.DrawQuad(c.quad); break;
            case Kind::Clear: dev.Clear(c.rect, c.quad.color); break;
            case Kind::Clip: dev.SetClip(&c.rect); break;
            case Kind::NoClip: dev.SetClip(nullptr); break;
        }
    }
}

}  // namespace lb
