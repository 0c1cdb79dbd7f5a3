#pragma once
// The render device over an SDL_Renderer: textures through SDL2_image, quads through
// SDL_RenderGeometry (free corners, colour modulation, alpha blending), text through SDL2_ttf
// with a cache of text images that drops the ones not used for a while. An outlined text's
// outline is baked with its image (one quad instead of eight) and goes with it.
//
// At a render scale below 1 the frame is drawn into a texture of the device's own size (the
// window's times the scale: fewer pixels to fill on a slow GPU), then stretched over the window.
// The same texture keeps a picture for a frame that changes only in a small area, which is then
// redrawn only there (KeepNextPicture, LimitNextFrame). A busy frame at full scale goes straight
// to the window. Once a few such frames have shown that the window itself still holds the last
// frame when the next starts (KeptPictureCheck), a small change is redrawn straight into the
// window and the texture goes: no full-window copy a frame (which a software GL driver pays for
// in every pixel, on every core).
//
// Quads are batched: consecutive quads from the same texture with the same blending go to SDL
// as one SDL_RenderGeometry call (one draw call), sent when the texture, the blending or the
// clip changes, before a clear or a read-back, and at the end of the frame. The texture of the
// batch is looked up once, not per quad. SDL's software renderer gets its quads one by one, and
// an upright one drawn at one size frame after frame from its stretched copy (StretchCache).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/KeptPictureCheck.h"
#include "platform/NodePool.h"
#include "platform/RenderDevice.h"
#include "platform/RenderStats.h"
#include "platform/sdl/StretchCache.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace lb {

// What a triangle an outline adds over a quad's two costs, in pixels per pixel of the quad's
// side: Mesa's llvmpipe shades the blocks along every inner edge of a polygon once for each triangle
// beside it, so a polygon pays only where the clear corners it leaves out outweigh its inner
// edges, on large pictures drawn large (measured with the draw bench).
inline constexpr float kTriangleCostPerSide = 4;
bool OutlinePays(const QuadOutline& outline, const std::array<Vec2, 4>& corners, float costPerSide);

class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    void BeginFrame() override;
    void EndFrame() override;
    int width() const override;
    int height() const override;
    TextureId LoadTexture(const std::string& file) override;
    TextureId CreateTexture(int w, int h, const uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    TextureSize textureSize(TextureId id) const override;
    size_t textureBytes() const override { return textureBytes_ + stretched_.bytes(); }
    TextureSize largestTexture() const override;
    void SetClip(const PixelRect* r) override;
    void Clear(const PixelRect& r, Color c) override;
    void DrawQuad(const QuadDraw& q) override;
    TextImage Text(const TextRequest& req) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
    bool TakePictureLost() override;
    bool keepsPicture() const override { return pictureHeld_ || windowKept(); }
    void LimitNextFrame(const PixelRect& area) override;
    void KeepNextPicture() override { keepNext_ = true; }
    // The share of the window's pixels (each way) the picture is drawn at, 0.25 to 1.
    void SetRenderScale(float scale);
    float renderScale() const { return scale_; }
    // The window's drawable size in pixels (the picture is stretched over it).
    void OutputSize(int& w, int& h) const;
    // The window was uncovered or its buffers replaced: the next frame is drawn in full.
    void MarkPictureLost();
    // True once after a frame was finished since the last call: there is a picture to present.
    bool TakeFrameFinished();
    std::string EncodePng(const uint8_t* rgba, int w, int h) override;  // compressed, by SDL2_image

    size_t cachedTexts() const { return texts_.size(); }
    // The window was seen to keep its picture from frame to frame: small changes go straight in.
    bool windowKeepsPicture() const { return windowCheck_.verdict() == KeptPictureCheck::Verdict::Kept; }

    // ---- measuring (benchmarks) ---------------------------------------------------------------
    // The counts of the last finished frame.
    const RenderStats& lastFrameStats() const { return lastStats_; }
    // Every quad of the frames drawn while set, as a plain SDL_RenderCopy would draw it: the same
    // texture and source, unrotated, the quad's side lengths around its centre. nullptr stops.
    struct CopyQuad {
        SDL_Texture* texture = nullptr;
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source, texture pixels
        float cx = 0, cy = 0, w = 0, h = 0;  // centre and size, window pixels
        float fill = 0;                      // pixels the game's quad covers
        std::string_view name;               // what it draws
    };
    void LogQuads(std::vector<CopyQuad>* out) { quadLog_ = out; }
    // The price of an outline's extra triangle (kTriangleCostPerSide unless measuring; 0: every
    // outline that saves a pixel is drawn).
    void SetTriangleCostPerSide(float pixels) { triangleCostPerSide_ = pixels; }
    // The software renderer's stretched copies of quads drawn at one size frame after frame
    // (on unless measuring or comparing).
    void KeepStretchedCopies(bool on) { stretched_.SetEnabled(on); }
    size_t stretchedCopies() const { return stretched_.copies(); }

private:
    // The outline to draw for `q` in place of its quad, or nullptr.
    const QuadOutline* OutlineWorthDrawing(const QuadDraw& q) const;
    struct TextEntry {
        std::string text;
        int font = 0, size = 0, wrap = 0;
        TextAlign align = TextAlign::Left;
        int outline = 0, outlineAlpha = 0;  // OutlineKey
        TextImage image;
        uint64_t lastUsed = 0;  // frame number
    };
    TTF_Font* FontAt(const Font& font, int px);
    TextureId Adopt(SDL_Texture* t);
    TextImage RenderText(const TextRequest& req, TTF_Font* f);
    // The text surface `s` and its outline baked (white, the outline's alpha) into one texture.
    void BakeWithOutline(SDL_Surface* s, float width, float alpha, TextImage& img);
    void DropText(const TextEntry& e);   // its images go
    void EvictTexts();
    void Flush();                        // sends the pending batch
    void ApplyClip();                    // the clip asked for, within the frame's limit
    bool OutsideScissor(const std::array<Vec2, 4>& corners) const;  // no pixel of the quad can land
    void PictureSize(int& w, int& h) const;
    void ForgetTexture(TextureId id);    // before `id` goes: nothing pending or cached uses it
    void UseTexture(TextureId id);       // makes `id` the batch texture (cached lookup)
    // The window shows the last frame and is known to keep it into the next.
    bool windowKept() const {
        return windowHeld_ && scale_ == 1 && windowCheck_.verdict() == KeptPictureCheck::Verdict::Kept;
    }
    // The pixels of `r` in `from` (nullptr: the window), RGBA rows; empty when they cannot be read.
    void ReadArea(SDL_Texture* from, const PixelRect& r, std::vector<uint8_t>& out);
    void CheckWindow();                  // a pending check, before the frame draws anything
    void ResetWindowCheck();             // not known again (the software renderer's always is)
    void DropPicture();
    SDL_Color VertexColor(Color c);      // `c` in bytes, converted once for a run of one colour

    SDL_Renderer* renderer_;
    // Texts come and go all battle long (the magazine counting down): their table entries live
    // in a pool that reuses freed ones, so a new text costs no heap allocation once warm.
    NodeFreeList pool_;
    PooledMap<TextureId, SDL_Texture*> textures_{&pool_};
    size_t textureBytes_ = 0;  // of every texture held, 4 bytes a pixel
    TextureId nextId_ = 1;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;        // font id × pixel size
    PooledMap<uint64_t, TextEntry> texts_{&pool_};  // hash of the request
    std::unordered_map<int, bool> fontFailed_;             // logged once per font
    std::vector<uint8_t> outlinePixels_;  // room for baking outlines, kept while small
    uint64_t frame_ = 0;

    // the batch being filled
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    bool oneQuadPerCall_ = false;  // the software renderer
    StretchCache stretched_{renderer_};  // used by the software renderer only
    // the texture of the latest quad, so that a batch looks its texture up once
    TextureId usedId_ = 0;
    SDL_Texture* used_ = nullptr;
    float usedInvW_ = 1, usedInvH_ = 1;
    // the colour of the latest quad, and its bytes (r, g, b, a as in an SDL_Color)
    Color vertexColor_{-1, -1, -1, -1};
    uint32_t vertexColorBytes_ = 0;

    // the picture kept between frames
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    float scale_ = 1;
    bool limited_ = false;  // this frame redraws only `limit_`
    bool keepNext_ = false;     // draw the next frame into the picture
    bool intoPicture_ = false;  // this frame is drawn into the picture
    bool pictureHeld_ = false;  // the picture holds the last frame
    bool inFrame_ = false;  // between BeginFrame and EndFrame: the picture is SDL's target
    int outW_ = 0, outH_ = 0;  // the window's size, taken at BeginFrame
    PixelRect limit_{};
    // whether the window keeps its picture between frames
    KeptPictureCheck windowCheck_;
    bool windowHeld_ = false;  // the window shows the last frame, at full scale
    int heldW_ = 0, heldH_ = 0;  // the window's size then
    std::vector<uint8_t> checkCopy_, checkWindow_;

    RenderStats stats_, lastStats_;
    int frameW_ = 0, frameH_ = 0;  // the output size at BeginFrame
    PixelRect clip_{};
    bool clipped_ = false;
    PixelRect scissor_{};  // where drawing lands now: the clip within the frame's limit
    bool pictureLost_ = false;
    bool frameFinished_ = false;
    std::vector<CopyQuad>* quadLog_ = nullptr;
    float triangleCostPerSide_ = kTriangleCostPerSide;
};

}  // namespace lb
