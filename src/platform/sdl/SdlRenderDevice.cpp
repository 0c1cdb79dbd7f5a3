#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/Fnv.h"
#include "platform/Font.h"
#include "platform/Log.h"
#include "platform/TextOutline.h"
#include "platform/sdl/SdlImageReader.h"

namespace lb {

namespace {

// Memory of a texture, 4 bytes a pixel.
size_t BytesOf(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

constexpr size_t kBatchQuads = 4096;  // room kept for one batch; a larger one still goes in one call
constexpr size_t kTextCacheSoftLimit = 512;  // past this, texts unused for a second are dropped
constexpr uint64_t kTextIdleFrames = 60;
// Stretched copies held, in full windows of pixels: a battle under a popup holds three and a half
// (the backdrop, the popup's dimming, its panel, some hundred labels drawn a pixel smaller).
constexpr size_t kStretchedWindows = 4;

// The outline a request asks for, as the cache tells outlines apart: the width in 64ths of a
// pixel (finer makes no visible difference) and the alpha in the 256 steps a colour has.
// {0, 0}: none.
struct OutlineKey {
    int width = 0, alpha = 0;
    explicit OutlineKey(const TextRequest& r) {
        if (!(r.outlineWidth > 0) || !(r.outlineAlpha > 0)) return;
        width = static_cast<int>(std::lround(std::min(r.outlineWidth, 4096.f) * 64));
        alpha = static_cast<int>(std::lround(Clamp01(r.outlineAlpha) * 255));
        if (width == 0 || alpha == 0) width = alpha = 0;
    }
    float widthPx() const { return static_cast<float>(width) / 64; }
};

uint64_t HashRequest(const TextRequest& r, int fontId, OutlineKey outline) {
    uint64_t h = kFnvBasis;
    const int head[6] = {fontId, r.pixelSize, r.wrapWidth, static_cast<int>(r.align), outline.width, outline.alpha};
    h = Fnv(h, head, sizeof head);
    return Fnv(h, r.text.data(), r.text.size());
}

constexpr size_t kOutlineRoomKept = size_t{4} << 20;  // bytes of baking room kept between texts

// The box of a text surface's visible pixels with a clear pixel around (for filtering), or the
// whole surface. A line of text is mostly clear above and below its glyphs.
PixelRect InkOf(SDL_Surface* s) {
    const PixelRect whole{0, 0, s->w, s->h};
    if (s->format->BytesPerPixel != 4 || !s->format->Amask || SDL_LockSurface(s) != 0) return whole;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (!(row[x] & s->format->Amask)) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    if (x1 < 0) return whole;
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w, x1 + 2);
    y1 = std::min(s->h, y1 + 2);
    return {x0, y0, x1 - x0, y1 - y0};
}

// SDL's software renderer (2.26) finds a pixel's texture coordinate from the source x times
// the triangle's doubled area (in half pixels) in 32-bit integers: a big triangle far into a
// big texture overflows and reads outside the texture. Halving the longest edge until every
// triangle is small enough keeps the picture (the mapping is affine) and the reads inside.
void SplitForSoftwareBlit(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int texW, int texH) {
    const double limit = static_cast<double>(1u << 30) / (8.0 * (std::max(texW, texH) + 1));
    auto area = [&](int a, int b, int c) {
        const SDL_FPoint p = vertices[static_cast<size_t>(a)].position, q = vertices[static_cast<size_t>(b)].position,
                         r = vertices[static_cast<size_t>(c)].position;
        return std::abs((static_cast<double>(q.x) - p.x) * (static_cast<double>(r.y) - p.y) -
                        (static_cast<double>(q.y) - p.y) * (static_cast<double>(r.x) - p.x)) * 0.5;
    };
    // One upright rectangle is blitted, never rasterised as triangles: it is safe as it is.
    if (vertices.size() == 4) {
        const SDL_FPoint a = vertices[0].position, b = vertices[1].position, c = vertices[2].position, d = vertices[3].position;
        if ((a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) || (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y)) return;
    }
    bool small = true;
    for (size_t i = 0; i + 2 < indices.size() && small; i += 3) small = area(indices[i], indices[i + 1], indices[i + 2]) <= limit;
    if (small) return;
    std::vector<int> todo(indices.begin(), indices.end()), done;
    while (!todo.empty()) {
        const int c = todo.back(); todo.pop_back();
        const int b = todo.back(); todo.pop_back();
        const int a = todo.back(); todo.pop_back();
        if (area(a, b, c) <= limit) {
            done.insert(done.end(), {a, b, c});
            continue;
        }
        // Turn the triangle so that a-b is its longest edge, keeping its winding.
        int t[3] = {a, b, c};
        auto len = [&](int i, int j) {
            const SDL_FPoint p = vertices[static_cast<size_t>(i)].position, q = vertices[static_cast<size_t>(j)].position;
            return (static_cast<double>(q.x) - p.x) * (q.x - p.x) + (static_cast<double>(q.y) - p.y) * (q.y - p.y);
        };
        const double e0 = len(a, b), e1 = len(b, c), e2 = len(c, a);
        if (e1 >= e0 && e1 >= e2) t[0] = b, t[1] = c, t[2] = a;
        else if (e2 >= e0 && e2 >= e1) t[0] = c, t[1] = a, t[2] = b;
        const SDL_Vertex& p = vertices[static_cast<size_t>(t[0])];
        const SDL_Vertex& q = vertices[static_cast<size_t>(t[1])];
        SDL_Vertex m = p;
        m.position = {(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f};
        m.tex_coord = {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f};
        const int mi = static_cast<int>(vertices.size());
        vertices.push_back(m);
        todo.insert(todo.end(), {t[0], mi, t[2], mi, t[1], t[2]});
    }
    indices = std::move(done);
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_.reserve(2 * kTextCacheSoftLimit);
    texts_.reserve(2 * kTextCacheSoftLimit);
    vertices_.reserve(kBatchQuads * 4);
    indices_.reserve(kBatchQuads * 6);
    // SDL's software renderer turns a call of one axis-aligned quad into a blit, which lands on
    // other pixels than the same quad among others: it gets its quads one by one.
    SDL_RendererInfo info{};
    oneQuadPerCall_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ResetWindowCheck();
}

void SdlRenderDevice::ResetWindowCheck() {
    windowCheck_.Reset();
    // The software renderer draws into the window's own surface, which SDL keeps from frame to
    // frame; drawn into a texture instead, its blending lands on other values than in the window.
    if (oneQuadPerCall_) windowCheck_.Trust();
}

SdlRenderDevice::~SdlRenderDevice() {
    if (picture_) SDL_DestroyTexture(picture_);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void SdlRenderDevice::OutputSize(int& w, int& h) const {
    // While the picture is the target, SDL answers with the picture's size.
    if (inFrame_) {
        w = outW_;
        h = outH_;
        return;
    }
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

void SdlRenderDevice::PictureSize(int& w, int& h) const {
    int ow = 0, oh = 0;
    OutputSize(ow, oh);
    w = std::max(1, static_cast<int>(std::lround(static_cast<float>(ow) * scale_)));
    h = std::max(1, static_cast<int>(std::lround(static_cast<float>(oh) * scale_)));
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    PictureSize(w, h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    PictureSize(w, h);
    return h;
}

void SdlRenderDevice::SetRenderScale(float scale) {
    const float s = std::clamp(scale, 0.25f, 1.0f);
    if (s == scale_) return;
    scale_ = s;
    MarkPictureLost();
}

void SdlRenderDevice::LimitNextFrame(const PixelRect& area) {
    limited_ = true;
    limit_ = area;
}

void SdlRenderDevice::MarkPictureLost() {
    pictureLost_ = true;
    windowHeld_ = false;
    ResetWindowCheck();
}

void SdlRenderDevice::DropPicture() {
    if (!picture_) return;
    textureBytes_ -= BytesOf(picture_);
    SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    pictureW_ = pictureH_ = 0;
    pictureHeld_ = false;
}

void SdlRenderDevice::ReadArea(SDL_Texture* from, const PixelRect& r, std::vector<uint8_t>& out) {
    out.resize(static_cast<size_t>(std::max(r.w, 0)) * std::max(r.h, 0) * 4);
    if (out.empty()) return;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, from);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, out.data(), r.w * 4) != 0) out.clear();
    SDL_SetRenderTarget(renderer_, before);
}

void SdlRenderDevice::CheckWindow() {
    if (!windowCheck_.pending()) return;
    const PixelRect& r = windowCheck_.area();
    // The copy holds the last frame only while it was kept; without it nothing can be told.
    const bool comparable = pictureHeld_ && windowHeld_ && r.x + r.w <= pictureW_ && r.y + r.h <= pictureH_;
    checkCopy_.clear();
    checkWindow_.clear();
    if (comparable) {
        ReadArea(picture_, r, checkCopy_);
        ReadArea(nullptr, r, checkWindow_);
    }
    windowCheck_.Compare(checkCopy_, checkWindow_);
}

void SdlRenderDevice::BeginFrame() {
    ++frame_;
    stats_ = {};
    if (quadLog_) quadLog_->clear();
    PictureSize(frameW_, frameH_);
    OutputSize(outW_, outH_);
    // A few windows' worth: the backdrop, the board and the panels of a screen.
    stretched_.SetBudget(kStretchedWindows * static_cast<size_t>(frameW_) * static_cast<size_t>(frameH_) * 4);
    if (outW_ != heldW_ || outH_ != heldH_) windowHeld_ = false;
    CheckWindow();
    // A small change in a window that keeps its picture is redrawn there, in the window itself.
    const bool straight = limited_ && windowKept();
    if (straight) DropPicture();
    inFrame_ = true;
    intoPicture_ = !straight && (scale_ < 1 || keepNext_ || (limited_ && pictureHeld_));
    keepNext_ = false;
    if (intoPicture_ && (!picture_ || pictureW_ != frameW_ || pictureH_ != frameH_)) {
        DropPicture();
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameW_, frameH_);
        if (picture_) textureBytes_ += BytesOf(picture_);
        if (!picture_) Log::Debug(std::string("cannot make the picture texture, drawing straight: ") + SDL_GetError());
        pictureW_ = frameW_;
        pictureH_ = frameH_;
        pictureHeld_ = false;  // a new picture has nothing to keep
    }
    intoPicture_ = intoPicture_ && picture_;
    if (!straight && (!intoPicture_ || !pictureHeld_)) limited_ = false;
    // While it is not known whether the window keeps its picture, a limited frame at full scale
    // notes what the copy shows where it redraws, for the next frame to compare.
    if (limited_ && intoPicture_ && scale_ == 1 && windowCheck_.wantsArea()) {
        ReadArea(picture_, limit_, checkCopy_);
        windowCheck_.NoteBefore(limit_, checkCopy_);
    }
    if (intoPicture_) {
        SDL_SetTextureScaleMode(picture_, scale_ < 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, picture_);
    }
    if (!limited_) limit_ = {0, 0, frameW_, frameH_};
    clipped_ = false;
    ApplyClip();
    // Black where this frame draws.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect all{limit_.x, limit_.y, limit_.w, limit_.h};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::EndFrame() {
    Flush();
    lastStats_ = stats_;
    frameFinished_ = true;
    limited_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (intoPicture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    }
    pictureHeld_ = intoPicture_;
    // At full scale the window now shows the whole frame, whichever way it got there.
    windowHeld_ = scale_ == 1;
    heldW_ = outW_;
    heldH_ = outH_;
    inFrame_ = false;
    if (oneQuadPerCall_) stretched_.EndFrame();
    if (texts_.size() > kTextCacheSoftLimit) EvictTexts();
}

void SdlRenderDevice::ApplyClip() {
    PixelRect r = limit_;
    if (clipped_) {
        const int x0 = std::max(r.x, clip_.x), y0 = std::max(r.y, clip_.y);
        const int x1 = std::min(r.x + r.w, clip_.x + clip_.w), y1 = std::min(r.y + r.h, clip_.y + clip_.h);
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    scissor_ = r;
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// ---- textures -----------------------------------------------------------------------------------

TextureId SdlRenderDevice::Adopt(SDL_Texture* t) {
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const TextureId id = nextId_++;
    textures_[id] = t;
    textureBytes_ += BytesOf(t);
    return id;
}

TextureId SdlRenderDevice::LoadTexture(const std::string& file) {
    // Read ahead by the reader when it was asked for; the pixels go as soon as they are uploaded.
    SdlImageReader* reader = SdlImageReader::Installed();
    SDL_Surface* s = reader ? reader->Take(file) : IMG_Load(file.c_str());
    if (!s) {
        if (!reader) Log::Debug("cannot load texture " + file + ": " + IMG_GetError());
        return 0;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) Log::Debug("cannot make a texture of " + file + ": " + SDL_GetError());
    return Adopt(t);
}

TextureId SdlRenderDevice::CreateTexture(int w, int h, const uint8_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Debug(std::string("cannot create texture: ") + SDL_GetError());
        return 0;
    }
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    return Adopt(t);
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
    ForgetTexture(id);
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    stretched_.Forget(it->second);
    textureBytes_ -= BytesOf(it->second);
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

TextureSize SdlRenderDevice::textureSize(TextureId id) const {
    auto it = textures_.find(id);
    TextureSize s;
    if (it != textures_.end()) SDL_QueryTexture(it->second, nullptr, nullptr, &s.w, &s.h);
    return s;
}

TextureSize SdlRenderDevice::largestTexture() const {
    TextureSize largest;
    for (const auto& [id, t] : textures_) {
        TextureSize s;
        SDL_QueryTexture(t, nullptr, nullptr, &s.w, &s.h);
        if (static_cast<long>(s.w) * s.h > static_cast<long>(largest.w) * largest.h) largest = s;
    }
    return largest;
}

// ---- drawing ------------------------------------------------------------------------------------

void SdlRenderDevice::SetClip(const PixelRect* r) {
    Flush();
    clipped_ = r != nullptr;
    if (r) clip_ = *r;
    ApplyClip();
}

void SdlRenderDevice::Clear(const PixelRect& r, Color c) {
    Flush();
    // The clip asked for does not apply, the frame's limit does.
    const SDL_Rect limit{limit_.x, limit_.y, limit_.w, limit_.h};
    SDL_RenderSetClipRect(renderer_, &limit);
    const SDL_Color col = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer_, &rect);
    ++stats_.drawCalls;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

void SdlRenderDevice::ForgetTexture(TextureId id) {
    if (id == usedId_) {
        usedId_ = 0;
        used_ = nullptr;
    }
    Flush();  // the pending batch may draw from it
}

void SdlRenderDevice::UseTexture(TextureId id) {
    if (id == usedId_) return;
    usedId_ = id;
    used_ = nullptr;
    usedInvW_ = usedInvH_ = 1;
    if (!id) return;
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    used_ = it->second;
    usedInvW_ = 1.f / static_cast<float>(tw);
    usedInvH_ = 1.f / static_cast<float>(th);
}

SDL_Color SdlRenderDevice::VertexColor(Color c) {
    // Most quads are untinted white, or share a tint with their neighbours.
    if (!(c == vertexColor_)) {
        vertexColor_ = c;
        const SDL_Color bytes = ToSdl(c);
        std::memcpy(&vertexColorBytes_, &bytes, sizeof bytes);
    }
    SDL_Color bytes;
    std::memcpy(&bytes, &vertexColorBytes_, sizeof bytes);
    return bytes;
}

void SdlRenderDevice::Flush() {
    if (indices_.empty()) return;
    SDL_Texture* tex = batchTexture_;
    // One upright quad at another size than its source: its stretched copy, when one is kept.
    if (tex && oneQuadPerCall_ && vertices_.size() == 4 && indices_.size() == 6 &&
        stretched_.Draw(tex, vertices_.data(), batchOpaque_, frameW_, frameH_)) {
        ++stats_.drawCalls;
        vertices_.clear();
        indices_.clear();
        return;
    }
    if (tex && oneQuadPerCall_) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        SplitForSoftwareBlit(vertices_, indices_, tw, th);
    }
    if (tex && batchOpaque_) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (tex && batchOpaque_) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++stats_.drawCalls;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderDevice::DrawQuad(const QuadDraw& q) {
    // A quad wholly outside what the frame may touch (the rest of a frame redrawn in one small
    // area, a zombie still beyond the edge) would cost the driver its vertices for no pixel.
    if (OutsideScissor(q.corners)) return;
    UseTexture(q.texture);
    SDL_Texture* tex = used_;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tex && q.source.w > 0 && q.source.h > 0) {
        u0 = q.source.x * usedInvW_;
        v0 = q.source.y * usedInvH_;
        u1 = (q.source.x + q.source.w) * usedInvW_;
        v1 = (q.source.y + q.source.h) * usedInvH_;
    }
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    // Blending an opaque solid colour changes nothing, so only textures are ever drawn unblended.
    const bool opaque = tex && q.opaque;
    if (tex != batchTexture_ || opaque != batchOpaque_) {
        Flush();
        batchTexture_ = tex;
        batchOpaque_ = opaque;
    }
    const SDL_Color col = VertexColor(q.color);
    const int first = static_cast<int>(vertices_.size());
    const PixelRect area = clipped_ ? clip_ : PixelRect{0, 0, frameW_, frameH_};
    float fill = 0;
    if (const QuadOutline* outline = OutlineWorthDrawing(q); !outline) {
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        for (int i = 0; i < 4; ++i) {
            SDL_Vertex v;
            v.position = {q.corners[static_cast<size_t>(i)].x, q.corners[static_cast<size_t>(i)].y};
            v.color = col;
            v.tex_coord = {uv[i][0], uv[i][1]};
            vertices_.push_back(v);
        }
        for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
        fill = ClippedQuadArea(q.corners, area);
    } else {
        // The polygon: each point (a fraction of the source) where the quad puts that point of the
        // source (a flip mirrors it), its texture coordinate mapped alike.
        const float su0 = q.flipX ? u1 : u0, su1 = q.flipX ? u0 : u1, sv0 = q.flipY ? v1 : v0, sv1 = q.flipY ? v0 : v1;
        Vec2 onScreen[QuadOutline::kMaxPoints];
        VisibleOutline(q, onScreen);
        for (int i = 0; i < outline->count; ++i) {
            const float fs = outline->points[static_cast<size_t>(i)].x, ft = outline->points[static_cast<size_t>(i)].y;
            SDL_Vertex v;
            v.position = {onScreen[i].x, onScreen[i].y};
            v.color = col;
            v.tex_coord = {su0 + fs * (su1 - su0), sv0 + ft * (sv1 - sv0)};
            vertices_.push_back(v);
        }
        // Its ears first (every other point cut off), then the same of what is left: small
        // triangles along the edge and a few large ones inside, no slivers across the picture.
        int ring[QuadOutline::kMaxPoints], size = outline->count;
        for (int i = 0; i < size; ++i) ring[i] = first + i;
        while (size >= 3) {
            int kept = 0;
            for (int i = 0; i < size; i += 2) {
                if (i + 1 < size) indices_.insert(indices_.end(), {ring[i], ring[i + 1], ring[(i + 2) % size]});
                ring[kept++] = ring[i];
            }
            size = kept;
        }
        fill = ClippedArea(onScreen, outline->count, area);
    }
    if (oneQuadPerCall_) Flush();
    ++stats_.quads;
    stats_.filledPixels += fill;
    if (quadLog_) {
        CopyQuad c;
        c.texture = tex;
        c.sx = static_cast<int>(q.source.x);
        c.sy = static_cast<int>(q.source.y);
        c.sw = static_cast<int>(q.source.w);
        c.sh = static_cast<int>(q.source.h);
        c.cx = (q.corners[0].x + q.corners[2].x) * 0.5f;
        c.cy = (q.corners[0].y + q.corners[2].y) * 0.5f;
        c.w = (q.corners[1] - q.corners[0]).Length();
        c.h = (q.corners[3] - q.corners[0]).Length();
        c.fill = fill;
        c.name = q.name;
        quadLog_->push_back(c);
    }
}

bool SdlRenderDevice::OutsideScissor(const std::array<Vec2, 4>& corners) const {
    if (!inFrame_) return false;
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Edges on the scissor's border cover no pixel centre inside it.
    return x1 <= static_cast<float>(scissor_.x) || y1 <= static_cast<float>(scissor_.y) ||
           x0 >= static_cast<float>(scissor_.x + scissor_.w) || y0 >= static_cast<float>(scissor_.y + scissor_.h);
}

const QuadOutline* SdlRenderDevice::OutlineWorthDrawing(const QuadDraw& q) const {
    // In software an upright quad is a blit, exact and cheaper than a fan of triangles, which
    // the software rasteriser also leaves seams between.
    if (!q.outline || q.outline->count < 3 || oneQuadPerCall_ || !used_ || q.source.w <= 0 || q.source.h <= 0) return nullptr;
    return OutlinePays(*q.outline, q.corners, triangleCostPerSide_) ? q.outline : nullptr;
}

bool OutlinePays(const QuadOutline& outline, const std::array<Vec2, 4>& corners, float costPerSide) {
    const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0], c = corners[3] - corners[0];
    const float quadArea = (std::abs(a.x * b.y - a.y * b.x) + std::abs(b.x * c.y - b.y * c.x)) * 0.5f;
    const float saved = quadArea * (1 - outline.area);
    return saved > 0 && saved > static_cast<float>(outline.count - 4) * costPerSide * std::sqrt(quadArea);
}

bool SdlRenderDevice::TakePictureLost() {
    const bool lost = pictureLost_;
    pictureLost_ = false;
    return lost;
}

bool SdlRenderDevice::TakeFrameFinished() {
    const bool finished = frameFinished_;
    frameFinished_ = false;
    return finished;
}

// ---- text ---------------------------------------------------------------------------------------

TTF_Font* SdlRenderDevice::FontAt(const Font& font, int px) {
    const uint64_t key = (static_cast<uint64_t>(font.id()) << 32) | static_cast<uint32_t>(px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = font.file().empty() ? nullptr : TTF_OpenFont(font.file().c_str(), px);
    if (!f) {
        if (!fontFailed_[font.id()]) Log::Debug("cannot open font " + font.name() + " (" + font.file() + "): " + TTF_GetError());
        fontFailed_[font.id()] = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

TextImage SdlRenderDevice::RenderText(const TextRequest& req, TTF_Font* f) {
    const std::string text(req.text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (req.wrapWidth > 0 || text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(f, req.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : req.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(req.wrapWidth, 0)));
    } else {
        s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    }
    if (!s) return {};
    TextImage img;
    img.w = s->w;
    img.h = s->h;
    img.ink = InkOf(s);
    const OutlineKey outline(req);
    if (outline.width > 0) BakeWithOutline(s, outline.widthPx(), static_cast<float>(outline.alpha) / 255, img);
    if (!img.texture) img.texture = Adopt(SDL_CreateTextureFromSurface(renderer_, s));
    SDL_FreeSurface(s);
    return img;
}

void SdlRenderDevice::BakeWithOutline(SDL_Surface* s, float width, float alpha, TextImage& img) {
    // SDL2_ttf's blended text is 32-bit with alpha; anything else is drawn as eight copies.
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return;
    const int pad = OutlinePad(width);
    // One texture: the text at the top, two clear rows (nothing bleeds across when filtered), the
    // outline below, so that the two quads batch. White; the alpha carries each. The software
    // renderer draws a quad a call anyway, and blits a part of a texture with its size worked out
    // again from texture coordinates (a pixel short at times): there the outline is a texture of
    // its own and the text keeps the whole of its own.
    const bool shared = !oneQuadPerCall_;
    const int tw = s->w + 2 * pad, top = shared ? s->h + 2 : 0, th = top + s->h + 2 * pad;
    if (SDL_LockSurface(s) != 0) return;
    int alphaByte = s->format->Ashift / 8;  // of a pixel's four bytes in memory
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN) alphaByte = 3 - alphaByte;
    const AlphaView mask{static_cast<const uint8_t*>(s->pixels) + alphaByte, s->w, s->h, 4, s->pitch};
    outlinePixels_.assign(static_cast<size_t>(tw) * th * 4, 255);
    for (int y = 0; y < top; ++y) {
        uint8_t* row = outlinePixels_.data() + static_cast<size_t>(y) * tw * 4;
        for (int x = 0; x < tw; ++x)
            row[x * 4 + 3] = y < s->h && x < s->w ? mask.data[static_cast<size_t>(y) * mask.stride + static_cast<size_t>(x) * 4] : 0;
    }
    // The software renderer puts each copy on a whole pixel; a GPU filters it between two.
    BakeOutline(mask, width, alpha, outlinePixels_.data() + static_cast<size_t>(top) * tw * 4 + 3, 4,
                oneQuadPerCall_ ? OutlineShift::WholePixels : OutlineShift::Filtered);
    SDL_UnlockSurface(s);
    const TextureId made = CreateTexture(tw, th, outlinePixels_.data());
    if (shared) img.texture = made;
    if (made) {
        img.outline = made;
        img.outlinePad = pad;
        img.outlineTop = top;
        img.outlineInk = {img.ink.x, img.ink.y, img.ink.w + 2 * pad, img.ink.h + 2 * pad};
    }
    // A title's outline is large; a battle's numbers reuse the room.
    if (outlinePixels_.capacity() > kOutlineRoomKept) std::vector<uint8_t>().swap(outlinePixels_);
}

void SdlRenderDevice::DropText(const TextEntry& e) {
    DestroyTexture(e.image.texture);
    if (e.image.outline && e.image.outline != e.image.texture) DestroyTexture(e.image.outline);
}

TextImage SdlRenderDevice::Text(const TextRequest& req) {
    if (req.text.empty() || req.pixelSize <= 0 || !req.font) return {};
    const int fontId = req.font->id();
    const OutlineKey outline(req);
    const uint64_t h = HashRequest(req, fontId, outline);
    auto it = texts_.find(h);
    if (it != texts_.end()) {
        TextEntry& e = it->second;
        if (e.font == fontId && e.size == req.pixelSize && e.wrap == req.wrapWidth && e.align == req.align &&
            e.outline == outline.width && e.outlineAlpha == outline.alpha && e.text == req.text) {
            e.lastUsed = frame_;
            return e.image;
        }
        // A hash collision: the newer text takes the slot.
        DropText(e);
        texts_.erase(it);
    }
    TTF_Font* f = FontAt(*req.font, req.pixelSize);
    if (!f) return {};
    TextEntry e;
    e.text = std::string(req.text);
    e.font = fontId;
    e.size = req.pixelSize;
    e.wrap = req.wrapWidth;
    e.align = req.align;
    e.outline = outline.width;
    e.outlineAlpha = outline.alpha;
    e.image = RenderText(req, f);
    e.lastUsed = frame_;
    const TextImage img = e.image;
    texts_.emplace(h, std::move(e));
    return img;
}

void SdlRenderDevice::EvictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            DropText(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- capture ------------------------------------------------------------------------------------

bool SdlRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    Flush();
    // The frame being drawn (or the last one), from where it is drawn.
    const bool fromPicture = inFrame_ ? intoPicture_ : pictureHeld_;
    if (fromPicture) {
        w = pictureW_;
        h = pictureH_;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return false;
    }
    if (w <= 0 || h <= 0) return false;
    try {
        rgba.resize(static_cast<size_t>(w) * h * 4);
    } catch (const std::bad_alloc&) {
        // A huge window (16384 x 16384 is a gigabyte of pixels) need not fit in memory.
        Log::Debug("not enough memory to read back a " + std::to_string(w) + "x" + std::to_string(h) + " frame");
        rgba = {};
        return false;
    }
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, fromPicture ? picture_ : nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine; RGBA32 names that everywhere.
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_SetRenderTarget(renderer_, before);
    if (inFrame_) ApplyClip();
    if (rc != 0) {
        Log::Debug(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lb

namespace lb {

namespace {
// An SDL_RWops that appends everything written to a string.
size_t AppendWrite(SDL_RWops* ctx, const void* ptr, size_t size, size_t num) {
    auto* out = static_cast<std::string*>(ctx->hidden.unknown.data1);
    // Nothing may be thrown through SDL_image: running out of memory is a failed write.
    try {
        out->append(static_cast<const char*>(ptr), size * num);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return num;
}
Sint64 NoSeek(SDL_RWops* ctx, Sint64 offset, int whence) {
    auto* out = static_cast<std::string*>(ctx->hidden.unknown.data1);
    return (offset == 0 && whence != RW_SEEK_SET) ? static_cast<Sint64>(out->size()) : -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
Sint64 WrittenSize(SDL_RWops* ctx) { return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); }
int CloseFree(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}
}  // namespace

std::string SdlRenderDevice::EncodePng(const uint8_t* rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return RenderDevice::EncodePng(rgba, w, h);
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = AppendWrite;
    rw->read = NoRead;
    rw->size = WrittenSize;
    rw->seek = NoSeek;
    rw->close = CloseFree;
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0 || out.empty()) {
        Log::Debug(std::string("SDL_image could not encode the PNG: ") + IMG_GetError());
        return RenderDevice::EncodePng(rgba, w, h);
    }
    return out;
}

}  // namespace lb
