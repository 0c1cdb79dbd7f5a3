/*
 * Checks the polygon that ConvexOutline::Fit() puts around the visible pixels of a picture. Shapes
 * are drawn from formulas, and the returned points are tested for winding, bounds, covered area
 * and the margin around visible pixels. A second test varies size and price to see when corners
 * are worth cutting; an empty result stands for a picture drawn as its whole rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ConvexOutline.h"

using lb::atlas::ConvexOutline;
using lb::atlas::Image;
using Point = ConvexOutline::Point;

namespace {

// The formula is asked at pixel centres, so pixel 0 is judged at 0.5; a pixel is either fully
// opaque or clear, with no soft edge.
Image shape(int w, int h, const std::function<bool(double, double)>& visible) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (visible(x + 0.5, y + 0.5)) img.fillRect(x, y, 1, 1, 0x8fbf6aff);
    return img;
}

// Expects clockwise points with y down and accepts points on an edge, with a small tolerance for
// rounding. An empty polygon would hold every point, so callers check the point count first.
bool inside(const std::vector<Point>& poly, Point p) {
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point a = poly[i], b = poly[(i + 1) % poly.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-6) return false;
    }
    return true;
}

constexpr int kMargin = 2;
constexpr double kPrice = 4;  // pixels per pixel of side

TEST(ConvexOutline, HoldsEveryVisiblePixelWithItsMarginInAFewConvexPointsInsideThePicture) {
    struct Case {
        const char* what;
        Image img;
        // A regular octagon around a circle covers about 0.83 of the square around it, so the
        // disc's limit of 0.86 is met only when all four corners are cut.
        double maxShare;  // of the rectangle the outline may cover
    };
    const Case cases[] = {
        {"disc", shape(120, 120, [](double x, double y) { return std::hypot(x - 60, y - 60) < 58; }), 0.86},
        {"flat ellipse (a shadow)", shape(200, 60, [](double x, double y) {
             return std::pow((x - 100) / 98, 2) + std::pow((y - 30) / 28, 2) < 1;
         }), 0.86},
        {"diagonal bar", shape(150, 150, [](double x, double y) { return std::abs(x - y) < 12; }), 0.3},
        {"lumpy block of ice", shape(160, 140, [](double x, double y) {
             return y > 10 + 0.3 * x && y < 130 - 0.1 * x && x > 5 + 0.2 * std::abs(y - 70) && x < 155;
         }), 0.9},
        {"triangle", shape(100, 80, [](double x, double y) { return y > 80 - 0.8 * x && y < 0.8 * x + 0.0 + 80 && x < 100; }), 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto poly = ConvexOutline::Fit(c.img, kMargin, 8, kPrice);
        ASSERT_GE(poly.size(), 3u);
        EXPECT_LE(poly.size(), 8u);
        for (size_t i = 0; i < poly.size(); ++i) {
            const Point a = poly[i], b = poly[(i + 1) % poly.size()], d = poly[(i + 2) % poly.size()];
            // A strictly positive turn at each point rules out dents, repeated points and points
            // in the middle of a straight side.
            EXPECT_GT((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), 0) << "turns clockwise at point " << i + 1;
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x <= c.img.width() && a.y <= c.img.height()) << a.x << "," << a.y;
        }
        const double share = ConvexOutline::Area(poly) / (c.img.width() * c.img.height());
        EXPECT_LT(share, c.maxShare);
        // Every visible pixel's square, grown by the margin along both axes (as a 45-degree cut
        // counts it), clipped to the picture.
        for (int y = 0; y < c.img.height(); ++y)
            for (int x = 0; x < c.img.width(); ++x) {
                if (c.img.pixel(x, y)[3] == 0) continue;
                // With margin 2, pixel 10,10 gives the octagon 8,10; 10,8; 11,8; 13,10; 13,11;
                // 11,13; 10,13; 8,11. The full square corners such as 8,8 are not demanded.
                const double l = x, t = y, r = x + 1, b = y + 1, m = kMargin;
                for (Point p : {Point{l - m, t}, Point{l, t - m}, Point{r, t - m}, Point{r + m, t}, Point{r + m, b},
                                Point{r, b + m}, Point{l, b + m}, Point{l - m, b}}) {
                    // For a pixel at x = 0 the margin would reach -2; it is clamped to 0 because
                    // the outline itself may not leave the picture.
                    p = {std::clamp(p.x, 0.0, double(c.img.width())), std::clamp(p.y, 0.0, double(c.img.height()))};
                    ASSERT_TRUE(inside(poly, p)) << "pixel " << x << "," << y << ": " << p.x << "," << p.y;
                }
            }
    }
}

// Each point past four is a triangle more: a small picture, or one that fills its rectangle,
// is drawn whole; a larger one of the same shape pays for its points, and a corner is cut only
// where it saves a triangle's price.
TEST(ConvexOutline, KeepsOnlyThePointsThatSaveTheirTrianglesPrice) {
    const auto disc = [](int side) {
        // The radius stops one pixel short of the edge, so the disc touches no side of its
        // picture.
        return shape(side, side, [side](double x, double y) { return std::hypot(x - side / 2.0, y - side / 2.0) < side / 2.0 - 1; });
    };
    struct Case {
        const char* what;
        Image img;
        double price;
        size_t minPoints, maxPoints;  // 0, 0: drawn whole
    };
    // Cutting a 200-pixel disc's corner at 45 degrees has legs near 58.6 and saves about 1716
    // pixels, a little less with the margin. At price 4 that beats 4 * 200 = 800; at price 10 it
    // falls short of 2000. For side 16 the saving is about 11 against 64.
    const Case cases[] = {
        {"nothing visible", Image(30, 30), kPrice, 0, 0},
        {"an opaque block", shape(60, 40, [](double, double) { return true; }), kPrice, 0, 0},
        {"a small disc (a limb)", disc(16), kPrice, 0, 0},
        {"a large disc", disc(200), kPrice, 8, 8},
        {"a large disc, triangles dearer than a corner", disc(200), 10, 0, 0},
        {"one large clear corner", shape(150, 150, [](double x, double y) { return x + y > 120; }), kPrice, 5, 5},
        {"a large disc, triangles free", disc(200), 0, 8, 8},
    };
    for (const Case& c : cases) {
        const auto poly = ConvexOutline::Fit(c.img, kMargin, 8, c.price);
        EXPECT_GE(poly.size(), c.minPoints) << c.what;
        EXPECT_LE(poly.size(), c.maxPoints) << c.what;
    }
    // Price 0 makes every cut worthwhile, so only the limit of 5 can hold the count down.
    EXPECT_LE(ConvexOutline::Fit(disc(200), kMargin, 5, 0).size(), 5u) << "never more points than allowed";
}

}  // namespace
