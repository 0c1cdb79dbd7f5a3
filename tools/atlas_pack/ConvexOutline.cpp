#include "ConvexOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lb::atlas {

namespace {

using Point = ConvexOutline::Point;
constexpr double kEps = 1e-9;

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Cross(Point o, Point a, Point b) { return Cross(a - o, b - o); }

// Andrew's monotone chain; positive turns, which on a screen (y down) run clockwise.
std::vector<Point> Hull(std::vector<Point> pts) {
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    pts.erase(std::unique(pts.begin(), pts.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Point> h(2 * pts.size());
    size_t k = 0;
    for (const Point& p : pts) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p) <= 0) --k;
        h[k++] = p;
    }
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

// The part of convex `poly` on the side of the axis line where keep(p) holds.
template <class Keep, class Cut>
std::vector<Point> Clip(const std::vector<Point>& poly, Keep keep, Cut cut) {
    std::vector<Point> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point a = poly[i], b = poly[(i + 1) % poly.size()];
        if (keep(a)) out.push_back(a);
        if (keep(a) != keep(b)) out.push_back(cut(a, b));
    }
    return out;
}

std::vector<Point> ClipToRect(std::vector<Point> p, double w, double h) {
    auto atX = [](double x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    p = Clip(p, [](Point q) { return q.x >= 0; }, atX(0));
    p = Clip(p, [w](Point q) { return q.x <= w; }, atX(w));
    p = Clip(p, [](Point q) { return q.y >= 0; }, atY(0));
    p = Clip(p, [h](Point q) { return q.y <= h; }, atY(h));
    // Clipping leaves repeated and in-line points behind.
    std::vector<Point> out;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point prev = out.empty() ? p.back() : out.back(), next = p[(i + 1) % p.size()];
        if (std::abs(Cross(prev, p[i], next)) > kEps) out.push_back(p[i]);
    }
    return out;
}

}  // namespace

double ConvexOutline::Area(const std::vector<Point>& polygon) {
    double a = 0;
    for (size_t i = 0; i < polygon.size(); ++i) a += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(a) * 0.5;
}

std::vector<Point> ConvexOutline::Fit(const Image& img, int margin, int maxPoints, double costPerSide) {
    const int w = img.width(), h = img.height();
    // Each row's outermost visible pixels, grown by the margin into little octagons: the hull of
    // those holds every visible pixel's.
    std::vector<Point> pts;
    const double m = margin;
    for (int y = 0; y < h; ++y) {
        int x0 = w, x1 = -1;
        for (int x = 0; x < w; ++x)
            if (img.pixel(x, y)[3] != 0) {
                x0 = std::min(x0, x);
                x1 = x;
            }
        for (const int x : {x0, x1}) {
            if (x1 < 0) break;
            const double l = x, t = y, r = x + 1, b = y + 1;
            pts.insert(pts.end(), {{l - m, t}, {l, t - m}, {r, t - m}, {r + m, t}, {r + m, b}, {r, b + m}, {l, b + m}, {l - m, b}});
        }
    }
    std::vector<Point> poly = ClipToRect(Hull(std::move(pts)), w, h);
    if (poly.size() < 3) return {};

    // Fewer points, greedily: drop the edge whose neighbours, drawn on until they meet, add the
    // least area, as long as they meet inside the picture. The best polygon of each size is kept.
    const double whole = static_cast<double>(w) * h, pixelsPerTriangle = costPerSide * std::sqrt(whole);
    std::vector<Point> best;
    double bestCost = 2 * pixelsPerTriangle + whole;  // the rectangle: two triangles
    auto consider = [&] {
        const double cost = static_cast<double>(poly.size() - 2) * pixelsPerTriangle + Area(poly);
        if (static_cast<int>(poly.size()) <= maxPoints && cost < bestCost - kEps) {
            bestCost = cost;
            best = poly;
        }
    };
    consider();
    while (poly.size() > 3) {
        const size_t n = poly.size();
        size_t drop = n;
        Point meet{};
        double added = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            const Point a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n], d = poly[(i + 2) % n];
            const Point d0 = b - a, d1 = d - c;
            const double denom = Cross(d0, d1);
            if (denom <= kEps) continue;  // the neighbours part or run side by side
            const double t = Cross(c - b, d1) / denom;
            const Point p{b.x + t * d0.x, b.y + t * d0.y};
            if (t < 0 || p.x < -kEps || p.y < -kEps || p.x > w + kEps || p.y > h + kEps) continue;
            const double area = std::abs(Cross(b, p, c)) * 0.5;
            if (area < added) {
                added = area;
                drop = i;
                meet = p;
            }
        }
        if (drop == n) break;
        poly[drop] = {std::clamp(meet.x, 0.0, static_cast<double>(w)), std::clamp(meet.y, 0.0, static_cast<double>(h))};
        poly.erase(poly.begin() + static_cast<std::ptrdiff_t>((drop + 1) % n));
        consider();
    }
    return best;
}

}  // namespace lb::atlas
