// atlas_pack: packs the PNGs that rsvg-convert rendered from one atlas folder.
//   atlas_pack <atlas> <art-dir> <png-dir> <out-dir> <sprite.svg>...
// Each SVG names a sprite (its file stem); its PNG is <png-dir>/<stem>.png. An SVG in a subfolder
// of <art-dir> belongs to that folder's page group. The SVG root's data-pivot and data-border go
// into the index. Writes <out-dir>/<atlas>.json and its pages (<atlas>.png, <atlas>.<group>.png...).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "AtlasBuilder.h"

namespace {

namespace fs = std::filesystem;

// The page group of an SVG: the subfolder of the atlas folder it sits in, "" for none.
std::string GroupOf(const fs::path& svg, const fs::path& artDir) {
    const fs::path rel = fs::relative(svg.parent_path(), artDir);
    if (rel.empty() || rel == ".") return "";
    const std::string group = rel.string();
    const bool plain = group.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (!plain) throw std::runtime_error(svg.string() + ": a page group is one folder named in a-z, 0-9 and _");
    return group;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s <atlas> <art-dir> <png-dir> <out-dir> <sprite.svg>...\n", argv[0]);
        return 2;
    }
    const std::string atlas = argv[1];
    const fs::path artDir = argv[2];
    const fs::path pngDir = argv[3];
    const std::string outDir = argv[4];
    try {
        lb::atlas::AtlasBuilder builder;
        for (int i = 5; i < argc; ++i) {
            const fs::path svg = argv[i];
            lb::atlas::AtlasBuilder::Sprite sprite;
            sprite.name = svg.stem().string();
            sprite.group = GroupOf(svg, artDir);
            sprite.meta = lb::atlas::SpriteMeta::read(svg.string());
            sprite.pixels = lb::atlas::Image::load((pngDir / (sprite.name + ".png")).string());
            builder.add(std::move(sprite));
        }
        builder.build(atlas);
        builder.write(outDir, atlas);
        std::printf("atlas %s: %d sprites on %zu pages:", atlas.c_str(), argc - 5, builder.pages().size());
        for (const auto& page : builder.pages())
            std::printf(" %s %dx%d", page.file.c_str(), page.sheet.width(), page.sheet.height());
        std::printf("\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas_pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
