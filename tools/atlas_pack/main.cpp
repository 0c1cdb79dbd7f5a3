// atlas_pack: packs the PNGs that rsvg-convert rendered from one atlas folder.
//   atlas_pack <atlas> <png-dir> <out-dir> <sprite.svg>...
// Each SVG names a sprite (its file stem); its PNG is <png-dir>/<stem>.png. The SVG root's
// data-pivot and data-border go into the index. Writes <out-dir>/<atlas>.png and .json.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "AtlasBuilder.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <atlas> <png-dir> <out-dir> <sprite.svg>...\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string atlas = argv[1];
    const fs::path pngDir = argv[2];
    const std::string outDir = argv[3];
    try {
        lb::atlas::AtlasBuilder builder;
        for (int i = 4; i < argc; ++i) {
            const fs::path svg = argv[i];
            lb::atlas::AtlasBuilder::Sprite sprite;
            sprite.name = svg.stem().string();
            sprite.meta = lb::atlas::SpriteMeta::read(svg.string());
            sprite.pixels = lb::atlas::Image::load((pngDir / (sprite.name + ".png")).string());
            builder.add(std::move(sprite));
        }
        builder.build(atlas);
        builder.write(outDir, atlas);
        std::printf("atlas %s: %d sprites, %dx%d\n", atlas.c_str(), argc - 4, builder.sheet().width(),
                    builder.sheet().height());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas_pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
