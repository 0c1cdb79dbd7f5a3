#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Image.h"
#include "SpriteMeta.h"

namespace lb::atlas {

// Packs one folder's rendered sprites into pages (pictures of at most kMaxSide × kMaxSide) plus
// one JSON index. Sprites of one page group (a subfolder; "" for the folder itself) share pages
// with nobody else, so the game can hold a group's pictures without the rest of the atlas.
//
// A sprite is stored trimmed to its visible pixels (plus one clear pixel, so that linear
// filtering at the cut reads exactly what it read before), unless it is nine-sliced. Its index
// entry then says where the stored part sits in the whole picture: "trim" [x, y] from the
// picture's top-left and "size" [w, h] of the whole picture; x, y, w, h are the stored part's.
// A sprite whose stored pixels are all fully opaque is marked "opaque" (drawn without blending).
// Where it pays, the stored part is drawn as a convex polygon around its visible pixels instead of
// the whole rectangle: "outline" [[x, y]...], at most kMaxOutlinePoints points clockwise, in pixels
// from the stored part's top-left, holding everything within kCutMargin pixels of a visible one.
// Each point past four is one more triangle, so a polygon is kept only where each extra triangle
// saves kTriangleCostPerSide pixels per pixel of the picture's side (the device weighs it again at
// the size it is drawn).
class AtlasBuilder {
public:
    static constexpr int kMaxSide = 2048;   // largest page side: what every GLES2 device takes
    static constexpr int kPad = 2;          // extruded pixels around every sprite
    static constexpr int kPixelsPerUnit = 108;
    static constexpr int kTrimMargin = 1;   // clear pixels kept around the visible ones
    static constexpr int kCutMargin = 2;    // clear pixels kept between an outline and the picture
    static constexpr int kMaxOutlinePoints = 8;
    // What a triangle more than the rectangle's two costs, in pixels per pixel of the picture's
    // side (the shading along its inner edges; measured with the draw bench on Mesa's llvmpipe).
    static constexpr double kTriangleCostPerSide = 4;

    struct Sprite {
        std::string name;   // file stem, unique within the atlas
        std::string group;  // page group: the subfolder it came from, "" for the atlas folder
        Image pixels;
        SpriteMeta meta;
    };
    struct Page {
        std::string group;
        std::string file;   // file name beside the index
        Image sheet;
    };

    void add(Sprite sprite);

    // Packs everything added so far; throws std::runtime_error when a name repeats or a sprite is
    // larger than a page.
    void build(const std::string& atlasName);

    const std::vector<Page>& pages() const { return pages_; }
    const nlohmann::json& index() const { return index_; }

    // The page's file name: <atlas>.png, then <atlas>-2.png...; a group's <atlas>.<group>.png...
    static std::string PageFile(const std::string& atlasName, const std::string& group, int nth);

    // Writes the pages and <dir>/<atlasName>.json, each through a temporary file so a failed
    // bake never leaves half a file behind, and removes pages an earlier bake listed that are gone.
    void write(const std::string& dir, const std::string& atlasName) const;

private:
    std::vector<Sprite> sprites_;
    std::vector<Page> pages_;
    nlohmann::json index_;
};

}  // namespace lb::atlas
