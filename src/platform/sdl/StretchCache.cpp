#include "platform/sdl/StretchCache.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/Fnv.h"

namespace lb {

namespace {

constexpr uint64_t kIdleFrames = 3;  // a copy not drawn for this many frames goes

// A rectangle copy as SDL 2.26's software renderer makes it of a quad given as the triangles
// 0 1 2 and 0 2 3 (SDL_SW_RenderGeometryRaw): the corner it finds top left (A) and bottom right
// (B), the source worked out from their texture coordinates in floats, a negative side a flip.
struct RectCopy {
    SDL_Rect src{};
    SDL_FRect dst{};
    int flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

bool AsRectCopy(const SDL_Vertex* v, int texW, int texH, RectCopy& out) {
    const auto x = [&](int i) { return v[i].position.x; };
    const auto y = [&](int i) { return v[i].position.y; };
    // The corners of the second triangle, in its order.
    const int k0 = 0, k1 = 2, k2 = 3;
    int a = 0, b = 0;
    if (x(k0) <= x(k1) && y(k0) <= y(k1))
        a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
    else
        a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1))
        b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
    else
        b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
    const int c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const int c2 = 0 != a && 0 != b ? 0 : 1 != a && 1 != b ? 1 : 2;  // of the first triangle
    const auto rightAngle = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    for (const int i : {b, c, c2})
        if (std::memcmp(&v[i].color, &v[a].color, sizeof(SDL_Color)) != 0) return false;
    out.color = v[0].color;
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    SDL_Rect s;
    s.x = static_cast<int>(v[a].tex_coord.x * tw);
    s.y = static_cast<int>(v[a].tex_coord.y * th);
    s.w = static_cast<int>(v[b].tex_coord.x * tw - static_cast<float>(s.x));
    s.h = static_cast<int>(v[b].tex_coord.y * th - static_cast<float>(s.y));
    if (s.w == 0 || s.h == 0) return false;
    out.flip = SDL_FLIP_NONE;
    if (s.w < 0) {
        out.flip |= SDL_FLIP_HORIZONTAL;
        s.w = -s.w;
        s.x -= s.w;
    }
    if (s.h < 0) {
        out.flip |= SDL_FLIP_VERTICAL;
        s.h = -s.h;
        s.y -= s.h;
    }
    // SDL_RenderCopyF keeps the source within the texture.
    const SDL_Rect whole{0, 0, texW, texH};
    if (!SDL_IntersectRect(&s, &whole, &out.src)) return false;
    out.dst = {x(a), y(a), x(b) - x(a), y(b) - y(a)};
    return true;
}

}  // namespace

size_t StretchCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = FnvWord(kFnvBasis, reinterpret_cast<uintptr_t>(k.texture));
    for (const int n : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h = FnvWord(h, static_cast<unsigned>(n));
    return static_cast<size_t>(h);
}

StretchCache::~StretchCache() { Clear(); }

void StretchCache::Drop(Entry& e) {
    if (!e.copy) return;
    int w = 0, h = 0;
    SDL_QueryTexture(e.copy, nullptr, nullptr, &w, &h);
    bytes_ -= static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    --copies_;
    SDL_DestroyTexture(e.copy);
    e.copy = nullptr;
}

void StretchCache::Clear() {
    for (auto& [key, e] : entries_) Drop(e);
    entries_.clear();
}

void StretchCache::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) Clear();
}

void StretchCache::Forget(SDL_Texture* texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.texture == texture) {
            Drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void StretchCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // A size seen in one frame only is forgotten at once: a zoom leaves nothing behind.
        const uint64_t idle = frame_ - e.lastDrawn;
        if ((!e.copy && idle >= 1) || idle >= kIdleFrames) {
            Drop(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

bool StretchCache::Draw(SDL_Texture* texture, const SDL_Vertex* v, bool opaque, int targetW, int targetH) {
    if (!enabled_ || !texture) return false;
    int texW = 0, texH = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    // Only the linear stretch goes through a temporary picture of the quad's size.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0 || SDL_GetTextureScaleMode(texture, &mode) != 0 ||
        mode == SDL_ScaleModeNearest)
        return false;
    RectCopy rc;
    if (!AsRectCopy(v, texW, texH, rc)) return false;
    // The software renderer takes whole pixels of the destination (SW_QueueCopy).
    const SDL_Rect dst{static_cast<int>(rc.dst.x), static_cast<int>(rc.dst.y), static_cast<int>(rc.dst.w),
                       static_cast<int>(rc.dst.h)};
    if (dst.w <= 0 || dst.h <= 0 || dst.w > SDL_MAX_UINT16 || dst.h > SDL_MAX_UINT16) return false;
    if (rc.flip == SDL_FLIP_NONE && dst.w == rc.src.w && dst.h == rc.src.h) return false;  // a plain blit already
    if (dst.x >= targetW || dst.y >= targetH || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return false;
    const Key key{texture, rc.src.x, rc.src.y, rc.src.w, rc.src.h, dst.w, dst.h, rc.flip};
    auto [it, added] = entries_.try_emplace(key);
    Entry& e = it->second;
    const uint64_t before = e.lastDrawn;
    e.lastDrawn = frame_;
    if (added) return false;
    const size_t size = static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h) * 4;
    if (!e.copy && before + 1 == frame_ && bytes_ + size <= budget_) {
        e.copy = MakeCopy(key);
        if (e.copy) {
            bytes_ += size;
            ++copies_;
        }
    }
    if (!e.copy) return false;
    // The texture is left modulated as SDL would have left it.
    SDL_SetTextureColorMod(texture, rc.color.r, rc.color.g, rc.color.b);
    SDL_SetTextureAlphaMod(texture, rc.color.a);
    SDL_SetTextureColorMod(e.copy, rc.color.r, rc.color.g, rc.color.b);
    SDL_SetTextureAlphaMod(e.copy, rc.color.a);
    SDL_SetTextureBlendMode(e.copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderCopy(renderer_, e.copy, nullptr, &dst) == 0;
}

SDL_Texture* StretchCache::MakeCopy(const Key& k) {
    Uint32 format = 0;
    SDL_QueryTexture(k.texture, &format, nullptr, nullptr, nullptr);
    // SDL stretches into a picture of the texture's format, or, to flip it, of 32-bit ARGB.
    const Uint32 made = k.flip ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : format;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, made, SDL_TEXTUREACCESS_TARGET, k.w, k.h);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(k.texture, &blend);
    SDL_GetTextureColorMod(k.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(k.texture, &a);
    // Unblended and unmodulated, as SDL fills its temporary picture.
    SDL_SetTextureBlendMode(k.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(k.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(k.texture, 255);
    int rc = SDL_SetRenderTarget(renderer_, copy);
    const SDL_Rect src{k.sx, k.sy, k.sw, k.sh}, whole{0, 0, k.w, k.h};
    if (rc == 0)
        rc = k.flip ? SDL_RenderCopyEx(renderer_, k.texture, &src, &whole, 0, nullptr, static_cast<SDL_RendererFlip>(k.flip))
                    : SDL_RenderCopy(renderer_, k.texture, &src, &whole);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(k.texture, blend);
    SDL_SetTextureColorMod(k.texture, r, g, b);
    SDL_SetTextureAlphaMod(k.texture, a);
    if (rc != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

}  // namespace lb
