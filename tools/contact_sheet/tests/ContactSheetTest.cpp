#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "AtlasBuilder.h"
#include "ContactSheet.h"

using lb::atlas::AtlasBuilder;
using lb::atlas::ContactSheet;
using lb::atlas::Image;

namespace {

class ContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: several checkouts may run this test at once.
        dir_ = std::filesystem::temp_directory_path() / ("lb_contact_sheet_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Bakes an atlas with a tiny, a tall, a very wide and a huge sprite: each takes a different
    // layout path (enlarged, shrunk, two columns); and one more huge one on a page of its own.
    void bake(const std::string& name) {
        AtlasBuilder b;
        const std::pair<int, int> sizes[] = {{8, 6}, {40, 600}, {1920, 190}, {1920, 1080}};
        int i = 0;
        for (const auto& [w, h] : sizes) {
            AtlasBuilder::Sprite s;
            s.name = "sprite_with_a_rather_long_descriptive_name_" + std::to_string(i++);
            s.pixels = Image(w, h);
            s.pixels.fillRect(0, 0, w, h, 0x8fbf6aff);
            s.meta.pivot = {0.5, 0.0};
            b.add(std::move(s));
        }
        AtlasBuilder::Sprite far;
        far.name = "far";
        far.group = "far";
        far.pixels = Image(1920, 1080);
        far.pixels.fillRect(0, 0, 1920, 1080, 0x3fe0ffff);
        b.add(std::move(far));
        b.build(name);
        b.write(dir_.string(), name);
    }

    std::filesystem::path dir_;
};

TEST_F(ContactSheetTest, LaysOutEverySpriteOfEveryAtlas) {
    bake("first");
    bake("second");
    ContactSheet sheet(LB_TEST_FONT);
    sheet.addAtlas(dir_.string(), "first");
    sheet.addAtlas(dir_.string(), "second");
    const auto out = dir_ / "sheet.png";
    sheet.write(out.string());
    const Image img = Image::load(out.string());
    EXPECT_GT(img.width(), 1000);
    EXPECT_GT(img.height(), 2 * 224);  // one section per atlas
    // The sprites' own colours show in both halves of the sheet, those of the second page too.
    int top = 0, bottom = 0, far = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const auto* p = img.pixel(x, y);
            if (p[0] == 0x8f && p[1] == 0xbf && p[2] == 0x6a) (y < img.height() / 2 ? top : bottom)++;
            if (p[0] == 0x3f && p[1] == 0xe0 && p[2] == 0xff) ++far;
        }
    }
    EXPECT_GT(top, 1000);
    EXPECT_GT(bottom, 1000);
    EXPECT_GT(far, 2000);
}

TEST_F(ContactSheetTest, MissingAtlasIsReportedByName) {
    ContactSheet sheet(LB_TEST_FONT);
    try {
        sheet.addAtlas(dir_.string(), "nowhere");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere.json"), std::string::npos);
    }
}

}  // namespace
