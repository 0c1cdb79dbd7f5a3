#pragma once
// Stretched copies of pictures for SDL's software renderer. That renderer stretches an upright
// quad drawn at another size than its source afresh on every call: a temporary surface of the
// quad's size is made, filled by SDL's linear stretch, blended into the frame and freed. The art
// is made for 1920x1080, so a smaller window pays that for every backdrop and panel every frame.
// A quad drawn at the same size two frames running gets its stretched copy instead, made by the
// same SDL stretch into a texture of its own, and from then on goes to the frame as a plain blit
// with the quad's tint, alpha and blending.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/NodePool.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace lb {

class StretchCache {
public:
    explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // Draws the quad of `v` (corners top left, top right, bottom right, bottom left as drawn, in
    // triangles 0 1 2 and 0 2 3, one colour) from `texture` into a target of `targetW` x
    // `targetH` from its stretched copy, where SDL would stretch it as a rectangle and a copy is
    // held or due. False: the caller hands the quad to SDL as it is. `opaque`: drawn unblended.
    bool Draw(SDL_Texture* texture, const SDL_Vertex* v, bool opaque, int targetW, int targetH);
    // After each drawn frame: copies not drawn for a few frames go.
    void EndFrame();
    // Before `texture` is destroyed: its copies go.
    void Forget(SDL_Texture* texture);
    void Clear();
    // The most bytes the copies may hold; past it a quad is stretched by SDL as before.
    void SetBudget(size_t bytes) { budget_ = bytes; }
    // Off: every quad goes to SDL (and the copies go).
    void SetEnabled(bool on);
    size_t bytes() const { return bytes_; }
    size_t copies() const { return copies_; }

private:
    // What SDL stretches: the texture, its pixels, the size they are stretched to, the flips.
    struct Key {
        SDL_Texture* texture = nullptr;
        int sx = 0, sy = 0, sw = 0, sh = 0;
        int w = 0, h = 0;
        int flip = 0;  // an SDL_RendererFlip
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // none while it was drawn only the frame before
        uint64_t lastDrawn = 0;       // frame number
    };
    SDL_Texture* MakeCopy(const Key& k);
    void Drop(Entry& e);

    SDL_Renderer* renderer_;
    NodeFreeList pool_;  // keys come and go during a zoom: no heap allocation once warm
    std::unordered_map<Key, Entry, KeyHash, std::equal_to<Key>, NodePoolAllocator<std::pair<const Key, Entry>>> entries_{
        0, KeyHash{}, std::equal_to<Key>{}, &pool_};
    uint64_t frame_ = 1;
    size_t bytes_ = 0, copies_ = 0;
    size_t budget_ = 0;
    bool enabled_ = true;
};

}  // namespace lb
