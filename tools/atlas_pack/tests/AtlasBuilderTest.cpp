#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "AtlasBuilder.h"

using lb::atlas::AtlasBuilder;
using lb::atlas::Image;

namespace {

Image solid(int w, int h, std::uint32_t rgba) {
    Image img(w, h);
    img.fillRect(0, 0, w, h, rgba);
    return img;
}

AtlasBuilder::Sprite sprite(const std::string& name, Image pixels) {
    AtlasBuilder::Sprite s;
    s.name = name;
    s.pixels = std::move(pixels);
    return s;
}

TEST(AtlasBuilder, IndexPointsAtEachSpritesOwnPixels) {
    AtlasBuilder b;
    Image patterned(30, 20);
    patterned.fillRect(0, 0, 15, 20, 0x112233ff);
    patterned.fillRect(15, 0, 15, 20, 0x445566ff);
    b.add(sprite("wide", solid(300, 40, 0xff0000ff)));
    b.add(sprite("pattern", patterned));
    auto tall = sprite("tall", solid(12, 200, 0x00ff00ff));
    tall.meta.pivot = {0.5, 0.0};
    tall.meta.border = {1, 2, 3, 4};
    b.add(tall);
    b.build("test");

    const auto& idx = b.index();
    EXPECT_EQ(idx["ppu"], 108);
    ASSERT_EQ(idx["sprites"].size(), 3u);
    const auto& t = idx["sprites"]["tall"];
    EXPECT_EQ(t["w"], 12);
    EXPECT_EQ(t["h"], 200);
    EXPECT_EQ(t["pivot"][1], 0.0);
    EXPECT_EQ(t["border"], nlohmann::json({1, 2, 3, 4}));

    const auto& p = idx["sprites"]["pattern"];
    const Image back = b.sheet().crop(p["x"], p["y"], p["w"], p["h"]);
    EXPECT_EQ(back.bytes(), patterned.bytes());
    EXPECT_EQ(idx["size"][0], b.sheet().width());
    EXPECT_EQ(idx["size"][1], b.sheet().height());
}

TEST(AtlasBuilder, NeighboursNeverBleedIntoEachOther) {
    // Every pixel within the padding ring of a sprite belongs to that sprite's extrusion.
    AtlasBuilder b;
    for (int i = 0; i < 12; ++i) {
        std::string name = std::to_string(i);  // (gcc 12 warns falsely on "s" + to_string)
        b.add(sprite(name, solid(20 + i, 30 - i, 0x10203000u + i * 16 + 15)));
    }
    b.build("ring");
    for (const auto& [name, r] : b.index()["sprites"].items()) {
        const int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
        const std::uint8_t* inside = b.sheet().pixel(x, y);
        for (int yy = y - AtlasBuilder::kPad; yy < y + h + AtlasBuilder::kPad; ++yy) {
            for (int xx = x - AtlasBuilder::kPad; xx < x + w + AtlasBuilder::kPad; ++xx) {
                ASSERT_EQ(std::memcmp(b.sheet().pixel(xx, yy), inside, 4), 0) << name << " at " << xx << "," << yy;
            }
        }
    }
}

TEST(AtlasBuilder, RefusesRepeatedNamesAndOversizedSprites) {
    AtlasBuilder twice;
    twice.add(sprite("a", solid(4, 4, 0xffffffff)));
    twice.add(sprite("a", solid(4, 4, 0xffffffff)));
    EXPECT_THROW(twice.build("x"), std::runtime_error);

    AtlasBuilder huge;
    huge.add(sprite("big", solid(4094, 8, 0xffffffff)));  // with its padding it passes 4096
    EXPECT_THROW(huge.build("x"), std::runtime_error);
}

TEST(AtlasBuilder, WritesPictureAndIndex) {
    const auto dir = std::filesystem::temp_directory_path() / "lb_atlas_builder_test";
    std::filesystem::remove_all(dir);
    AtlasBuilder b;
    b.add(sprite("dot", solid(3, 3, 0xff00ffff)));
    b.build("fx");
    b.write(dir.string(), "fx");
    const Image png = Image::load((dir / "fx.png").string());
    EXPECT_EQ(png.width(), b.sheet().width());
    std::ifstream in(dir / "fx.json");
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["sprites"]["dot"]["w"], 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "fx.png.tmp"));
    std::filesystem::remove_all(dir);
}

}  // namespace
