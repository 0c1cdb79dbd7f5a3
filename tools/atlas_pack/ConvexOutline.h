#pragma once
#include <vector>

#include "Image.h"

namespace lb::atlas {

// A convex polygon around a picture's visible pixels, drawn as a fan instead of the whole
// rectangle so that the clear rest costs no fill. Every point of the picture within `margin`
// pixels (counted along both axes, as a 45-degree cut counts them) of a visible pixel lies
// inside, so linear filtering reads the same texels wherever the polygon draws; the polygon
// never leaves the picture's rectangle.
class ConvexOutline {
public:
    struct Point {
        double x = 0, y = 0;  // pixels from the picture's top-left corner
    };

    // The outline of `img` with at most `maxPoints` points (3..), clockwise on screen, or an
    // empty one when the whole rectangle is as cheap: each point past 4 is one triangle more,
    // which must save `costPerSide` pixels for each pixel of the picture's side (the square root
    // of its area). Empty too when nothing is visible.
    static std::vector<Point> Fit(const Image& img, int margin, int maxPoints, double costPerSide);

    // Area of a simple polygon (any winding).
    static double Area(const std::vector<Point>& polygon);
};

}  // namespace lb::atlas
