// The SDL render device, drawing off-screen with the software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/Font.h"
#include "platform/Png.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/TextOutline.h"
#include "platform/sdl/SdlBackend.h"
#include "support/OffscreenSdl.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/TestAssets.h"

namespace lb::test {
namespace {

// The octagon left of a w x h stored part when each corner is cut `c` pixels along both edges.
QuadOutline Octagon(float w, float h, float c) {
    QuadOutline o;
    const Vec2 pts[8] = {{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}};
    for (const Vec2& p : pts) o.points[static_cast<size_t>(o.count++)] = {p.x / w, p.y / h};
    o.area = 1 - 2 * c * c / (w * h);
    return o;
}

// Each triangle an outline adds over the quad's two must save its price, which grows with the
// quad's side, so a big picture drawn large gets its polygon and a small limb keeps its quad.
TEST(OutlinePolicyTest, AnOutlineIsDrawnWhereItsExtraTrianglesPayForThemselves) {
    QuadOutline triangle;
    triangle.count = 3;
    triangle.area = 0.9f;
    QuadOutline diamond;  // four points: no triangle more
    diamond.count = 4;
    diamond.area = 0.5f;
    QuadOutline fitted = diamond;  // four points covering all: nothing saved
    fitted.area = 1;
    const QuadOutline octagon = Octagon(100, 100, 30);  // 18 % of the quad left clear
    struct Case {
        const char* what;
        const QuadOutline* outline;
        float side;  // on screen
        bool drawn;
    };
    const float price = kTriangleCostPerSide;
    const float breakEven = 4 * price / (1 - octagon.area);  // side where 4 triangles pay
    const Case cases[] = {
        {"an octagon drawn large", &octagon, 200, true},
        {"the same octagon just past breaking even", &octagon, breakEven * 1.05f, true},
        {"the same octagon just short of it", &octagon, breakEven * 0.95f, false},
        {"the same octagon on a small limb", &octagon, 8, false},
        {"four points, however small", &diamond, 3, true},
        {"four points that save nothing", &fitted, 500, false},
        {"three points: a triangle fewer", &triangle, 3, true},
    };
    for (const Case& c : cases) {
        // Turned 30 degrees: the price is of the area on screen, however the quad lies.
        const float cs = std::cos(0.5236f) * c.side, sn = std::sin(0.5236f) * c.side;
        const std::array<Vec2, 4> corners{Vec2{50, 50}, Vec2{50 + cs, 50 + sn}, Vec2{50 + cs - sn, 50 + sn + cs}, Vec2{50 - sn, 50 + cs}};
        EXPECT_EQ(OutlinePays(*c.outline, corners, price), c.drawn) << c.what;
    }
}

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
    // A request for a text in one of the baked fonts, at `px` pixels (no text yet).
    TextRequest BakedFontRequest(const std::string& name, int px) {
        Resources::SetAssetRoot(BakedAssetDir());
        font_ = Font::LoadFromAssets(name);
        TextRequest req;
        req.font = font_.get();
        req.pixelSize = px;
        return req;
    }
    // A second of frames goes by with only `text` (in the style of `req`) in use.
    void PassASecondWithOnly(const char* text, TextRequest& req) {
        for (int f = 0; f < 70; ++f) {
            dev->BeginFrame();
            req.text = text;
            dev->Text(req);
            dev->EndFrame();
        }
    }
    std::unique_ptr<SdlBackend> backend;
    SdlRenderDevice* dev = nullptr;

private:
    std::shared_ptr<Font> font_;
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

TEST_F(SdlRenderTest, QuadsFromOneTextureGoAsOneDrawCallUntilSomethingChanges) {
    const uint8_t white[4] = {255, 255, 255, 255};
    const TextureId a = dev->CreateTexture(1, 1, white), b = dev->CreateTexture(1, 1, white);
    struct Step {
        char kind;  // a, b: a quad from that texture; o: an opaque one from a; c: a clip; s: a solid quad
    };
    struct Case {
        const char* steps;
        int drawCalls;
    };
    for (const Case& c : {Case{"aaaa", 1}, Case{"aabba", 3}, Case{"aacaa", 2}, Case{"aaoa", 3}, Case{"ss", 1},
                          Case{"asa", 3}}) {
        dev->BeginFrame();
        float x = 0;
        int quads = 0;
        for (const char* k = c.steps; *k; ++k) {
            if (*k == 'c') {
                const PixelRect clip{0, 0, 40, 40};
                dev->SetClip(&clip);
                continue;
            }
            QuadDraw q;
            q.texture = *k == 'b' ? b : *k == 's' ? 0 : a;
            q.opaque = *k == 'o';
            q.corners = {Vec2{x, 0}, Vec2{x + 4, 0}, Vec2{x + 4, 4}, Vec2{x, 4}};
            x += 5;
            dev->DrawQuad(q);
            ++quads;
        }
        dev->EndFrame();
        // The software renderer is sent one quad at a time; a GPU renderer gets the batches.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(backend->window()), &info);
        const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        EXPECT_EQ(dev->lastFrameStats().quads, quads) << c.steps;
        EXPECT_EQ(dev->lastFrameStats().drawCalls, software ? quads : c.drawCalls) << c.steps;
        EXPECT_NEAR(dev->lastFrameStats().filledPixels, quads * 16.0, 1e-3) << c.steps;
    }
}

// The picture of a trimmed sprite is stored only where it is visible; the texture around that
// part (past the packer's two pixels of padding) belongs to other sprites (here: magenta).
// Drawn anywhere, turned, scaled or mirrored, and with its clear corners cut off (an octagon),
// the trimmed sprite never shows a magenta pixel,
// and on the GPU renderer (the player's) it gives the pixels of the whole picture to a unit of
// rounding. SDL's software renderer rounds each quad to whole pixels on its own, so a smaller
// quad may land a pixel aside there; only the first promise is checked on it.
TEST_F(SdlRenderTest, ATrimmedSpriteLandsOnTheSamePixelsAsTheWholePicture) {
    constexpr int W = 24, H = 20;
    const Rect kept{7, 5, 10, 8};  // the visible block 8..15 × 6..11, with a clear pixel around
    std::vector<uint8_t> clean(W * H * 4, 0);
    for (int y = 6; y < 12; ++y)
        for (int x = 8; x < 16; ++x) {
            // Corners of the block bevelled, so that the stored part's corners can be cut.
            const int dx = std::min(x - 8, 15 - x), dy = std::min(y - 6, 11 - y);
            if (dx + dy < 3) continue;
            uint8_t* p = &clean[(static_cast<size_t>(y) * W + x) * 4];
            p[0] = static_cast<uint8_t>(x * 15);
            p[1] = static_cast<uint8_t>(y * 20);
            p[2] = 200;
            p[3] = (x == 8 || y == 11) ? 128 : 255;
        }
    std::vector<uint8_t> crowded = clean;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!Rect{kept.x - 2, kept.y - 2, kept.w + 4, kept.h + 4}.Contains({x + 0.5f, y + 0.5f})) {
                uint8_t* p = &crowded[(static_cast<size_t>(y) * W + x) * 4];
                p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 255;
            }
    struct Case {
        const char* what;
        Vec2 centre;
        float degrees, scale;
        bool flipX, flipY;
    };
    const Case cases[] = {{"one to one", {32, 24}, 0, 1, false, false},
                          {"enlarged off the pixel grid", {30.3f, 22.6f}, 0, 2.5f, false, false},
                          {"turned", {32, 24}, 30, 1.7f, false, false},
                          {"mirrored", {31.5f, 24.25f}, 0, 1.3f, true, false},
                          {"upside down, turned and shrunk", {33, 23}, -70, 0.6f, false, true}};

    // The fixture's software renderer, and the GPU one where it starts off-screen.
    SDL_Window* gpuWindow = SDL_CreateWindow("gpu", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    SDL_Renderer* gpu = gpuWindow ? SDL_CreateRenderer(gpuWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    std::unique_ptr<SdlRenderDevice> gpuDevice;
    if (gpu) gpuDevice = std::make_unique<SdlRenderDevice>(gpu);
    for (SdlRenderDevice* d : {dev, gpuDevice.get()}) {
        if (!d) continue;
        const bool exact = d != dev;
        const Sprite whole("t/whole", d->CreateTexture(W, H, clean.data()), {0, 0, W, H});
        Sprite trimmed("t/trimmed", d->CreateTexture(W, H, crowded.data()), {0, 0, W, H});
        trimmed.trim = kept;
        // The octagon the packer fits: two clear pixels kept before the bevel; drawn however
        // little it saves.
        trimmed.outline = Octagon(kept.w, kept.h, 3);
        d->SetTriangleCostPerSide(0);
        const auto render = [&](const Sprite& s, const Case& c) {
            const float r = c.degrees * kDeg2Rad, hw = W * c.scale * 0.5f, hh = H * c.scale * 0.5f;
            const auto at = [&](float x, float y) {
                return Vec2{c.centre.x + x * std::cos(r) - y * std::sin(r), c.centre.y + x * std::sin(r) + y * std::cos(r)};
            };
            d->BeginFrame();
            DrawSprite(*d, s, {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)}, Color::White(), c.flipX, c.flipY);
            std::vector<uint8_t> rgba;
            int w = 0, h = 0;
            EXPECT_TRUE(d->ReadPixels(rgba, w, h));
            d->EndFrame();
            return rgba;
        };
        for (const Case& c : cases) {
            const std::vector<uint8_t> a = render(whole, c), b = render(trimmed, c);
            // The octagon's share of the stored part, itself (78 %) a sixth of the picture.
            if (exact) {
                EXPECT_NEAR(d->lastFrameStats().filledPixels / (W * H * c.scale * c.scale), 62.f / 480, 0.01f) << c.what;
            }
            ASSERT_EQ(a.size(), 64u * 48 * 4);
            ASSERT_EQ(b.size(), a.size());
            int differ = 0, magenta = 0;
            for (size_t i = 0; i < b.size(); i += 4) {
                magenta += b[i] > 200 && b[i + 1] < 60 && b[i + 2] > 200;
                for (size_t k = 0; k < 3; ++k)
                    if (std::abs(a[i + k] - b[i + k]) > 1) {
                        ++differ;
                        break;
                    }
            }
            EXPECT_EQ(magenta, 0) << c.what << (exact ? " (GPU)" : " (software)");
            if (exact) {
                EXPECT_EQ(differ, 0) << c.what;
            }
        }
    }
    gpuDevice.reset();
    if (gpu) SDL_DestroyRenderer(gpu);
    if (gpuWindow) SDL_DestroyWindow(gpuWindow);
}

TEST_F(SdlRenderTest, AFrameLimitedToAnAreaLeavesTheRestOfThePictureAsItWas) {
    const auto fill = [&](Color c) {
        QuadDraw q;
        q.corners = {Vec2{0, 0}, Vec2{64, 0}, Vec2{64, 48}, Vec2{0, 48}};
        q.color = c;
        dev->DrawQuad(q);
    };
    dev->BeginFrame();
    fill({1, 0, 0, 1});
    dev->EndFrame();
    EXPECT_TRUE(dev->keepsPicture()) << "the software renderer's window keeps its picture";
    dev->KeepNextPicture();
    dev->BeginFrame();
    fill({1, 0, 0, 1});
    dev->EndFrame();
    ASSERT_TRUE(dev->keepsPicture());
    dev->LimitNextFrame({8, 8, 16, 8});
    dev->BeginFrame();
    const PixelRect clip{0, 0, 64, 12};  // a clip of the frame's own meets the limit
    dev->SetClip(&clip);
    fill({0, 0, 1, 1});
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(dev->ReadPixels(rgba, w, h));
    dev->EndFrame();
    ExpectColour(At(rgba, w, 10, 10), 0, 0, 255, "inside the limit and the clip: redrawn");
    ExpectColour(At(rgba, w, 10, 14), 0, 0, 0, "inside the limit the frame starts afresh: black where it draws nothing");
    ExpectColour(At(rgba, w, 40, 10), 255, 0, 0, "outside the limit: kept");
    dev->BeginFrame();  // the limit held for one frame only
    fill({0, 1, 0, 1});
    ASSERT_TRUE(dev->ReadPixels(rgba, w, h));
    dev->EndFrame();
    ExpectColour(At(rgba, w, 40, 30), 0, 255, 0, "a whole frame again");
    dev->MarkPictureLost();
    EXPECT_FALSE(dev->keepsPicture()) << "a lost picture is kept by nobody";
}

// A ray turning over a patterned backdrop, drawn by two devices of the same kind: one draws every
// frame whole, the other redraws only where the ray was and is (as the render system asks), at
// first into its held picture, then, once its window is seen to keep the picture, straight into
// the window. Both give the same pixels on every frame.
TEST_F(SdlRenderTest, ALimitedRedrawGivesThePictureOfAWholeOne) {
    constexpr int W = 64, H = 48;
    std::vector<uint8_t> pattern(W * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint8_t* p = &pattern[(static_cast<size_t>(y) * W + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4), p[1] = static_cast<uint8_t>(y * 5), p[2] = static_cast<uint8_t>((x ^ y) * 8), p[3] = 255;
        }
    std::vector<uint8_t> ray(16 * 4 * 4, 255);
    for (size_t i = 3; i < ray.size(); i += 16) ray[i] = 160;  // a translucent edge
    const auto box = [](const std::array<Vec2, 4>& c) {
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        for (const Vec2& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
        return PixelRect{ix0, iy0, static_cast<int>(std::ceil(x1)) + 1 - ix0, static_cast<int>(std::ceil(y1)) + 1 - iy0};
    };
    const auto unite = [](PixelRect a, PixelRect b) {
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return PixelRect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
    };
    for (const Uint32 kind : {SDL_RENDERER_SOFTWARE, SDL_RENDERER_ACCELERATED}) {
        SCOPED_TRACE(kind == SDL_RENDERER_SOFTWARE ? "software" : "GPU");
        SDL_Window* windows[2] = {SDL_CreateWindow("whole", 0, 0, W, H, SDL_WINDOW_HIDDEN),
                                  SDL_CreateWindow("limited", 0, 0, W, H, SDL_WINDOW_HIDDEN)};
        SDL_Renderer* renderers[2] = {windows[0] ? SDL_CreateRenderer(windows[0], -1, kind) : nullptr,
                                      windows[1] ? SDL_CreateRenderer(windows[1], -1, kind) : nullptr};
        if (renderers[0] && renderers[1]) {
            SdlRenderDevice whole(renderers[0]), limited(renderers[1]);
            struct Art {
                TextureId backdrop, ray;
            };
            const Art art[2] = {{whole.CreateTexture(W, H, pattern.data()), whole.CreateTexture(16, 4, ray.data())},
                                {limited.CreateTexture(W, H, pattern.data()), limited.CreateTexture(16, 4, ray.data())}};
            std::array<Vec2, 4> last{};
            bool straight = false;
            for (int frame = 0; frame < 12; ++frame) {
                SCOPED_TRACE(frame);
                const float turn = -0.05f * static_cast<float>(frame);
                const auto at = [&](float x, float y) {
                    return Vec2{24 + x * std::cos(turn) - y * std::sin(turn), 20 + x * std::sin(turn) + y * std::cos(turn)};
                };
                const std::array<Vec2, 4> corners{at(-2, -2), at(14, -2), at(14, 2), at(-2, 2)};
                const bool limiting = frame > 0 && limited.keepsPicture();
                if (limiting)
                    limited.LimitNextFrame(unite(box(last), box(corners)));
                else if (frame > 0)
                    limited.KeepNextPicture();
                last = corners;
                std::vector<uint8_t> pictures[2];
                int w = 0, h = 0;
                for (int d = 0; d < 2; ++d) {
                    SdlRenderDevice& dev = d == 0 ? whole : limited;
                    dev.BeginFrame();
                    QuadDraw back;
                    back.texture = art[d].backdrop;
                    back.corners = {Vec2{0, 0}, Vec2{W, 0}, Vec2{W, H}, Vec2{0, H}};
                    back.opaque = true;
                    dev.DrawQuad(back);
                    QuadDraw q;
                    q.texture = art[d].ray;
                    q.corners = corners;
                    q.color = {1, 0.9f, 0.4f, 0.8f};
                    dev.DrawQuad(q);
                    // A patch far from the ray: a limited frame need not send it at all.
                    QuadDraw patch;
                    patch.texture = art[d].ray;
                    patch.corners = {Vec2{44, 34}, Vec2{60, 34}, Vec2{60, 46}, Vec2{44, 46}};
                    patch.color = {0.2f, 1, 0.6f, 0.7f};
                    dev.DrawQuad(patch);
                    ASSERT_TRUE(dev.ReadPixels(pictures[d], w, h));
                    dev.EndFrame();
                    SDL_RenderPresent(d == 0 ? renderers[0] : renderers[1]);
                }
                EXPECT_EQ(whole.lastFrameStats().quads, 3);
                EXPECT_EQ(limited.lastFrameStats().quads, limiting ? 2 : 3) << "the patch is sent to a whole frame only";
                ASSERT_EQ(pictures[0].size(), pictures[1].size());
                int differ = 0;
                for (size_t i = 0; i < pictures[0].size(); ++i) differ += pictures[0][i] != pictures[1][i];
                EXPECT_EQ(differ, 0);
                straight = straight || limited.windowKeepsPicture();
            }
            // Every window here keeps its picture (a software surface, Mesa's off-screen buffers).
            EXPECT_TRUE(straight) << "the limited frames went straight into the window";
        }
        for (int d = 0; d < 2; ++d) {
            if (renderers[d]) SDL_DestroyRenderer(renderers[d]);
            if (windows[d]) SDL_DestroyWindow(windows[d]);
        }
    }
}

TEST_F(SdlRenderTest, ARenderScaleDrawsFewerPixelsStretchedOverTheWindow) {
    dev->SetRenderScale(0.5f);
    EXPECT_EQ(dev->width(), 32);
    EXPECT_EQ(dev->height(), 24);
    EXPECT_EQ(backend->screenWidth(), 64) << "input stays in window pixels";
    dev->BeginFrame();
    QuadDraw q;  // the left half of the picture
    q.corners = {Vec2{0, 0}, Vec2{16, 0}, Vec2{16, 24}, Vec2{0, 24}};
    dev->DrawQuad(q);
    EXPECT_EQ(backend->screenHeight(), 48) << "also while the frame is drawn";
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(dev->ReadPixels(rgba, w, h));
    dev->EndFrame();
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(dev->lastFrameStats().filledPixels, 16.0 * 24);
    dev->SetRenderScale(0.1f);
    EXPECT_EQ(dev->renderScale(), 0.25f) << "never below a quarter";
    EXPECT_TRUE(dev->TakePictureLost()) << "a new scale draws the next frame in full";
}

// The software renderer works a triangle's texture coordinates out in 32-bit integers: a quad
// the size of the screen, turned or cut, from far into a large atlas (a popup's light rays)
// read outside the texture and crashed before the device split it into smaller triangles.
TEST(SdlRenderLargeQuadTest, AScreenSizedQuadFromFarIntoALargeTextureDrawsItsOwnPixels) {
    SdlBackend::Options o;
    o.width = 1280;
    o.height = 720;
    std::string error;
    auto backend = OpenOffscreenSdl(o, error);
    ASSERT_NE(backend, nullptr) << error;
    auto* dev = static_cast<SdlRenderDevice*>(backend->renderDevice());
    constexpr int kSide = 2048;
    std::vector<uint8_t> pixels(static_cast<size_t>(kSide) * kSide * 4, 0);
    for (int y = kSide / 2; y < kSide; ++y)  // the bottom right quarter is yellow, the rest clear
        for (int x = kSide / 2; x < kSide; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kSide + x) * 4];
            p[0] = 255, p[1] = 255, p[3] = 255;
        }
    const TextureId tex = dev->CreateTexture(kSide, kSide, pixels.data());
    ASSERT_NE(tex, 0u);
    struct Case {
        const char* what;
        float turn;  // radians
        bool cut;
    };
    for (const Case& c : {Case{"turned", 0.3f, false}, Case{"turned, corners cut", 0.3f, true}, Case{"upright, corners cut", 0, true}}) {
        SCOPED_TRACE(c.what);
        dev->BeginFrame();
        dev->Clear({0, 0, 1280, 720}, Color{0, 0, 0, 1});
        QuadDraw q;
        q.texture = tex;
        q.source = {kSide / 2.f, kSide / 2.f, kSide / 2.f, kSide / 2.f};
        const Vec2 centre{640, 360}, half{1000, 560};
        const float cs = std::cos(c.turn), sn = std::sin(c.turn);
        const Vec2 offs[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (size_t i = 0; i < 4; ++i)
            q.corners[i] = Vec2{centre.x + offs[i].x * cs - offs[i].y * sn, centre.y + offs[i].x * sn + offs[i].y * cs};
        const QuadOutline octagon = Octagon(kSide / 2, kSide / 2, 40);
        if (c.cut) q.outline = &octagon;
        dev->DrawQuad(q);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(dev->ReadPixels(rgba, w, h));
        dev->EndFrame();
        int yellow = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                yellow += p[0] > 250 && p[1] > 250 && p[2] < 5;
            }
        EXPECT_EQ(yellow, w * h) << "the quad covers the screen with its yellow, no seam, no hole";
    }
}

TEST(SdlBackendTest, TheDefaultRenderScaleKeepsPhoneScreensSharp) {
    struct Case {
        int lines;
        float scale;
    };
    for (const Case& c : {Case{360, 1}, Case{720, 1}, Case{1080, 1}, Case{1440, 1}, Case{2160, 1440.f / 2160}})
        EXPECT_FLOAT_EQ(SdlBackend::AutoRenderScale(c.lines), c.scale) << c.lines;
}

TEST_F(SdlRenderTest, TextIsMeasuredDrawnAndCached) {
    TextRequest req = BakedFontRequest("body", 20);
    ASSERT_NE(req.font, nullptr);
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
    TextRequest req = BakedFontRequest("title", 8);
    ASSERT_NE(req.font, nullptr);
    std::string s;
    dev->BeginFrame();
    for (int i = 0; i < 600; ++i) {  // a score counting up
        s = std::to_string(i);
        req.text = s;
        dev->Text(req);
    }
    dev->EndFrame();
    PassASecondWithOnly("7", req);
    EXPECT_LT(dev->cachedTexts(), 10u);
    EXPECT_NE(dev->Text(req).texture, 0u);
}

// An outlined text's outline is baked with its image: the text's size plus the outline on each
// side, in the text's texture, kept and dropped with the text; drawn, it gives the picture of the
// eight copies it stands for.
TEST_F(SdlRenderTest, AnOutlineIsBakedWithItsTextAndDrawsWhatTheEightCopiesDraw) {
    TextRequest req = BakedFontRequest("body", 20);
    ASSERT_NE(req.font, nullptr);
    req.text = "Wave";
    req.outlineWidth = 2;
    req.outlineAlpha = 0.85f;
    const TextImage img = dev->Text(req);
    ASSERT_NE(img.texture, 0u);
    ASSERT_NE(img.outline, 0u);
    EXPECT_EQ(img.outlinePad, 2);
    // On a GPU one texture holds both, so that the outline and the text go in one draw call; the
    // software renderer (these tests) draws a quad a call and gives the outline its own.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(backend->window()), &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    EXPECT_EQ(img.outline == img.texture, !software);
    EXPECT_EQ(img.outlineTop > 0, !software);
    EXPECT_EQ(dev->textureSize(img.outline).w, img.w + 4);
    EXPECT_EQ(dev->textureSize(img.outline).h, img.outlineTop + img.h + 4);
    EXPECT_EQ(dev->Text(req).outline, img.outline) << "from the cache";
    TextRequest plain = req;
    plain.outlineWidth = 0;
    EXPECT_EQ(dev->Text(plain).outline, 0u) << "no outline asked for, none made";
    EXPECT_EQ(dev->cachedTexts(), 2u);

    // Drawn on grey at a whole pixel: baked, and as the eight copies. The software renderer puts
    // an image at a fractional place on the whole pixel before it, so the copies are put there;
    // and it squeezes an image by a pixel whose size comes out a hair short, so the images are
    // drawn whole, not just their ink (a fraction of their size).
    TextImage whole = img;
    whole.ink = whole.outlineInk = {};
    const Vec2 p{6, 12};
    const float w = static_cast<float>(img.w), h = static_cast<float>(img.h);
    const std::array<Vec2, 4> at{p, p + Vec2{w, 0}, p + Vec2{w, h}, p + Vec2{0, h}};
    const Color blue{0, 0, 0.5f, 0.85f};
    auto picture = [&](auto draw) {
        dev->BeginFrame();
        dev->Clear({0, 0, 64, 48}, Color{0.5f, 0.5f, 0.5f, 1});
        draw();
        std::vector<uint8_t> rgba;
        int fw = 0, fh = 0;
        EXPECT_TRUE(dev->ReadPixels(rgba, fw, fh));
        dev->EndFrame();
        return rgba;
    };
    const std::vector<uint8_t> baked = picture([&] { DrawOutlinedText(*dev, whole, at, Color::White(), 2, blue, "Wave"); });
    const std::vector<uint8_t> eight = picture([&] {
        for (const Vec2 off : OutlineOffsets(2)) {
            const Vec2 d{std::floor(off.x + 1e-3f), std::floor(off.y + 1e-3f)};
            DrawTextImage(*dev, whole, {at[0] + d, at[1] + d, at[2] + d, at[3] + d}, blue, "Wave");
        }
        DrawTextImage(*dev, whole, at, Color::White(), "Wave");
    });
    ASSERT_EQ(baked.size(), eight.size());
    int worst = 0, outlined = 0, outlinedBaked = 0;
    for (size_t i = 0; i < baked.size(); i += 4) {
        for (size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(baked[i + k] - eight[i + k]));
        outlined += eight[i] < 64 && eight[i + 2] > 64;  // dark blue: outline
        outlinedBaked += baked[i] < 64 && baked[i + 2] > 64;
    }
    EXPECT_GT(outlined, 40) << "the outline shows";
    EXPECT_NEAR(outlinedBaked, outlined, outlined / 50) << "as thick";
    EXPECT_LE(worst, 3) << "the same picture to the rounding of the eight blends";

}

TEST_F(SdlRenderTest, AnOutlineGoesWhenItsTextIsDropped) {
    TextRequest req = BakedFontRequest("title", 8);
    ASSERT_NE(req.font, nullptr);
    req.outlineWidth = 1.5f;
    req.outlineAlpha = 0.9f;
    std::string s;
    std::vector<TextureId> outlines;
    dev->BeginFrame();
    for (int i = 0; i < 600; ++i) {  // a score counting up
        s = std::to_string(i);
        req.text = s;
        outlines.push_back(dev->Text(req).outline);
        ASSERT_NE(outlines.back(), 0u);
    }
    dev->EndFrame();
    PassASecondWithOnly("7", req);
    EXPECT_LT(dev->cachedTexts(), 10u);
    int left = 0;
    for (const TextureId id : outlines) left += dev->textureSize(id).w > 0;
    EXPECT_LE(left, 1) << "only the outline of the text still in use stays";
    EXPECT_NE(dev->Text(req).outline, 0u);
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
