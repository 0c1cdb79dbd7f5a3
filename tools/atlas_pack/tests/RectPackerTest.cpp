/*
 * Checks the rectangle packer at three levels: pack() into a fixed bin, packTight() into the
 * smallest sheet it finds, and packPages() over several pages of limited side. All successful
 * non-empty layouts go through expectValidLayout(), so a new case only needs sizes and bounds.
 * What cannot be placed is reported by an empty result, not by an exception.
 */
#include <gtest/gtest.h>

#include "RectPacker.h"

using lb::atlas::Rect;
using lb::atlas::RectPacker;

namespace {

// Placed rectangles must come back in the order of the sizes and unrotated, as callers match them
// by position. The x and y in sizes are ignored.
void expectValidLayout(const std::vector<Rect>& sizes, const std::vector<Rect>& placed, int binW, int binH) {
    ASSERT_EQ(placed.size(), sizes.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].w, sizes[i].w) << i;
        EXPECT_EQ(placed[i].h, sizes[i].h) << i;
        EXPECT_GE(placed[i].x, 0);
        EXPECT_GE(placed[i].y, 0);
        EXPECT_LE(placed[i].right(), binW);
        EXPECT_LE(placed[i].bottom(), binH);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Rect &a = placed[i], &b = placed[j];
            // Touching is allowed: a 64-wide rectangle at 0 has right() 64, and its neighbour may
            // start at x = 64. Without that the exact-fill case could not pass.
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << "rect " << i << " overlaps rect " << j;
        }
    }
}

struct PackCase {
    const char* what;
    std::vector<Rect> sizes;
    int binW, binH;
};

// GoogleTest finds this overload by the argument's type and prints the case's description in place
// of its raw bytes.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.what; }

class RectPackerFits : public ::testing::TestWithParam<PackCase> {};

TEST_P(RectPackerFits, PlacesEverySizeWithoutOverlap) {
    const PackCase& c = GetParam();
    const auto placed = RectPacker::pack(c.sizes, c.binW, c.binH);
    ASSERT_TRUE(placed) << c.what;
    expectValidLayout(c.sizes, *placed, c.binW, c.binH);
}

std::vector<Rect> many(int n, int w, int h) { return std::vector<Rect>(n, Rect{0, 0, w, h}); }

// Sizes come from a fixed formula, so each run packs the same set: 10x8, then 47x61, staying
// within 199 wide and 237 high.
std::vector<Rect> mixed() {
    std::vector<Rect> v;
    for (int i = 0; i < 60; ++i) v.push_back({0, 0, 10 + (i * 37) % 190, 8 + (i * 53) % 230});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, RectPackerFits,
                         ::testing::Values(PackCase{"exact fill", many(16, 64, 64), 256, 256},
                                           PackCase{"one fills the bin", many(1, 512, 300), 512, 300},
                                           PackCase{"mixed sizes", mixed(), 1024, 1024},
                                           PackCase{"wide and tall", {{0, 0, 1920, 1080}, {0, 0, 130, 810},
                                                                      {0, 0, 1920, 1080}, {0, 0, 40, 40}},
                                                    4096, 4096}));

TEST(RectPacker, RefusesWhatCannotFit) {
    // Sixteen 64x64 squares already fill 256x256, so the seventeenth has no room left.
    EXPECT_FALSE(RectPacker::pack(many(17, 64, 64), 256, 256));
    EXPECT_FALSE(RectPacker::pack({{0, 0, 300, 10}}, 256, 256));
}

TEST(RectPacker, TightLayoutBoundsEverythingAndIsNoLargerThanNeeded) {
    const auto sizes = mixed();
    int w = 0, h = 0;
    const auto placed = RectPacker::packTight(sizes, 4096, w, h);
    ASSERT_TRUE(placed);
    expectValidLayout(sizes, *placed, w, h);
    long long area = 0;
    // Widened before multiplying, so the product and the sum are both computed in long long.
    for (const Rect& s : sizes) area += static_cast<long long>(s.w) * s.h;
    EXPECT_GE(static_cast<long long>(w) * h, area);
    // A sane packer wastes well under half the sheet on such a set.
    EXPECT_LT(static_cast<long long>(w) * h, area * 2);
}

TEST(RectPacker, PagesHoldEverySizeOnceWithinTheirSide) {
    struct Case {
        const char* what;
        std::vector<Rect> sizes;
        size_t pages;
    };
    // Three backdrops need a page each, since 2 * 1084 = 2168 passes 2048. One backdrop with two
    // strips takes 1084 + 194 + 194 = 1472 rows. Icons fit 6 across and 13 down, 78 a page, so 130
    // need two.
    const Case cases[] = {
        {"fits one page", mixed(), 1},
        {"three backdrops", many(3, 1924, 1084), 3},
        {"a backdrop with its strips", {{0, 0, 1924, 1084}, {0, 0, 1924, 194}, {0, 0, 1924, 194}}, 1},
        {"a sheet's worth of icons", many(130, 304, 154), 2},
    };
    for (const Case& c : cases) {
        const auto pages = RectPacker::packPages(c.sizes, 2048);
        ASSERT_TRUE(pages) << c.what;
        EXPECT_EQ(pages->size(), c.pages) << c.what;
        std::vector<int> seen(c.sizes.size(), 0);
        for (const RectPacker::Page& page : *pages) {
            EXPECT_LE(page.w, 2048) << c.what;
            EXPECT_LE(page.h, 2048) << c.what;
            std::vector<Rect> sizes;
            // Members are positions in the input sizes and run parallel to page.rects; the
            // counters then prove that no size was lost or placed twice.
            for (size_t i : page.members) {
                ++seen[i];
                sizes.push_back(c.sizes[i]);
            }
            expectValidLayout(sizes, page.rects, page.w, page.h);
        }
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << c.what << ": size " << i;
    }
}

TEST(RectPacker, NoPagesForASizeLargerThanAPage) {
    // One size a single pixel too wide fails the whole call, even though the other would fit.
    EXPECT_FALSE(RectPacker::packPages({{0, 0, 10, 10}, {0, 0, 2049, 10}}, 2048));
}

TEST(RectPacker, TightLayoutOfNothingIsEmpty) {
    // Starting at 5 shows that the call itself sets both to zero.
    int w = 5, h = 5;
    const auto placed = RectPacker::packTight({}, 4096, w, h);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->empty());
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

}  // namespace
