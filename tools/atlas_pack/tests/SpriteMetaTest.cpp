/*
 * Feeds small SVG texts to SpriteMeta::parse() and checks the size, pivot and border read from the
 * root element. Good input is compared field by field; bad input must throw an error naming both
 * the file and the faulty attribute, so that whoever drew the sprite can find it.
 */
#include <gtest/gtest.h>

#include "SpriteMeta.h"

using lb::atlas::SpriteMeta;

namespace {

// The attributes land on the root element, the one parse() reads them from.
std::string svg(const std::string& attrs) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attrs + "><rect width=\"1\" height=\"1\"/></svg>";
}

TEST(SpriteMeta, DefaultsToCentrePivotAndNoBorder) {
    // A bare number and one with "px" mean the same, so "32px" gives 32.
    const SpriteMeta m = SpriteMeta::parse(svg("width=\"64\" height=\"32px\""), "a.svg");
    EXPECT_DOUBLE_EQ(m.pivot[0], 0.5);
    EXPECT_DOUBLE_EQ(m.pivot[1], 0.5);
    EXPECT_EQ(m.border, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(m.width, 64);
    EXPECT_FLOAT_EQ(m.height, 32);
}

TEST(SpriteMeta, ReadsPivotAndBorder) {
    // The border's numbers may be separated by commas as well as spaces, and a pivot of exactly 0
    // is valid.
    const SpriteMeta m = SpriteMeta::parse(
        svg("width=\"100\" height=\"80\" data-pivot=\"0.25 0\" data-border=\"10, 12, 14, 16\""), "a.svg");
    EXPECT_DOUBLE_EQ(m.pivot[0], 0.25);
    EXPECT_DOUBLE_EQ(m.pivot[1], 0.0);
    EXPECT_EQ(m.border, (std::array<int, 4>{10, 12, 14, 16}));
}

struct BadCase {
    const char* attrs;
    const char* mentions;  // the error must point at this
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.attrs; }

class SpriteMetaRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpriteMetaRefuses, MalformedAttributes) {
    try {
        SpriteMeta::parse(svg(GetParam().attrs), "zombies/head.svg");
        // Reached only when parse() did not throw, so silent acceptance counts as a failure.
        FAIL() << "accepted " << GetParam().attrs;
    } catch (const std::runtime_error& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("zombies/head.svg"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().mentions), std::string::npos) << msg;
    }
}

// A pivot of "54 12" has two good numbers but is refused because pivots are fractions, not pixels.
// In "6 0 6 0" the opposite borders add up to 12, more than the picture's 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteMetaRefuses,
    ::testing::Values(BadCase{"width=\"10\" height=\"10\" data-pivot=\"0.5\"", "data-pivot"},
                      BadCase{"width=\"10\" height=\"10\" data-pivot=\"half 0\"", "data-pivot"},
                      BadCase{"width=\"10\" height=\"10\" data-pivot=\"54 12\"", "data-pivot"},
                      BadCase{"width=\"10\" height=\"10\" data-border=\"1 2 3\"", "data-border"},
                      BadCase{"width=\"10\" height=\"10\" data-border=\"1 2 3 -4\"", "data-border"},
                      BadCase{"width=\"10\" height=\"10\" data-border=\"6 0 6 0\"", "data-border"},
                      BadCase{"width=\"10mm\" height=\"10\"", "width"}));

TEST(SpriteMeta, RefusesNonSvgRoot) {
    // The first text is well-formed with the wrong root; the second is broken XML. Both end in the
    // same exception type.
    EXPECT_THROW(SpriteMeta::parse("<html/>", "x.svg"), std::runtime_error);
    EXPECT_THROW(SpriteMeta::parse("<svg", "x.svg"), std::runtime_error);
}

}  // namespace
