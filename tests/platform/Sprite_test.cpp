/*
 * Checks where sprites land on screen and how they are loaded from atlas index files. The
 * placement tests set up a renderer, run a frame and compare the corners recorded by the device
 * with pixel positions worked out by hand. The atlas tests write small JSON indexes into a
 * temporary asset folder, load sprites by "atlas/name" and look at the sprite, the log or the
 * files the device was asked for. The asset root, the resource cache and the memory log are shared
 * state, so the atlas fixture sets them up and puts them back around each test.
 */
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/Log.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/SpriteAtlas.h"
#include "platform/TexturePage.h"

namespace lb::test {
namespace {

// 1280 × 720 window, camera half-height 5: 72 px per unit, world (0, 0) at (640, 360).
class SpritePlacementTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera();
    }
    // Runs a frame itself, so changes to the renderer must come first. If nothing was drawn it
    // reports that and returns zero corners, which lets the comparison fail without a null pointer
    // being read.
    std::array<Vec2, 4> Drawn(const std::string& name) {
        Frames(1);
        const auto* q = device.FindQuad(name);
        EXPECT_NE(q, nullptr);
        return q ? q->corners : std::array<Vec2, 4>{};
    }
};

// The order is that of the picture, not of the screen: after a turn or a flip, the first corner is
// still the picture's own top-left.
void ExpectCorners(const std::array<Vec2, 4>& got, const std::array<Vec2, 4>& want) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "corner " << i;
    }
}

// At 108 pixels per unit the sprite is 2 × 1 units. The pivot lands at x = 640 + 72 = 712 and y =
// 360 - 72 = 288, as screen y grows downwards. From there the picture reaches 144 px right to 856
// and 72 px up to 216.
TEST_F(SpritePlacementTest, PivotSitsOnThePosition) {
    // 2 × 1 units, pivot at the bottom-left corner, standing at (1, 1).
    MakeRenderer("feet", {1, 1, 0}, MakeSprite("feet", 216, 108, {0, 0}));
    // top-left, top-right, bottom-right, bottom-left of the picture
    ExpectCorners(Drawn("feet"), {Vec2{712, 216}, Vec2{856, 216}, Vec2{856, 288}, Vec2{712, 288}});
}

TEST_F(SpritePlacementTest, RotationTurnsAboutThePivotAndScaleComesFromTheParents) {
    GameObject* root = GameObject::Create("root");
    root->transform.localScale = {2, 2, 1};
    SpriteRenderer* r = MakeRenderer("arm", {}, MakeSprite("arm", 108, 54, {0, 0.5f}));
    // The local scale is left as it was, so the parent's factor of 2 comes on top of it. The
    // top-left corner is 0.25 units above the pivot, doubled to 0.5; the quarter turn takes it to
    // 0.5 units left, x = 640 - 36 = 604.
    r->transform()->SetParent(&root->transform);
    r->transform()->localRotation = 90;  // the arm points up
    // 1 × 0.5 units doubled by the parent: 2 units long (144 px), 1 unit wide (72 px); turned a
    // quarter counter-clockwise, the picture's top edge faces left.
    ExpectCorners(Drawn("arm"), {Vec2{604, 360}, Vec2{604, 216}, Vec2{676, 216}, Vec2{676, 360}});
}

TEST_F(SpritePlacementTest, FlipMirrorsAboutThePivot) {
    SpriteRenderer* r = MakeRenderer("gun", {0, 0, 0}, MakeSprite("gun", 108, 108, {0.25f, 0.5f}));
    // The left edge at +0.25 units is x = 640 + 18 = 658 and the right edge at -0.75 is 640 - 54 =
    // 586, so the first corner has the larger x.
    r->flipX = true;
    // Unflipped the picture spans x from -0.25 to 0.75; flipped, its left edge is at +0.25.
    ExpectCorners(Drawn("gun"), {Vec2{658, 324}, Vec2{586, 324}, Vec2{586, 396}, Vec2{658, 396}});
}

TEST_F(SpritePlacementTest, ColourAndAlphaReachTheDevice) {
    SpriteRenderer* r = MakeRenderer("ghost");
    r->color = {1, 0.5f, 0.5f, 0.25f};
    Frames(1);
    ASSERT_NE(device.FindQuad("ghost"), nullptr);
    EXPECT_EQ(device.FindQuad("ghost")->color, (Color{1, 0.5f, 0.5f, 0.25f}));
    r->color.a = 0;  // fully transparent: not drawn at all
    Frames(1);
    EXPECT_EQ(device.FindQuad("ghost"), nullptr);
}

// ---- atlases ------------------------------------------------------------------------------------

class AtlasTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("lb_atlas_test_" + std::to_string(::getpid()));
        // Write does not create folders, and a stream that cannot open its file fails silently, so
        // the folder has to exist first.
        std::filesystem::create_directories(dir_ / "atlases");
        previousRoot_ = Resources::assetRoot();
        Resources::SetAssetRoot(dir_);
        // Sprites cached under another asset root would otherwise be returned in place of those
        // written here.
        Resources::ClearAll();
        InstallRenderLoaders();
        Log::EnableMemorySink(true);
    }
    void TearDown() override {
        Log::EnableMemorySink(false);
        // Drops the sprites loaded from this folder before the old root comes back and the folder
        // is deleted.
        Resources::ClearAll();
        Resources::SetAssetRoot(previousRoot_);
        std::filesystem::remove_all(dir_);
        RenderTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
    std::filesystem::path dir_, previousRoot_;
};

TEST_F(AtlasTest, SpritesLoadByAtlasAndNameWithSizePivotAndBorder) {
    Write("atlases/ui.json", R"({"ppu":108,"size":[256,256],"sprites":{
        "panel":{"x":4,"y":8,"w":216,"h":54,"pivot":[0.5,0],"border":[10,12,14,16]},
        "dot":{"x":0,"y":0,"w":10,"h":10}}})");
    const Sprite* panel = Resources::Load<Sprite>("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name, "ui/panel");
    EXPECT_EQ(panel->rect, (Rect{4, 8, 216, 54}));
    // Pixels divided by the index's ppu: 216 / 108 = 2 and 54 / 108 = 0.5 units.
    EXPECT_EQ(panel->size(), (Vec2{2, 0.5f}));
    EXPECT_EQ(panel->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(panel->border, (std::array<float, 4>{10, 12, 14, 16}));
    // A sprite counts as sliced when it has a border; "dot" gives none and is drawn whole.
    EXPECT_TRUE(panel->sliced());
    const Sprite* dot = Resources::Load<Sprite>("ui/dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pivot, (Vec2{0.5f, 0.5f}));  // defaults
    EXPECT_FALSE(dot->sliced());
    // The same pointer, not merely an equal sprite.
    EXPECT_EQ(Resources::Load<Sprite>("ui/panel"), panel);  // cached
}

// An outline is kept as fractions of the stored part, with the share of it that it covers; one
// a device cannot draw (past eight points, or too few) leaves the whole quad.
TEST_F(AtlasTest, AnOutlineLoadsAsFractionsOfTheStoredPart) {
    Write("atlases/fx.json", R"({"sprites":{
        "ice":{"x":10,"y":20,"w":40,"h":20,"trim":[5,5],"size":[60,40],"outline":[[10,0],[40,10],[10,20],[0,10]]},
        "many":{"x":0,"y":0,"w":10,"h":10,"outline":[[1,0],[2,0],[3,0],[4,0],[10,1],[10,9],[5,10],[0,9],[0,1]]},
        "two":{"x":0,"y":0,"w":10,"h":10,"outline":[[0,0],[10,10]]}}})");
    const Sprite* ice = Resources::Load<Sprite>("fx/ice");
    ASSERT_NE(ice, nullptr);
    ASSERT_EQ(ice->outline.count, 4);
    // Divided by the stored 40 × 20 part, not by the untrimmed 60 × 40: (10, 0) becomes (0.25, 0)
    // and (40, 10) becomes (1, 0.5).
    EXPECT_EQ(ice->outline.points[0], (Vec2{0.25f, 0}));
    EXPECT_EQ(ice->outline.points[1], (Vec2{1, 0.5f}));
    // The four points enclose 400 square pixels of the 40 × 20 = 800 stored.
    EXPECT_FLOAT_EQ(ice->outline.area, 0.5f);
    // Nine points and two points: both sprites still load, only without an outline.
    for (const char* name : {"fx/many", "fx/two"}) {
        ASSERT_NE(Resources::Load<Sprite>(name), nullptr) << name;
        EXPECT_EQ(Resources::Load<Sprite>(name)->outline.count, 0) << name;
    }
}

TEST_F(AtlasTest, TextureLoadsOnceOnFirstDrawFromTheAtlasPng) {
    Write("atlases/fx.json", R"({"sprites":{"spark":{"x":0,"y":0,"w":54,"h":54}}})");
    MakeCamera();
    MakeRenderer("spark", {}, Resources::Load<Sprite>("fx/spark"));
    // Loading the sprite reads the index alone; the texture waits until something is drawn.
    EXPECT_TRUE(device.loadedFiles.empty());
    Frames(2);
    ASSERT_EQ(device.loadedFiles.size(), 1u);
    // An index that lists no pages uses a PNG named after the atlas. None is written here, as the
    // recording device only notes which file was asked for.
    EXPECT_EQ(std::filesystem::path(device.loadedFiles[0]).filename(), "fx.png");
    ASSERT_NE(device.FindQuad("fx/spark"), nullptr);
    EXPECT_NE(device.FindQuad("fx/spark")->texture, 0u);
    EXPECT_EQ(device.FindQuad("fx/spark")->source, (Rect{0, 0, 54, 54}));
}

TEST_F(AtlasTest, EachSpriteDrawsFromThePageItsIndexNames) {
    Write("atlases/field.json", R"({"pages":[{"file":"field.png","size":[64,64]},
        {"file":"field.snow.png","group":"snow","size":[2048,1280]}],
        "sprites":{"home":{"page":0,"x":0,"y":0,"w":16,"h":32},"bg_snow":{"page":1,"x":2,"y":2,"w":1920,"h":1080}}})");
    MakeCamera();
    const Sprite* bg = Resources::Load<Sprite>("field/bg_snow");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->page(), nullptr);
    // The label is the page's file name without ".png", so the two pages of one atlas can be told
    // apart.
    EXPECT_EQ(bg->page()->label(), "field.snow");
    MakeRenderer("bg", {}, bg);
    Frames(1);
    // Only the page that is drawn from is made into a texture.
    ASSERT_EQ(device.loadedFiles.size(), 1u);
    EXPECT_EQ(std::filesystem::path(device.loadedFiles[0]), dir_ / "atlases" / "field.snow.png");
    // The rectangle is counted in pixels of the sprite's own page.
    EXPECT_EQ(device.FindQuad("field/bg_snow")->source, (Rect{2, 2, 1920, 1080}));
}

TEST_F(AtlasTest, AnIndexNamingPagesOutsideItsFolderOrNoneIsRefused) {
    Write("atlases/evil.json", R"({"pages":[{"file":"../../secret.png","size":[8,8]}],
        "sprites":{"a":{"page":0,"x":0,"y":0,"w":1,"h":1}}})");
    // A page file has to be a bare name. One with folders in it could lead out of the atlas
    // folder, so the whole index is refused and the reason logged.
    EXPECT_EQ(Resources::Load<Sprite>("evil/a"), nullptr);
    EXPECT_TRUE(Log::Contains("not a plain file name"));
    // The index has a single page, number 0, and the sprite asks for page 1.
    Write("atlases/short.json", R"({"pages":[{"file":"short.png","size":[8,8]}],
        "sprites":{"a":{"page":1,"x":0,"y":0,"w":1,"h":1}}})");
    EXPECT_EQ(Resources::Load<Sprite>("short/a"), nullptr);
}

TEST_F(AtlasTest, MissingOrBrokenAtlasesAnswerNothing) {
    Write("atlases/bad.json", R"({"sprites":{"x":{"x":0}}})");  // no w, h
    EXPECT_EQ(Resources::Load<Sprite>("bad/x"), nullptr);
    EXPECT_TRUE(Log::Contains("atlas bad"));
    // Three more ways to find nothing: no such atlas, an atlas without that sprite, and a name
    // with no slash to separate the two.
    EXPECT_EQ(Resources::Load<Sprite>("nowhere/x"), nullptr);
    Write("atlases/ok.json", R"({"sprites":{"a":{"x":0,"y":0,"w":1,"h":1}}})");
    EXPECT_EQ(Resources::Load<Sprite>("ok/missing"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("no-slash"), nullptr);
}

}  // namespace
}  // namespace lb::test
