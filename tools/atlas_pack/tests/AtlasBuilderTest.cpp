/*
 * Packs small made-up pictures with AtlasBuilder and compares the resulting pages and JSON index
 * with the pictures that went in. Sprites are added first, then build() lays them out under an
 * atlas name; only after that do pages() and index() hold something to check, and write() puts
 * both on disk. An index entry leads to its pixels through a page number and a rectangle, and
 * readBack() follows that path. The file tests use a fixture with a private folder, while the
 * other tests stay in memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <unistd.h>

#include "AtlasBuilder.h"

using lb::atlas::AtlasBuilder;
using lb::atlas::Image;

namespace {

// Colours are written as 0xRRGGBBAA, so 0xff0000ff is opaque red and a last byte below ff makes
// the picture see-through.
Image solid(int w, int h, std::uint32_t rgba) {
    Image img(w, h);
    img.fillRect(0, 0, w, h, rgba);
    return img;
}

// An empty group puts the sprite on the atlas's ungrouped pages. The meta is left at its defaults,
// so a test that needs a pivot or border sets it on the result before add().
AtlasBuilder::Sprite sprite(const std::string& name, Image pixels, const std::string& group = "") {
    AtlasBuilder::Sprite s;
    s.name = name;
    s.group = group;
    s.pixels = std::move(pixels);
    return s;
}

// The page an index entry points at.
const Image& pageOf(const AtlasBuilder& b, const nlohmann::json& entry) {
    // "page" is a position in pages(), not a file name; at() turns a wrong number into an
    // exception instead of a read past the end.
    return b.pages().at(entry["page"].get<size_t>()).sheet;
}

// The sprite's pixels as its page holds them.
Image readBack(const AtlasBuilder& b, const std::string& name) {
    const auto& r = b.index()["sprites"][name];
    return pageOf(b, r).crop(r["x"], r["y"], r["w"], r["h"]);
}

TEST(AtlasBuilder, IndexPointsAtEachSpritesOwnPixels) {
    AtlasBuilder b;
    // Two halves of different colour make a shifted or mirrored rectangle show up, which a single
    // colour would hide.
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
    EXPECT_EQ(readBack(b, "pattern").bytes(), patterned.bytes());

    ASSERT_EQ(idx["pages"].size(), 1u);
    EXPECT_EQ(idx["pages"][0]["file"], "test.png");
    EXPECT_EQ(idx["pages"][0]["size"][0], b.pages()[0].sheet.width());
    EXPECT_EQ(idx["pages"][0]["size"][1], b.pages()[0].sheet.height());
}

TEST(AtlasBuilder, NeighboursNeverBleedIntoEachOther) {
    // Every pixel within the padding ring of a sprite belongs to that sprite's extrusion.
    AtlasBuilder b;
    for (int i = 0; i < 12; ++i) {
        std::string name = std::to_string(i);  // (gcc 12 warns falsely on "s" + to_string)
        // The sprites share one RGB and differ in size and alpha: i = 0 gives alpha 15 and i = 11
        // gives 11 * 16 + 15 = 191. A neighbour's pixel inside the ring therefore fails the
        // four-byte comparison on its alpha.
        b.add(sprite(name, solid(20 + i, 30 - i, 0x10203000u + i * 16 + 15)));
    }
    b.build("ring");
    const Image& sheet = b.pages().at(0).sheet;
    for (const auto& [name, r] : b.index()["sprites"].items()) {
        const int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
        // Each sprite is one flat colour, so its top-left pixel stands for the whole of it, and
        // the extruded ring must repeat exactly these four bytes.
        const std::uint8_t* inside = sheet.pixel(x, y);
        // The loops start kPad before the rectangle and end kPad after it, corners included. This
        // also requires that a sprite lies at least kPad away from the sheet's edges.
        for (int yy = y - AtlasBuilder::kPad; yy < y + h + AtlasBuilder::kPad; ++yy) {
            for (int xx = x - AtlasBuilder::kPad; xx < x + w + AtlasBuilder::kPad; ++xx) {
                ASSERT_EQ(std::memcmp(sheet.pixel(xx, yy), inside, 4), 0) << name << " at " << xx << "," << yy;
            }
        }
    }
}

TEST(AtlasBuilder, TooMuchForOnePageSpillsOntoMorePagesOfAtMostTheLimit) {
    // Three backdrops cannot share a 2048 page: each sprite still reads back its own colour.
    AtlasBuilder b;
    const std::uint32_t colours[] = {0x8fbf6aff, 0x3fe0ffff, 0x9b1b1bff};
    for (int i = 0; i < 3; ++i) {
        std::string name = "bg" + std::to_string(i);
        b.add(sprite(name, solid(1920, 1080, colours[i])));
    }
    b.add(sprite("strip", solid(1920, 190, 0xffd23fff)));
    b.build("field");
    // Two backdrops need 2 * 1080 = 2160 rows or 2 * 1920 = 3840 columns, both over 2048, so each
    // takes a page. The strip must not open a fourth: 1080 + 190 = 1270 rows leave it room under a
    // backdrop.
    ASSERT_EQ(b.pages().size(), 3u);
    for (const auto& page : b.pages()) {
        EXPECT_LE(page.sheet.width(), AtlasBuilder::kMaxSide);
        EXPECT_LE(page.sheet.height(), AtlasBuilder::kMaxSide);
    }
    // The first page carries the bare atlas name and numbering starts at 2 with the second.
    EXPECT_EQ(b.pages()[0].file, "field.png");
    EXPECT_EQ(b.pages()[1].file, "field-2.png");
    for (int i = 0; i < 3; ++i) {
        std::string name = "bg" + std::to_string(i);
        EXPECT_EQ(readBack(b, name).bytes(), solid(1920, 1080, colours[i]).bytes()) << name;
    }
}

TEST(AtlasBuilder, EachPageGroupHasPagesOfItsOwn) {
    AtlasBuilder b;
    b.add(sprite("home", solid(40, 80, 0x5b3a1aff)));
    b.add(sprite("bg_city", solid(64, 36, 0x7d5a8cff), "city"));
    b.add(sprite("frame_city", solid(64, 8, 0x6f9a52ff), "city"));
    b.add(sprite("bg_snow", solid(64, 36, 0xa8e6ffff), "snow"));
    b.build("battlefield");

    std::map<std::string, std::string> groupOfPage;
    // The map is keyed by file name, and comparing it whole also rules out extra files: both city
    // sprites have to end up on the one city page.
    for (const auto& page : b.index()["pages"]) groupOfPage[page["file"]] = page["group"];
    EXPECT_EQ(groupOfPage, (std::map<std::string, std::string>{{"battlefield.png", ""},
                                                                {"battlefield.city.png", "city"},
                                                                {"battlefield.snow.png", "snow"}}));
    const auto& sprites = b.index()["sprites"];
    // This local pageOf hides the helper of the same name and yields the page's group rather than
    // its picture; readBack() still uses the helper.
    auto pageOf = [&](const char* name) { return b.pages().at(sprites[name]["page"].get<size_t>()).group; };
    EXPECT_EQ(pageOf("home"), "");
    EXPECT_EQ(pageOf("bg_city"), "city");
    EXPECT_EQ(pageOf("frame_city"), "city");
    EXPECT_EQ(pageOf("bg_snow"), "snow");
    EXPECT_EQ(readBack(b, "bg_snow").bytes(), solid(64, 36, 0xa8e6ffff).bytes());
}

TEST(AtlasBuilder, RefusesRepeatedNamesAndOversizedSprites) {
    AtlasBuilder twice;
    twice.add(sprite("a", solid(4, 4, 0xffffffff)));
    twice.add(sprite("a", solid(4, 4, 0xffffffff), "other"));  // names are the atlas's, groups or not
    // The repeated name is reported by build(), not by add(): the add() calls stand outside the
    // expectation, so an exception there would fail the test.
    EXPECT_THROW(twice.build("x"), std::runtime_error);

    AtlasBuilder huge;
    // 2046 alone is below the 2048 limit, so this is refused only if the padding on both sides is
    // counted in.
    huge.add(sprite("big", solid(2046, 8, 0xffffffff)));  // with its padding it passes a page
    EXPECT_THROW(huge.build("x"), std::runtime_error);
}

class AtlasBuilderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: ctest runs the cases side by side, and other builds may too.
        dir_ = std::filesystem::temp_directory_path() /
               ("lb_atlas_builder_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left. The folder is not
        // created here, so write() has to make it.
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Bakes atlas "fx" (a dot, and a ring in `ringGroup`) into the folder.
    void Bake(AtlasBuilder& b, const std::string& ringGroup) const {
        b.add(sprite("dot", solid(3, 3, 0xff00ffff)));
        b.add(sprite("ring", solid(5, 5, 0x00ffffff), ringGroup));
        b.build("fx");
        // write() comes after build() because it stores the pages and index that build() made.
        // Both get the same name, since the index refers to its pages by file name.
        b.write(dir_.string(), "fx");
    }
    std::filesystem::path dir_;
};

TEST_F(AtlasBuilderFiles, WritesEveryPageAndTheIndex) {
    AtlasBuilder b;
    Bake(b, "rare");
    EXPECT_EQ(Image::load((dir_ / "fx.png").string()).width(), b.pages()[0].sheet.width());
    // The ungrouped page comes first in pages() and the "rare" one second, so index 1 belongs to
    // fx.rare.png.
    EXPECT_EQ(Image::load((dir_ / "fx.rare.png").string()).bytes(), b.pages()[1].sheet.bytes());
    std::ifstream in(dir_ / "fx.json");
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["sprites"]["dot"]["w"], 3);
    EXPECT_EQ(json["pages"].size(), 2u);
    // No temporary file may remain beside a finished page.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "fx.png.tmp"));
}

TEST_F(AtlasBuilderFiles, ABakeRemovesThePagesOfTheLastOneThatAreGone) {
    AtlasBuilder before;
    Bake(before, "rare");
    // A picture whose name does not belong to atlas "fx": the clean-up must tell it from an old
    // page and leave it alone.
    std::ofstream(dir_ / "other.png") << "not ours";

    AtlasBuilder after;
    Bake(after, "");  // the group's sprite moved to the atlas folder
    EXPECT_TRUE(std::filesystem::exists(dir_ / "fx.png"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "fx.rare.png"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "other.png"));
}

}  // namespace

namespace {

// A clear picture with one visible block, and where the block is.
Image withBlock(int w, int h, int bx, int by, int bw, int bh) {
    Image img(w, h);
    img.fillRect(bx, by, bw, bh, 0x3366ccff);
    return img;
}

}  // namespace

TEST(AtlasBuilder, StoresOnlyTheVisiblePartAndSaysWhereItSits) {
    struct Case {
        const char* what;
        Image pixels;
        std::array<int, 4> border;
        // Says whether the index entry should carry "trim" and "size"; an uncut sprite has no
        // "size".
        bool trimmed;
        std::array<int, 4> kept;  // x, y, w, h inside the picture
    };
    // A 10x6 block at 12,8 grows by one pixel on each side to 11,7 with 12x8. At 0,0 there is
    // nothing to the left or above, so it grows only right and down, to 11x7.
    const std::vector<Case> cases{
        {"block in the middle: cut with one clear pixel around", withBlock(40, 30, 12, 8, 10, 6), {}, true, {11, 7, 12, 8}},
        {"block on the edge: the margin stops at the picture", withBlock(40, 30, 0, 0, 10, 6), {}, true, {0, 0, 11, 7}},
        {"nine-sliced: kept whole, its borders count from the edges", withBlock(40, 30, 12, 8, 10, 6), {4, 4, 4, 4},
         false, {0, 0, 40, 30}},
        {"nothing visible: kept whole", Image(16, 16), {}, false, {0, 0, 16, 16}},
        {"all visible: nothing to cut", solid(16, 16, 0xff0000ff), {}, false, {0, 0, 16, 16}},
    };
    for (const Case& c : cases) {
        AtlasBuilder b;
        auto s = sprite("s", c.pixels);
        s.meta.border = c.border;
        b.add(std::move(s));
        b.build("test");
        const auto& e = b.index()["sprites"]["s"];
        EXPECT_EQ(e.contains("size"), c.trimmed) << c.what;
        EXPECT_EQ(e["w"], c.kept[2]) << c.what;
        EXPECT_EQ(e["h"], c.kept[3]) << c.what;
        if (c.trimmed) {
            // "trim" is the stored part's offset inside the picture and "size" the picture's full
            // extent; together they let a reader put the part back in place.
            EXPECT_EQ(e["trim"], nlohmann::json({c.kept[0], c.kept[1]})) << c.what;
            EXPECT_EQ(e["size"], nlohmann::json({c.pixels.width(), c.pixels.height()})) << c.what;
        }
        // The stored pixels are the picture's own, alpha and colour.
        const Image stored = pageOf(b, e).crop(e["x"], e["y"], e["w"], e["h"]);
        Image expected = c.pixels;
        // The builder also colours clear pixels near visible ones, and bytes() compares colour
        // even where alpha is 0. The expected picture is bled before it is cropped, so colour can
        // spread from the whole picture as it does in the stored part.
        expected.bleedColour(AtlasBuilder::kPad + 2);
        EXPECT_EQ(stored.bytes(), expected.crop(c.kept[0], c.kept[1], c.kept[2], c.kept[3]).bytes()) << c.what;
    }
}

TEST(AtlasBuilder, MarksSpritesWithoutAnyTransparencyOpaque) {
    AtlasBuilder b;
    b.add(sprite("wall", solid(20, 10, 0x808080ff)));
    b.add(sprite("glass", solid(20, 10, 0x8080807f)));
    b.add(sprite("blob", withBlock(20, 10, 5, 2, 4, 4)));  // cut to a block with a clear ring
    b.build("test");
    const auto& sprites = b.index()["sprites"];
    // value() with a default of false treats a missing "opaque" key like a false one, so the test
    // accepts either form for the others.
    EXPECT_TRUE(sprites["wall"].value("opaque", false));
    EXPECT_FALSE(sprites["glass"].value("opaque", false));
    EXPECT_FALSE(sprites["blob"].value("opaque", false));
}

TEST(AtlasBuilder, OutlinesRoundPicturesButNotFilledOrNineSlicedOnes) {
    // The circle spans pixels 2 to 117 on each axis, so trimming with its one clear pixel stores a
    // 118x118 part.
    Image disc(120, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if ((x - 59.5) * (x - 59.5) + (y - 59.5) * (y - 59.5) <= 58 * 58) disc.fillRect(x, y, 1, 1, 0x8fbf6aff);
    AtlasBuilder b;
    b.add(sprite("disc", disc));
    b.add(sprite("block", withBlock(20, 10, 5, 2, 4, 4)));
    auto panel = sprite("panel", disc);
    panel.meta.border = {8, 8, 8, 8};
    b.add(std::move(panel));
    b.build("test");
    const auto& sprites = b.index()["sprites"];
    EXPECT_FALSE(sprites["block"].contains("outline")) << "a square block fills its rectangle";
    EXPECT_FALSE(sprites["panel"].contains("outline")) << "nine-sliced corners are drawn as cells";
    const auto& e = sprites["disc"];
    ASSERT_TRUE(e.contains("outline"));
    const auto& poly = e["outline"];
    // Four sides and four cut corners make eight points.
    ASSERT_EQ(poly.size(), 8u);
    // In the stored part's pixels: no visible pixel of it outside the polygon.
    const int w = e["w"], h = e["h"];
    const Image stored = pageOf(b, e).crop(e["x"], e["y"], w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (stored.pixel(x, y)[3] == 0) continue;
            for (size_t i = 0; i < poly.size(); ++i) {
                // Points run clockwise on screen, and the modulo closes the last edge back to the
                // first point.
                const double ax = poly[i][0], ay = poly[i][1], bx = poly[(i + 1) % poly.size()][0],
                             by = poly[(i + 1) % poly.size()][1];
                // With y pointing down, a point on the inner side of a clockwise edge gives a
                // cross product of zero or more. Pixel centres are tested, hence the 0.5.
                ASSERT_GE((bx - ax) * (y + 0.5 - ay) - (by - ay) * (x + 0.5 - ax), 0) << x << "," << y;
            }
        }
}
