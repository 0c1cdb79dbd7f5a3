#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Image.h"
#include "SpriteMeta.h"

namespace lb::atlas {

// Packs one folder's rendered sprites into one atlas picture plus its JSON index.
//
// A sprite is stored trimmed to its visible pixels (plus one clear pixel, so that linear
// filtering at the cut reads exactly what it read before), unless it is nine-sliced. Its index
// entry then says where the stored part sits in the whole picture: "trim" [x, y] from the
// picture's top-left and "size" [w, h] of the whole picture; x, y, w, h are the stored part's.
// A sprite whose stored pixels are all fully opaque is marked "opaque" (drawn without blending).
// The clear corners of the stored part are cut off at 45 degrees where they hold nothing within
// kCutMargin pixels: "cut" [tl, tr, br, bl] says how far along each edge, so a round picture is
// drawn as an octagon and its corners cost no fill.
class AtlasBuilder {
public:
    static constexpr int kMaxSide = 4096;   // largest atlas side the game loads
    static constexpr int kPad = 2;          // extruded pixels around every sprite
    static constexpr int kPixelsPerUnit = 108;
    static constexpr int kTrimMargin = 1;   // clear pixels kept around the visible ones
    static constexpr int kCutMargin = 2;    // clear pixels kept between a corner cut and the picture

    struct Sprite {
        std::string name;  // file stem, unique within the atlas
        Image pixels;
        SpriteMeta meta;
    };

    void add(Sprite sprite);

    // Packs everything added so far; throws std::runtime_error when a name repeats or the
    // sprites do not fit one kMaxSide × kMaxSide sheet.
    void build(const std::string& atlasName);

    const Image& sheet() const { return sheet_; }
    const nlohmann::json& index() const { return index_; }

    // Writes <dir>/<atlasName>.png and .json, each through a temporary file so a failed bake
    // never leaves half a file behind.
    void write(const std::string& dir, const std::string& atlasName) const;

private:
    std::vector<Sprite> sprites_;
    Image sheet_;
    nlohmann::json index_;
};

}  // namespace lb::atlas
