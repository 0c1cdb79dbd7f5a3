// The software renderer's stretched copies: a quad drawn from its copy lands on the pixels SDL's
// own stretch gave it, and copies are made, kept and dropped only as they pay.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/OffscreenSdl.h"

namespace lb::test {
namespace {

constexpr int kW = 160, kH = 120;

class StretchCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlBackend::Options o;
        o.width = kW;
        o.height = kH;
        std::string error;
        backend = OpenOffscreenSdl(o, error);
        ASSERT_NE(backend, nullptr) << error;
        dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
        SDL_RendererInfo info{};
        ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(backend->window()), &info), 0);
        ASSERT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << "the copies are the software renderer's";
        // A translucent picture with a pattern in every channel, 37 x 23 (no side a factor of
        // the sizes drawn), and an opaque one loaded from an RGB file as a backdrop is.
        std::vector<uint8_t> px(37 * 23 * 4);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * 37 + x) * 4];
                p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 11), p[2] = static_cast<uint8_t>((x ^ y) * 9);
                p[3] = static_cast<uint8_t>((x * 13 + y * 29) % 256);
            }
        translucent = dev->CreateTexture(37, 23, px.data());
        SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 41, 29, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(rgb, nullptr);
        for (int y = 0; y < rgb->h; ++y)
            for (int x = 0; x < rgb->w; ++x) {
                uint8_t* p = static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
                p[0] = static_cast<uint8_t>(255 - x * 5), p[1] = static_cast<uint8_t>(x * y), p[2] = static_cast<uint8_t>(y * 8);
            }
        const std::string file = ::testing::TempDir() + "stretch_cache_rgb.png";
        ASSERT_EQ(IMG_SavePNG(rgb, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(rgb);
        opaque = dev->LoadTexture(file);
        ASSERT_NE(translucent, 0u);
        ASSERT_NE(opaque, 0u);
    }
    void TearDown() override { backend.reset(); }

    static QuadDraw Quad(TextureId t, float x, float y, float w, float h) {
        QuadDraw q;
        q.texture = t;
        q.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
        return q;
    }
    // One frame: a backdrop to blend over, then `q`; its pixels.
    std::vector<uint8_t> Frame(const QuadDraw& q, const PixelRect* clip = nullptr) {
        dev->BeginFrame();
        QuadDraw back = Quad(opaque, 0, 0, 41, 29);  // drawn 1:1: a plain blit, never copied
        back.opaque = true;
        dev->DrawQuad(back);
        dev->SetClip(clip);
        dev->DrawQuad(q);
        dev->SetClip(nullptr);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(dev->ReadPixels(rgba, w, h));
        dev->EndFrame();
        return rgba;
    }
    static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (size_t i = 0; i < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return n;
    }

    std::unique_ptr<SdlBackend> backend;
    SdlRenderDevice* dev = nullptr;
    TextureId translucent = 0, opaque = 0;
};

TEST_F(StretchCacheTest, AQuadDrawnFromItsCopyLandsOnThePixelsSdlStretchedItTo) {
    struct Case {
        const char* what;
        bool fromOpaque;
        float x, y, w, h;
        Color color;
        bool flipX, flipY;
        bool cached;  // a copy is made (else the quad must still be drawn as SDL draws it)
    };
    const Color tint{1, 0.6f, 0.3f, 0.55f};
    const Case cases[] = {
        {"enlarged off the pixel grid", false, 10.3f, 7.6f, 90.4f, 61.7f, Color::White(), false, false, true},
        {"shrunk", false, 3, 4, 20.5f, 11.2f, Color::White(), false, false, true},
        {"tinted and faded", false, 12, 9, 100, 70, tint, false, false, true},
        {"opaque, from an RGB picture", true, 20.7f, 15.2f, 120.6f, 90.1f, Color::White(), false, false, true},
        {"opaque and darkened", true, 5, 5, 83, 47, Color{0.5f, 0.7f, 0.9f, 1}, false, false, true},
        {"mirrored", false, 30.5f, 10.5f, 74, 52, Color::White(), true, false, true},
        {"upside down, mirrored and tinted", false, 8, 20, 60, 95, tint, true, true, true},
        {"opaque and upside down", true, 15, 12, 99, 66, Color::White(), false, true, true},
        {"partly off the top left", false, -20.5f, -13.25f, 80, 60, tint, false, false, true},
        {"partly off the bottom right, mirrored", true, 110.5f, 90.5f, 93, 71, Color::White(), true, false, true},
        {"over the whole window and past it", false, -30, -20, 220, 170, Color::White(), false, false, true},
        {"larger than the copies may hold", false, -500, -400, 1100, 900, Color::White(), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuadDraw q = Quad(c.fromOpaque ? opaque : translucent, c.x, c.y, c.w, c.h);
        q.color = c.color;
        q.opaque = c.fromOpaque && c.color.a == 1;
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        dev->KeepStretchedCopies(false);
        const std::vector<uint8_t> stretched = Frame(q);
        dev->KeepStretchedCopies(true);
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<uint8_t> drawn = Frame(q);
            EXPECT_EQ(Differing(stretched, drawn), 0) << "frame " << frame;
            // Copied the second frame in a row, drawn from the copy from then on.
            EXPECT_EQ(dev->stretchedCopies(), c.cached && frame > 0 ? 1u : 0u) << "frame " << frame;
        }
    }
}

// Clipped, SDL stretches the clipped part of the source on its own, which may round a pixel
// aside of the whole stretch; from the copy a clipped quad shows what the whole one does there
// (a redraw of a small area matches the frame around it).
TEST_F(StretchCacheTest, AClippedQuadFromItsCopyShowsThePixelsOfTheWholeQuad) {
    const QuadDraw q = Quad(translucent, 10.3f, 7.6f, 130.4f, 101.7f);
    const PixelRect clip{37, 21, 50, 41};
    const std::vector<uint8_t> whole = Frame(q);
    Frame(q, &clip);
    const std::vector<uint8_t> clipped = Frame(q, &clip);
    ASSERT_EQ(dev->stretchedCopies(), 1u);
    ASSERT_EQ(whole.size(), clipped.size());
    int inside = 0, differ = 0;
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        for (int x = clip.x; x < clip.x + clip.w; ++x) {
            const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
            ++inside;
            differ += whole[i] != clipped[i] || whole[i + 1] != clipped[i + 1] || whole[i + 2] != clipped[i + 2];
        }
    EXPECT_EQ(inside, 50 * 41);
    EXPECT_EQ(differ, 0);
}

TEST_F(StretchCacheTest, CopiesAreMadeOnlyForASizeKeptAndGoWithTheirTextureOrWhenNotDrawn) {
    const size_t before = dev->textureBytes();
    // A zoom: a new size every frame, never a copy.
    for (int frame = 0; frame < 8; ++frame) {
        const float s = 40 + 3.5f * static_cast<float>(frame);
        Frame(Quad(translucent, 5, 5, s, s * 0.75f));
        EXPECT_EQ(dev->stretchedCopies(), 0u) << "frame " << frame;
    }
    EXPECT_EQ(dev->textureBytes(), before);
    // Settled: a copy, counted in the texture memory.
    const QuadDraw settled = Quad(translucent, 5, 5, 70, 52);
    Frame(settled);
    Frame(settled);
    ASSERT_EQ(dev->stretchedCopies(), 1u);
    EXPECT_EQ(dev->textureBytes(), before + 70u * 52 * 4);
    // Not drawn for a few frames (another screen): it goes.
    for (int frame = 0; frame < 4; ++frame) Frame(Quad(opaque, 0, 0, 41, 29));
    EXPECT_EQ(dev->stretchedCopies(), 0u);
    EXPECT_EQ(dev->textureBytes(), before);
    // Its texture destroyed: it goes at once, with the texture's own memory.
    Frame(settled);
    Frame(settled);
    ASSERT_EQ(dev->stretchedCopies(), 1u);
    dev->DestroyTexture(translucent);
    EXPECT_EQ(dev->stretchedCopies(), 0u);
    EXPECT_EQ(dev->textureBytes(), before - 37u * 23 * 4);
    // A new texture may get the old one's address: it never draws the old copy.
    std::vector<uint8_t> white(37 * 23 * 4, 255);
    const TextureId again = dev->CreateTexture(37, 23, white.data());
    QuadDraw q = Quad(again, 5, 5, 70, 52);
    const std::vector<uint8_t> drawn = Frame(q);
    EXPECT_EQ(drawn[(static_cast<size_t>(30) * kW + 30) * 4], 255) << "white where the quad is";
}

}  // namespace
}  // namespace lb::test
