#include "platform/RenderStats.h"

#include <cmath>

namespace lb {

namespace {

// Room for an octagon clipped by four edges: each edge adds at most one corner.
struct Polygon {
    Vec2 p[12];
    int n = 0;
};

// Keeps the part of `in` on the side where `inside` holds, Sutherland–Hodgman style.
template <class Inside, class Cross>
Polygon ClipEdge(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const Vec2 a = in.p[i], b = in.p[i + 1 < in.n ? i + 1 : 0];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.p[out.n++] = a;
        if (ia != ib) out.p[out.n++] = cross(a, b);
    }
    return out;
}

// Every quad of a frame is measured: no division (a modulo) per corner.
float Area(const Vec2* p, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[i + 1 < n ? i + 1 : 0];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}
float Area(const Polygon& g) { return Area(g.p, g.n); }

}  // namespace

float ClippedArea(const Vec2* c, int count, const PixelRect& clip) {
    count = count < 8 ? count : 8;
    const float x0 = static_cast<float>(clip.x), x1 = static_cast<float>(clip.x + clip.w);
    const float y0 = static_cast<float>(clip.y), y1 = static_cast<float>(clip.y + clip.h);
    bool inside = true;
    for (int i = 0; i < count; ++i) {
        const Vec2 v = c[i];
        inside = inside && v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1;
    }
    if (inside) return Area(c, count);  // the usual case: nothing to cut
    Polygon g;
    for (int i = 0; i < count; ++i) g.p[g.n++] = c[i];
    const auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    const auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    g = ClipEdge(g, [&](Vec2 v) { return v.x >= x0; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x0); });
    g = ClipEdge(g, [&](Vec2 v) { return v.x <= x1; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x1); });
    g = ClipEdge(g, [&](Vec2 v) { return v.y >= y0; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y0); });
    g = ClipEdge(g, [&](Vec2 v) { return v.y <= y1; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y1); });
    return Area(g);
}

}  // namespace lb
