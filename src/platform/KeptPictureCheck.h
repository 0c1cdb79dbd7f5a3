#pragma once
// Whether a window's buffer still shows the last frame when the next one starts. Many drivers
// keep it (software rasterisers, most desktop stacks); others hand out another buffer or a
// cleared one after a present (double buffering on phones, a browser's canvas). Only a window
// known to keep its picture may have a frame redrawn in a small area straight into it.
//
// The check watches frames that redraw an area of a held copy of the picture (which always
// holds the last frame): before such a frame it notes what the copy shows there (the frame
// before), and as the next frame starts it compares the copy (now the last frame) with what the
// window shows. Where the area did not change the comparison proves nothing and is skipped; a
// window that differs once keeps nothing, one that matched kMatches times keeps its picture.
#include <cstdint>
#include <vector>

#include "platform/RenderDevice.h"

namespace lb {

class KeptPictureCheck {
public:
    enum class Verdict : uint8_t { Unknown, Kept, NotKept };
    static constexpr int kMatches = 3;

    Verdict verdict() const { return verdict_; }
    // True while a frame's area should be noted (no verdict yet).
    bool wantsArea() const { return verdict_ == Verdict::Unknown; }
    // True when a noted area waits for the next frame's comparison.
    bool pending() const { return pending_; }
    const PixelRect& area() const { return area_; }
    // Before a frame that redraws `area` of the copy: the copy's pixels there.
    void NoteBefore(const PixelRect& area, const std::vector<uint8_t>& copy);
    // As the next frame starts: the copy's pixels and the window's in the noted area.
    void Compare(const std::vector<uint8_t>& copy, const std::vector<uint8_t>& window);
    // The window's buffers may have been replaced (resized, uncovered, reset): ask again.
    void Reset();
    // Known without looking (a window whose one buffer is drawn into by the CPU).
    void Trust() { Reset(), verdict_ = Verdict::Kept; }

private:
    Verdict verdict_ = Verdict::Unknown;
    bool pending_ = false;
    int matches_ = 0;
    PixelRect area_{};
    std::vector<uint8_t> before_;
};

}  // namespace lb
