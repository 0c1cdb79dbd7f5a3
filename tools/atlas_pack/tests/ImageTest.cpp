#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "Image.h"

using lb::atlas::Image;

namespace {

std::array<int, 4> at(const Image& img, int x, int y) {
    const auto* p = img.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// 2×2 sprite with four distinct opaque colours.
Image quad() {
    Image s(2, 2);
    s.fillRect(0, 0, 1, 1, 0xff0000ff);
    s.fillRect(1, 0, 1, 1, 0x00ff00ff);
    s.fillRect(0, 1, 1, 1, 0x0000ffff);
    s.fillRect(1, 1, 1, 1, 0xffffffff);
    return s;
}

TEST(Image, ExtrusionRepeatsEdgesAndCornersOutward) {
    Image sheet(8, 8);
    sheet.blitExtruded(quad(), 3, 3, 2);
    EXPECT_EQ(at(sheet, 3, 3), (std::array<int, 4>{255, 0, 0, 255}));   // the sprite itself
    EXPECT_EQ(at(sheet, 1, 1), (std::array<int, 4>{255, 0, 0, 255}));   // top-left corner block
    EXPECT_EQ(at(sheet, 6, 3), (std::array<int, 4>{0, 255, 0, 255}));   // right edge, 2 px out
    EXPECT_EQ(at(sheet, 3, 6), (std::array<int, 4>{0, 0, 255, 255}));   // bottom edge
    EXPECT_EQ(at(sheet, 6, 6), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(at(sheet, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));       // beyond the padding
    EXPECT_EQ(at(sheet, 7, 4), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(Image, ExtrusionClipsAtTheSheetEdge) {
    Image sheet(3, 3);
    sheet.blitExtruded(quad(), 0, 0, 2);  // padding runs off the left and top
    EXPECT_EQ(at(sheet, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(sheet, 2, 2), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(Image, BleedColoursTransparentPixelsButKeepsThemTransparent) {
    Image s(5, 1);
    s.fillRect(0, 0, 1, 1, 0xc08040ff);
    s.bleedColour(2);
    EXPECT_EQ(at(s, 1, 0), (std::array<int, 4>{0xc0, 0x80, 0x40, 0}));
    EXPECT_EQ(at(s, 2, 0), (std::array<int, 4>{0xc0, 0x80, 0x40, 0}));
    EXPECT_EQ(at(s, 3, 0), (std::array<int, 4>{0, 0, 0, 0}));  // out of reach of two passes
}

TEST(Image, ShrinkWeightsColourByAlpha) {
    // Half the area is opaque red, half fully transparent black: the result is red at half alpha,
    // not a dark red.
    Image s(2, 1);
    s.fillRect(0, 0, 1, 1, 0xff0000ff);
    const Image small = s.shrunk(1, 1);
    EXPECT_EQ(at(small, 0, 0), (std::array<int, 4>{255, 0, 0, 128}));
}

TEST(Image, OverBlendsByAlpha) {
    Image dst(1, 1);
    dst.fillRect(0, 0, 1, 1, 0x000000ff);
    Image src(1, 1);
    src.fillRect(0, 0, 1, 1, 0xffffff80);
    dst.drawOver(src, 0, 0);
    EXPECT_NEAR(at(dst, 0, 0)[0], 128, 1);
    EXPECT_EQ(at(dst, 0, 0)[3], 255);
}

TEST(Image, PngRoundTripKeepsPixels) {
    const auto path = std::filesystem::temp_directory_path() / "lb_atlas_image_test.png";
    // An odd width and a different colour in every pixel, so a wrong row stride shows.
    Image src(37, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x) src.fillRect(x, y, 1, 1, 0x01020304u * static_cast<std::uint32_t>(x + 37 * y + 1));
    src.save(path.string());
    const Image back = Image::load(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 5);
    EXPECT_EQ(back.bytes(), src.bytes());
    EXPECT_THROW(src.save("/nonexistent/dir/page.png"), std::runtime_error);
}

TEST(Image, LoadingAMissingFileNamesIt) {
    try {
        Image::load("/nonexistent/sprite.png");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/sprite.png"), std::string::npos);
    }
}

}  // namespace
