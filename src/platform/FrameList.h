#pragma once
// One frame's drawing, written down instead of drawn: the renderers and canvases draw into it
// as into any device (textures and text images come from the real device it stands in for),
// and the render system then compares it with the frame before and, when the picture changed,
// plays it into the real device. A steady frame reuses the list's room and allocates nothing.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/RenderDevice.h"

namespace lb {

class FrameList : public RenderDevice {
public:
    // Starts an empty frame that stands in for `target` (sizes, textures, text images).
    void Begin(RenderDevice& target);
    // True when both frames draw exactly the same commands.
    bool SamePicture(const FrameList& other) const;
    // True when both frames draw the same commands but for quads whose visible outline (see
    // VisibleOutline) stands less than `pixels` away, point by point: the two pictures differ
    // only in how pixels sample those quads.
    bool NearPicture(const FrameList& other, float pixels) const;
    // The part of the window where this frame differs from `before`, in pixels: the boxes of
    // every changed command, old and new place (within their clips). False when the two cannot
    // be compared command by command (another count, another clip), or as soon as the area
    // covers `wholeFrom` pixels or more: then all of it is taken as changed.
    bool ChangedArea(const FrameList& before, PixelRect& area,
                     double wholeFrom = std::numeric_limits<double>::infinity()) const;
    // A hash of everything SamePicture compares: equal for the same picture, and almost surely
    // different otherwise.
    uint64_t Fingerprint() const;
    // Draws the written commands into `dev`, between its own BeginFrame and EndFrame.
    void Replay(RenderDevice& dev) const;
    size_t size() const { return commands_.size(); }

    // ---- RenderDevice --------------------------------------------------------------------------
    void BeginFrame() override {}
    void EndFrame() override {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureId LoadTexture(const std::string& file) override { return target_->LoadTexture(file); }
    TextureId CreateTexture(int w, int h, const uint8_t* rgba) override { return target_->CreateTexture(w, h, rgba); }
    void DestroyTexture(TextureId id) override { target_->DestroyTexture(id); }
    TextureSize textureSize(TextureId id) const override { return target_->textureSize(id); }
    void SetClip(const PixelRect* r) override;
    void Clear(const PixelRect& r, Color c) override;
    void DrawQuad(const QuadDraw& q) override;
    TextImage Text(const TextRequest& req) override { return target_->Text(req); }
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }

private:
    static constexpr size_t kRoom = 16384;  // commands kept room for (2 MB)
    enum class Kind : uint8_t { Quad, Clear, Clip, NoClip };
    struct Command {
        Kind kind;
        QuadDraw quad;   // Quad; Clear keeps its colour in quad.color
        PixelRect rect;  // Clear and Clip
    };
    static bool Same(const Command& a, const Command& b);

    RenderDevice* target_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_;
};

}  // namespace lb
