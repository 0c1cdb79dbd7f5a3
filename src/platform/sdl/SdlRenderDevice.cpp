#include "platform/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Log.h"
#include "platform/sdl/SdlImageReader.h"

namespace lb {

namespace {

constexpr size_t kTextCacheSoftLimit = 512;  // past this, texts unused for a second are dropped
constexpr uint64_t kTextIdleFrames = 60;

uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t HashRequest(const TextRequest& r, int fontId) {
    uint64_t h = 14695981039346656037ull;
    const int head[4] = {fontId, r.pixelSize, r.wrapWidth, static_cast<int>(r.align)};
    h = Fnv(h, head, sizeof head);
    return Fnv(h, r.text.data(), r.text.size());
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderDevice::BeginFrame() {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (texts_.size() > kTextCacheSoftLimit) EvictTexts();
}

// ---- textures -----------------------------------------------------------------------------------

TextureId SdlRenderDevice::Adopt(SDL_Texture* t) {
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const TextureId id = nextId_++;
    Held held{t, 0, 0};
    SDL_QueryTexture(t, nullptr, nullptr, &held.w, &held.h);
    textureBytes_ += static_cast<size_t>(held.w) * static_cast<size_t>(held.h) * 4;
    textures_[id] = held;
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
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textureBytes_ -= static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h) * 4;
    textures_.erase(it);
}

TextureSize SdlRenderDevice::textureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? TextureSize{} : TextureSize{it->second.w, it->second.h};
}

TextureSize SdlRenderDevice::largestTexture() const {
    TextureSize largest;
    for (const auto& [id, t] : textures_)
        if (static_cast<long>(t.w) * t.h > static_cast<long>(largest.w) * largest.h) largest = {t.w, t.h};
    return largest;
}

// ---- drawing ------------------------------------------------------------------------------------

void SdlRenderDevice::SetClip(const PixelRect* r) {
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{r->x, r->y, r->w, r->h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::Clear(const PixelRect& r, Color c) {
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color col = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderDevice::DrawQuad(const QuadDraw& q) {
    SDL_Texture* tex = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (q.texture) {
        auto it = textures_.find(q.texture);
        if (it != textures_.end()) {
            tex = it->second.texture;
            const int tw = it->second.w, th = it->second.h;
            if (q.source.w > 0 && q.source.h > 0 && tw > 0 && th > 0) {
                u0 = q.source.x / tw;
                v0 = q.source.y / th;
                u1 = (q.source.x + q.source.w) / tw;
                v1 = (q.source.y + q.source.h) / th;
            }
        }
    }
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    const SDL_Color col = ToSdl(q.color);
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {q.corners[static_cast<size_t>(i)].x, q.corners[static_cast<size_t>(i)].y};
        v[i].color = col;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, kIndices, 6);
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
    img.texture = Adopt(SDL_CreateTextureFromSurface(renderer_, s));
    SDL_FreeSurface(s);
    return img;
}

TextImage SdlRenderDevice::Text(const TextRequest& req) {
    if (req.text.empty() || req.pixelSize <= 0 || !req.font) return {};
    const int fontId = req.font->id();
    const uint64_t h = HashRequest(req, fontId);
    auto it = texts_.find(h);
    if (it != texts_.end()) {
        TextEntry& e = it->second;
        if (e.font == fontId && e.size == req.pixelSize && e.wrap == req.wrapWidth && e.align == req.align &&
            e.text == req.text) {
            e.lastUsed = frame_;
            return e.image;
        }
        // A hash collision: the newer text takes the slot.
        DestroyTexture(e.image.texture);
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
    e.image = RenderText(req, f);
    e.lastUsed = frame_;
    const TextImage img = e.image;
    texts_.emplace(h, std::move(e));
    return img;
}

void SdlRenderDevice::EvictTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            DestroyTexture(it->second.image.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- capture ------------------------------------------------------------------------------------

bool SdlRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    try {
        rgba.resize(static_cast<size_t>(w) * h * 4);
    } catch (const std::bad_alloc&) {
        // A huge window (16384 x 16384 is a gigabyte of pixels) need not fit in memory.
        Log::Debug("not enough memory to read back a " + std::to_string(w) + "x" + std::to_string(h) + " frame");
        rgba = {};
        return false;
    }
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // ABGR8888 is R, G, B, A in memory on a little-endian machine; RGBA32 names that everywhere.
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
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
