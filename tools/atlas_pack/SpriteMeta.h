#pragma once
#include <array>
#include <string>

namespace lb::atlas {

// What the root <svg> element says about a sprite beyond its pixels.
struct SpriteMeta {
    std::array<double, 2> pivot{0.5, 0.5};  // fractions of w, h from the bottom-left corner
    std::array<int, 4> border{0, 0, 0, 0};   // nine-slice l, b, r, t in pixels
    float width = 0;                         // width/height attributes in px (0 when absent)
    float height = 0;

    // Reads data-pivot and data-border of the root element; throws std::runtime_error that
    // names the file and the attribute when one is malformed.
    static SpriteMeta read(const std::string& svgPath);
    static SpriteMeta parse(const std::string& svgText, const std::string& nameForErrors);
};

}  // namespace lb::atlas
