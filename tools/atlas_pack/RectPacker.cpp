#include "RectPacker.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace lb::atlas {

namespace {

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

RectPacker::RectPacker(int width, int height) { free_.push_back({0, 0, width, height}); }

std::optional<Rect> RectPacker::bestFor(int w, int h, int& shortSide, int& longSide) const {
    std::optional<Rect> best;
    shortSide = INT_MAX;
    longSide = INT_MAX;
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) continue;
        const int leftW = f.w - w, leftH = f.h - h;
        const int s = std::min(leftW, leftH), l = std::max(leftW, leftH);
        // Ties go to the higher, then leftmost spot so the used area stays compact.
        const bool better = s < shortSide || (s == shortSide && l < longSide) ||
                            (s == shortSide && l == longSide && best &&
                             (f.y < best->y || (f.y == best->y && f.x < best->x)));
        if (better) {
            best = Rect{f.x, f.y, w, h};
            shortSide = s;
            longSide = l;
        }
    }
    return best;
}

void RectPacker::place(const Rect& r) {
    std::vector<Rect> next;
    next.reserve(free_.size() + 4);
    for (const Rect& f : free_) {
        if (!overlaps(f, r)) {
            next.push_back(f);
            continue;
        }
        // Split the free rectangle into the up to four maximal pieces around r.
        if (r.x > f.x) next.push_back({f.x, f.y, r.x - f.x, f.h});
        if (r.right() < f.right()) next.push_back({r.right(), f.y, f.right() - r.right(), f.h});
        if (r.y > f.y) next.push_back({f.x, f.y, f.w, r.y - f.y});
        if (r.bottom() < f.bottom()) next.push_back({f.x, r.bottom(), f.w, f.bottom() - r.bottom()});
    }
    free_ = std::move(next);
    prune();
}

void RectPacker::prune() {
    std::vector<bool> dead(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        if (dead[i]) continue;
        for (size_t j = 0; j < free_.size(); ++j) {
            if (i == j || dead[j]) continue;
            if (contains(free_[j], free_[i])) {
                dead[i] = true;
                break;
            }
        }
    }
    std::vector<Rect> kept;
    kept.reserve(free_.size());
    for (size_t i = 0; i < free_.size(); ++i) {
        if (!dead[i]) kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

std::optional<std::vector<Rect>> RectPacker::pack(const std::vector<Rect>& sizes, int maxWidth, int maxHeight) {
    RectPacker bin(maxWidth, maxHeight);
    std::vector<Rect> out(sizes.size());
    std::vector<bool> done(sizes.size(), false);
    for (size_t placed = 0; placed < sizes.size(); ++placed) {
        int bestShort = INT_MAX, bestLong = INT_MAX;
        size_t bestIndex = sizes.size();
        Rect bestRect;
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (done[i]) continue;
            int s = 0, l = 0;
            const auto r = bin.bestFor(sizes[i].w, sizes[i].h, s, l);
            if (!r) return std::nullopt;  // this one fits nowhere, so the set cannot fit
            if (s < bestShort || (s == bestShort && l < bestLong)) {
                bestShort = s;
                bestLong = l;
                bestIndex = i;
                bestRect = *r;
            }
        }
        bin.place(bestRect);
        out[bestIndex] = bestRect;
        done[bestIndex] = true;
    }
    return out;
}

std::optional<std::vector<Rect>> RectPacker::packTight(const std::vector<Rect>& sizes, int maxSide, int& outW,
                                                       int& outH) {
    long long area = 0;
    int widest = 0;
    for (const Rect& s : sizes) {
        area += static_cast<long long>(s.w) * s.h;
        widest = std::max(widest, s.w);
    }
    std::optional<std::vector<Rect>> best;
    long long bestArea = LLONG_MAX;
    int bestSide = INT_MAX;
    for (int width = 128; width <= maxSide; width += 128) {
        if (width < widest) continue;
        if (static_cast<long long>(width) * maxSide < area) continue;
        auto layout = pack(sizes, width, maxSide);
        if (!layout) continue;
        int w = 0, h = 0;
        for (const Rect& r : *layout) {
            w = std::max(w, r.right());
            h = std::max(h, r.bottom());
        }
        const long long used = static_cast<long long>(w) * h;
        const int side = std::max(w, h);
        // The longest side decides first (texture limits are per side), then the area.
        if (side < bestSide || (side == bestSide && used < bestArea)) {
            bestSide = side;
            bestArea = used;
            outW = w;
            outH = h;
            best = std::move(layout);
        }
    }
    if (sizes.empty()) {
        outW = outH = 0;
        return std::vector<Rect>{};
    }
    return best;
}

}  // namespace lb::atlas
