#include "platform/FrameList.h"

namespace lb {

void FrameList::Begin(RenderDevice& target) {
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
           p.flipX == q.flipX && p.flipY == q.flipY && p.opaque == q.opaque && p.name.data() == q.name.data() &&
           p.name.size() == q.name.size();
}

bool FrameList::SamePicture(const FrameList& o) const {
    if (width_ != o.width_ || height_ != o.height_ || commands_.size() != o.commands_.size()) return false;
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!Same(commands_[i], o.commands_[i])) return false;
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
