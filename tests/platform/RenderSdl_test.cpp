// The SDL render device, drawing off-screen with the software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/Font.h"
#include "platform/Png.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlBackend.h"
#include "support/OffscreenSdl.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

class SdlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlBackend::Options o;
        o.width = 64;
        o.height = 48;
        std::string error;
        backend = OpenOffscreenSdl(o, error);
        ASSERT_NE(backend, nullptr) << error;
        dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
    }
    void TearDown() override { backend.reset(); }

    struct Px {
        int r, g, b;
    };
    Px At(const std::vector<uint8_t>& rgba, int w, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static void ExpectColour(Px p, int r, int g, int b, const char* where) {
        EXPECT_NEAR(p.r, r, 2) << where;
        EXPECT_NEAR(p.g, g, 2) << where;
        EXPECT_NEAR(p.b, b, 2) << where;
    }
    std::unique_ptr<SdlBackend> backend;
    SdlRenderDevice* dev = nullptr;
};

TEST_F(SdlRenderTest, ClearsClipsTintsAndFlipsQuads) {
    ASSERT_EQ(dev->width(), 64);
    ASSERT_EQ(dev->height(), 48);
    // A 2 × 1 texture: green on the left, blue on the right.
    const uint8_t pixels[8] = {0, 255, 0, 255, 0, 0, 255, 255};
    const TextureId tex = dev->CreateTexture(2, 1, pixels);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(dev->textureSize(tex).w, 2);

    dev->BeginFrame();
    dev->Clear({0, 0, 32, 48}, Color{1, 0, 0, 1});  // left half red
    QuadDraw q;
    q.texture = tex;
    q.corners = {Vec2{0, 0}, Vec2{64, 0}, Vec2{64, 24}, Vec2{0, 24}};
    q.flipX = true;  // blue now on the left
    const PixelRect clip{0, 0, 64, 12};
    dev->SetClip(&clip);  // only the top quarter
    dev->DrawQuad(q);
    dev->SetClip(nullptr);
    QuadDraw solid;  // no texture: a half-transparent white rectangle
    solid.corners = {Vec2{32, 24}, Vec2{64, 24}, Vec2{64, 48}, Vec2{32, 48}};
    solid.color = {1, 1, 1, 0.5f};
    dev->DrawQuad(solid);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(dev->ReadPixels(rgba, w, h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    ExpectColour(At(rgba, w, 4, 4), 0, 0, 255, "flipped: blue at the left");
    ExpectColour(At(rgba, w, 60, 4), 0, 255, 0, "flipped: green at the right");
    ExpectColour(At(rgba, w, 4, 18), 255, 0, 0, "clipped away: the red clear shows");
    ExpectColour(At(rgba, w, 60, 18), 0, 0, 0, "clipped away: black");
    ExpectColour(At(rgba, w, 48, 36), 128, 128, 128, "white at half alpha over black");
    dev->EndFrame();
}

TEST_F(SdlRenderTest, TextIsMeasuredDrawnAndCached) {
    Resources::SetAssetRoot(BakedAssetDir());
    auto font = Font::LoadFromAssets("body");
    ASSERT_NE(font, nullptr);
    TextRequest req;
    req.font = font.get();
    req.pixelSize = 20;
    req.text = "Wave 1";
    const TextImage a = dev->Text(req);
    ASSERT_NE(a.texture, 0u);
    EXPECT_GT(a.w, 20);
    EXPECT_GE(a.h, 20);
    EXPECT_EQ(dev->Text(req).texture, a.texture);  // from the cache
    req.text = "Wave 10";
    EXPECT_GT(dev->Text(req).w, a.w);
    req.text = "Wave 1\nWave 2";
    EXPECT_GT(dev->Text(req).h, a.h * 3 / 2);  // two lines
    EXPECT_EQ(dev->cachedTexts(), 3u);
    req.text = "";
    EXPECT_EQ(dev->Text(req).texture, 0u);
}

TEST_F(SdlRenderTest, TextCacheDropsTextsNotUsedForAWhile) {
    Resources::SetAssetRoot(BakedAssetDir());
    auto font = Font::LoadFromAssets("title");
    ASSERT_NE(font, nullptr);
    TextRequest req;
    req.font = font.get();
    req.pixelSize = 8;
    std::string s;
    dev->BeginFrame();
    for (int i = 0; i < 600; ++i) {  // a score counting up
        s = std::to_string(i);
        req.text = s;
        dev->Text(req);
    }
    dev->EndFrame();
    for (int f = 0; f < 70; ++f) {  // a second passes with only one text in use
        dev->BeginFrame();
        req.text = "7";
        dev->Text(req);
        dev->EndFrame();
    }
    EXPECT_LT(dev->cachedTexts(), 10u);
    EXPECT_NE(dev->Text(req).texture, 0u);
}

TEST(PngTest, EncodedImagesDecodeToTheSamePixels) {
    const int w = 300, h = 250;  // more than one stored block
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 7) ^ (i >> 5));
    for (const bool viaSdl : {false, true}) {
        std::string png;
        std::unique_ptr<SdlBackend> backend;
        if (viaSdl) {
            std::string error;
            backend = OpenOffscreenSdl({}, error);
            ASSERT_NE(backend, nullptr) << error;
            png = backend->renderDevice()->EncodePng(rgba.data(), w, h);
        } else {
            png = Png::Encode(rgba.data(), w, h);
        }
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        ASSERT_EQ(c->w, w);
        ASSERT_EQ(c->h, h);
        bool same = true;
        for (int y = 0; y < h && same; ++y)
            same = std::memcmp(static_cast<uint8_t*>(c->pixels) + y * c->pitch, rgba.data() + y * w * 4, w * 4) == 0;
        SDL_FreeSurface(c);
        EXPECT_TRUE(same) << (viaSdl ? "SDL_image" : "plain writer");
    }
}

}  // namespace
}  // namespace lb::test
