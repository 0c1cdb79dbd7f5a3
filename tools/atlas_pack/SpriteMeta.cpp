/*
 * Takes a sprite's size, pivot and nine-slice border from the attributes of an SVG's root element.
 * read loads the file and hands its text to parse, which uses the path as the name in error
 * messages. Absent attributes keep the struct's defaults, while malformed ones throw, so a bad
 * sprite stops with a message instead of getting a guessed value.
 */
#include "SpriteMeta.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace lb::atlas {

namespace {

// Splits on spaces and commas and parses every piece as a number.
std::vector<double> numbers(const std::string& text, const std::string& where) {
    std::vector<double> out;
    std::string piece;
    std::string cleaned = text;
    for (char& c : cleaned) {
        // With commas turned into spaces, "0.5,0.5" and "0.5 0.5" split alike. Blank text gives an
        // empty list, which the callers refuse by checking the count.
        if (c == ',') c = ' ';
    }
    std::istringstream words(cleaned);
    while (words >> piece) {
        char* end = nullptr;
        const double v = std::strtod(piece.c_str(), &end);
        // The whole piece must be used up, so "12px" fails here; isfinite also refuses "inf",
        // "nan" and values too large for a double.
        if (end == piece.c_str() || *end != '\0' || !std::isfinite(v)) {
            throw std::runtime_error(where + ": '" + piece + "' is not a number");
        }
        out.push_back(v);
    }
    return out;
}

// "194", "194px" or "194.5" → 194.5; anything with another unit is refused, because the
// baked size must be the px size.
float pxLength(const char* text, const std::string& where) {
    std::string s = text;
    // A missing attribute arrives as empty text; 0 then means unknown, and parse skips the border
    // check for that direction.
    if (s.empty()) return 0;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "px") == 0) s.resize(s.size() - 2);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Written as !(v > 0) so that NaN is refused along with zero and negatives.
    if (end == s.c_str() || *end != '\0' || !(v > 0)) {
        throw std::runtime_error(where + ": '" + text + "' is not a length in px");
    }
    return static_cast<float>(v);
}

}  // namespace

SpriteMeta SpriteMeta::parse(const std::string& svgText, const std::string& name) {
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_string(svgText.c_str());
    if (!ok) throw std::runtime_error(name + ": not valid XML: " + ok.description());
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "svg") throw std::runtime_error(name + ": root element is not <svg>");

    SpriteMeta meta;
    meta.width = pxLength(root.attribute("width").as_string(), name + " width");
    meta.height = pxLength(root.attribute("height").as_string(), name + " height");

    if (const pugi::xml_attribute a = root.attribute("data-pivot")) {
        const auto v = numbers(a.as_string(), name + " data-pivot");
        if (v.size() != 2) throw std::runtime_error(name + ": data-pivot needs two numbers \"px py\"");
        for (double f : v) {
            // A pivot outside the sprite is legal (a hand weapon turning about the wrist), but
            // far outside is always a typo such as pixels given instead of fractions.
            if (f < -4 || f > 5) throw std::runtime_error(name + ": data-pivot values are fractions of the size");
        }
        meta.pivot = {v[0], v[1]};
    }
    if (const pugi::xml_attribute a = root.attribute("data-border")) {
        const auto v = numbers(a.as_string(), name + " data-border");
        if (v.size() != 4) throw std::runtime_error(name + ": data-border needs four numbers \"l b r t\"");
        for (size_t i = 0; i < 4; ++i) {
            if (v[i] < 0 || v[i] != std::floor(v[i])) {
                throw std::runtime_error(name + ": data-border values are whole pixels, not negative");
            }
            meta.border[i] = static_cast<int>(v[i]);
        }
        // Order is l, b, r, t, so 0 and 2 lie across the width and 1 and 3 along the height. At
        // width 40, borders of 20 and 20 pass, leaving no middle, but 21 and 20 are refused.
        if (meta.width > 0 && meta.border[0] + meta.border[2] > meta.width) {
            throw std::runtime_error(name + ": data-border left + right is wider than the sprite");
        }
        if (meta.height > 0 && meta.border[1] + meta.border[3] > meta.height) {
            throw std::runtime_error(name + ": data-border bottom + top is taller than the sprite");
        }
    }
    return meta;
}

SpriteMeta SpriteMeta::read(const std::string& svgPath) {
    std::ifstream in(svgPath, std::ios::binary);
    if (!in) throw std::runtime_error(svgPath + ": cannot open");
    std::ostringstream text;
    // An empty file reaches parse as empty text and is refused there as invalid XML.
    text << in.rdbuf();
    return parse(text.str(), svgPath);
}

}  // namespace lb::atlas
