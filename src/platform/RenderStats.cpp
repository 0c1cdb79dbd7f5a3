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
        const Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.p[out.n++] = a;
        if (ia != ib) out.p[out.n++] = cross(a, b);
    }
    return out;
}

float Area(const Polygon& g) {
    float twice = 0;
    for (int i = 0; i < g.n; ++i) {
        const Vec2 a = g.p[i], b = g.p[(i + 1) % g.n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

}  // namespace

float ClippedArea(const Vec2* c, int count, const PixelRect& clip) {
    Polygon g;
    for (int i = 0; i < count && i < 8; ++i) g.p[g.n++] = c[i];
    const float x0 = static_cast<float>(clip.x), x1 = static_cast<float>(clip.x + clip.w);
    const float y0 = static_cast<float>(clip.y), y1 = static_cast<float>(clip.y + clip.h);
    bool inside = true;
    for (int i = 0; i < g.n; ++i) {
        const Vec2 v = g.p[i];
        inside = inside && v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1;
    }
    if (inside) return Area(g);  // the usual case: nothing to cut
    const auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    const auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    g = ClipEdge(g, [&](Vec2 v) { return v.x >= x0; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x0); });
    g = ClipEdge(g, [&](Vec2 v) { return v.x <= x1; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x1); });
    g = ClipEdge(g, [&](Vec2 v) { return v.y >= y0; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y0); });
    g = ClipEdge(g, [&](Vec2 v) { return v.y <= y1; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y1); });
    return Area(g);
}

}  // namespace lb
