/*
 * Lays out rectangles in bins without overlap by tracking the free space as a list of rectangles.
 * packPages fills a page, then has packTight look for the smallest bin for that page's members;
 * packTight tries bins through pack, and pack calls placeBest once per size. placeBest asks
 * bestFor to score the sizes still waiting, then place cuts the winner out of the free list and
 * prune drops what became redundant. That list, free_, belongs to one packer object and covers one
 * bin, so each attempt starts with a new object.
 */
#include "RectPacker.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace lb::atlas {

namespace {

// Shared edges count as inside, so two equal rectangles contain each other; prune has to allow for
// that.
bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Strict comparisons: rectangles that only touch do not overlap, so placed sizes may sit edge to
// edge and any gap must already be part of the size.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

RectPacker::RectPacker(int width, int height) { free_.push_back({0, 0, width, height}); }

// Scores each free rectangle by the space left over, smaller side first. Putting 90x20 into 100x50
// leaves 10 and 30, so shortSide is 10 and longSide 30. The result sits in the free rectangle's
// top-left corner; with no fit, both scores stay at INT_MAX.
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

// Free rectangles overlap each other, so r must be cut out of every one it touches, not just the
// one it was placed in; otherwise a later size could land on top of it.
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
        // The pieces keep the full height or width and so overlap: 40x30 placed in the corner of a
        // free 100x100 leaves 60x100 on the right and 100x70 below, sharing the far corner.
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
            // Skipping dead entries keeps one of two equal rectangles: the first dies to the
            // second, which then no longer looks at the first. Without this both would go and
            // their space would be lost.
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

// done and out run parallel to sizes, and both change only when something is placed.
bool RectPacker::placeBest(const std::vector<Rect>& sizes, std::vector<bool>& done, std::vector<Rect>& out) {
    int bestShort = INT_MAX, bestLong = INT_MAX;
    size_t bestIndex = sizes.size();
    Rect bestRect;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (done[i]) continue;
        int s = 0, l = 0;
        const auto r = bestFor(sizes[i].w, sizes[i].h, s, l);
        if (!r) continue;
        // Strict comparison, so of equally good sizes the one earliest in the input wins and the
        // layout is repeatable.
        if (s < bestShort || (s == bestShort && l < bestLong)) {
            bestShort = s;
            bestLong = l;
            bestIndex = i;
            bestRect = *r;
        }
    }
    if (bestIndex == sizes.size()) return false;
    place(bestRect);
    out[bestIndex] = bestRect;
    done[bestIndex] = true;
    return true;
}

std::optional<std::vector<Rect>> RectPacker::pack(const std::vector<Rect>& sizes, int maxWidth, int maxHeight) {
    RectPacker bin(maxWidth, maxHeight);
    std::vector<Rect> out(sizes.size());
    std::vector<bool> done(sizes.size(), false);
    // Every successful call places exactly one size, so this many rounds place them all; an empty
    // input gives an empty layout.
    for (size_t placed = 0; placed < sizes.size(); ++placed)
        if (!bin.placeBest(sizes, done, out)) return std::nullopt;  // the rest fits nowhere
    return out;
}

std::optional<std::vector<RectPacker::Page>> RectPacker::packPages(const std::vector<Rect>& sizes, int maxSide) {
    std::vector<Page> pages;
    std::vector<bool> done(sizes.size(), false);
    size_t left = sizes.size();
    while (left > 0) {
        // Fill one whole page with what fits, then lay exactly those out as tightly as possible.
        RectPacker bin(maxSide, maxSide);
        std::vector<Rect> where(sizes.size());
        // Works on a copy, so that comparing it with done afterwards shows which sizes this page
        // took.
        std::vector<bool> taken = done;
        while (bin.placeBest(sizes, taken, where)) {}
        Page page;
        for (size_t i = 0; i < sizes.size(); ++i)
            if (taken[i] && !done[i]) page.members.push_back(i);
        // Nothing fitted even an empty page. Stopping here also keeps the loop from running
        // forever, as left would not shrink.
        if (page.members.empty()) return std::nullopt;  // a size larger than a page
        std::vector<Rect> own;
        for (size_t i : page.members) own.push_back(sizes[i]);
        if (auto tight = packTight(own, maxSide, page.w, page.h)) {
            page.rects = std::move(*tight);
        } else {
            // The greedy choice can differ on the smaller set; the whole-page layout still holds.
            page.w = page.h = 0;
            for (size_t i : page.members) {
                page.rects.push_back(where[i]);
                page.w = std::max(page.w, where[i].right());
                page.h = std::max(page.h, where[i].bottom());
            }
        }
        for (size_t i : page.members) done[i] = true;
        left -= page.members.size();
        pages.push_back(std::move(page));
    }
    return pages;
}

std::optional<std::vector<Rect>> RectPacker::packTight(const std::vector<Rect>& sizes, int maxSide, int& outW,
                                                       int& outH) {
    if (sizes.empty()) {
        outW = outH = 0;
        return std::vector<Rect>{};
    }
    long long area = 0;
    int widest = 0, tallest = 0;
    for (const Rect& s : sizes) {
        area += static_cast<long long>(s.w) * s.h;
        widest = std::max(widest, s.w);
        tallest = std::max(tallest, s.h);
    }
    // Bins from the smallest longest side up, then by area; the first that holds everything
    // wins, and its used box is what the picture needs.
    constexpr int kStep = 64;
    struct Bin {
        int w, h;
    };
    std::vector<Bin> bins;
    // Bin sides are multiples of 64. Bins too narrow, too low or too small in area for the sizes
    // are left out, as packing them could not succeed.
    for (int w = kStep; w <= maxSide; w += kStep)
        for (int h = kStep; h <= maxSide; h += kStep)
            if (w >= widest && h >= tallest && static_cast<long long>(w) * h >= area) bins.push_back({w, h});
    // 192x192 comes before 256x64 because its longest side is shorter, although its area is
    // larger. For equal areas the wider bin goes first, so 256x128 is tried before 128x256.
    std::sort(bins.begin(), bins.end(), [](const Bin& a, const Bin& b) {
        const int sa = std::max(a.w, a.h), sb = std::max(b.w, b.h);
        if (sa != sb) return sa < sb;
        const long long aa = static_cast<long long>(a.w) * a.h, ab = static_cast<long long>(b.w) * b.h;
        return aa != ab ? aa < ab : a.w > b.w;
    });
    for (const Bin& bin : bins) {
        auto layout = pack(sizes, bin.w, bin.h);
        if (!layout) continue;
        // The used box can be smaller than the bin: a single 50x30 size in a 64x64 bin reports
        // 50x30.
        outW = outH = 0;
        for (const Rect& r : *layout) {
            outW = std::max(outW, r.right());
            outH = std::max(outH, r.bottom());
        }
        return layout;
    }
    return std::nullopt;
}

}  // namespace lb::atlas
