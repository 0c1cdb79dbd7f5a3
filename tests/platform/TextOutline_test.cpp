// The outline baked from a glyph mask: what the eight copies of the text leave when stacked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/TextOutline.h"

namespace lb::test {
namespace {

struct MaskCase {
    std::string what;
    int w, h;
    std::vector<uint8_t> mask;  // rows top to bottom
    float width, alpha;
    std::vector<uint8_t> want;  // (w + 2 pad) x (h + 2 pad)
    OutlineShift shift = OutlineShift::Filtered;
};

std::vector<uint8_t> Bake(const MaskCase& c) {
    const int pad = OutlinePad(c.width);
    std::vector<uint8_t> out(static_cast<size_t>(c.w + 2 * pad) * (c.h + 2 * pad), 7);
    BakeOutline({c.mask.data(), c.w, c.h, 1, c.w}, c.width, c.alpha, out.data(), 1, c.shift);
    return out;
}

// The expected values are the stacked copies worked by hand. Filtered, a copy at a fractional
// offset covers a pixel by the part of the glyph pixel's square that lands on it: the diagonal
// copies of a 1-pixel outline sit 0.7071 px across and down, so they cover the pixel diagonally
// beside the glyph by 0.7071^2 = 0.5 and the glyph's own pixel by 0.2929^2.
TEST(TextOutlineTest, TheOutlineIsTheStackOfTheEightCopies) {
    const MaskCase cases[] = {
        {"a single pixel, 1 px: full beside it, half at its corners, a third under it (four thin diagonals)",
         1, 1, {255}, 1, 1,
         {128, 255, 128,
          255, 77, 255,
          128, 255, 128}},
        {"the same at half alpha: beside it the straight copy and two diagonal ones stack",
         1, 1, {255}, 1, 0.5f,
         {64, 153, 64,
          153, 41, 153,
          64, 153, 64}},
        {"3 px: the straight copies 3 px away, the diagonal ones 2.12 px across and down, mostly on one pixel",
         1, 1, {255}, 3, 1,
         {4, 27, 0, 255, 0, 27, 4,
          27, 197, 0, 0, 0, 197, 27,
          0, 0, 0, 0, 0, 0, 0,
          255, 0, 0, 0, 0, 0, 255,
          0, 0, 0, 0, 0, 0, 0,
          27, 197, 0, 0, 0, 197, 27,
          4, 27, 0, 255, 0, 27, 4}},
        {"on whole pixels the diagonal copies go to (0, 0), (-1, 0), (0, -1) and (-1, -1): up and left",
         1, 1, {255}, 1, 1,
         {255, 255, 0,
          255, 255, 255,
          0, 255, 0}, OutlineShift::WholePixels},
        {"the same at half alpha: two copies stack left of the pixel and two above it",
         1, 1, {255}, 1, 0.5f,
         {128, 191, 0,
          191, 128, 128,
          0, 128, 0}, OutlineShift::WholePixels},
        {"width 0: eight copies on the glyph, 1 - (1 - a)^8",
         3, 1, {255, 128, 64}, 0, 1,
         {255, 254, 230}},
    };
    for (const MaskCase& c : cases) {
        const std::vector<uint8_t> got = Bake(c);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1) << c.what << ", pixel " << i;
    }
}

TEST(TextOutlineTest, AnEdgeOutlinedByAWholeWidthEndsAtThatWidth) {
    // A column 2 px wide in a 4 px wide, 9 px tall mask: its 2 px outline covers both clear
    // columns and ends there; the pad beyond stays clear, and the column itself is covered.
    MaskCase c{"", 4, 9, {}, 2, 1, {}};
    for (int y = 0; y < 9; ++y) c.mask.insert(c.mask.end(), {255, 255, 0, 0});
    const std::vector<uint8_t> got = Bake(c);
    const int ow = 8;
    const std::vector<uint8_t> middle(got.begin() + 6 * ow, got.begin() + 7 * ow);
    EXPECT_EQ(middle, (std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 0, 0}));
}

TEST(TextOutlineTest, ReadsAndWritesTheAlphaOfRgbaPixels) {
    // A 2 x 2 RGBA image whose only opaque pixel is at (1, 0); rows padded to 12 bytes.
    std::vector<uint8_t> rgba(24, 0);
    rgba[4 + 3] = 255;
    rgba[1] = 200;  // colour is not alpha
    const AlphaView mask{rgba.data() + 3, 2, 2, 4, 12};
    std::vector<uint8_t> out(4 * 4 * 4, 9);
    BakeOutline(mask, 1, 1, out.data() + 3, 4);
    std::vector<uint8_t> plane(16);
    BakeOutline({std::vector<uint8_t>{0, 255, 0, 0}.data(), 2, 2, 1, 2}, 1, 1, plane.data());
    for (size_t i = 0; i < plane.size(); ++i) {
        EXPECT_EQ(out[i * 4 + 3], plane[i]) << i;
        EXPECT_EQ(out[i * 4], 9) << "only the alpha bytes are written";
    }
    EXPECT_EQ(plane[2], 255) << "beside the pixel, above it";
}

TEST(TextOutlineTest, ThePadIsTheWidthRoundedUp) {
    struct Case {
        float width;
        int pad;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{1.5f, 2}, Case{2.0004f, 2}, Case{3, 3}, Case{-1, 0}})
        EXPECT_EQ(OutlinePad(c.width), c.pad) << c.width;
}

}  // namespace
}  // namespace lb::test
