#pragma once
// A UI picture filling its rect: a sprite (UI art is made 1:1 for the 1920 × 1080 reference) or,
// without one, a solid block of its colour (covers, bars, dimmers).
#include <cstdint>

#include "platform/UiGraphic.h"

namespace lb {

class Sprite;

class Image : public UiGraphic {
public:
    enum class Type : uint8_t {
        Simple,  // the whole sprite stretched over the rect
        Sliced,  // nine-slice: the sprite's borders keep their size, edges and centre stretch
        Filled,  // the left `fillAmount` of the picture (bars)
    };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    float fillAmount = 1;          // 0..1, used by Filled
    bool preserveAspect = false;   // Simple and Filled: the sprite keeps its shape, centred in the rect
    // For a big picture that is chosen only as it shows (a level's preview; Simple and Filled):
    // rather than stall the frame on reading its atlas page, it draws nothing until the page is
    // in, a few frames on.
    bool showsWhenLoaded = false;

    // Gives the rect the sprite's size in reference pixels.
    void SetNativeSize();

    void DrawUi(RenderDevice& dev, const UiAffine& toScreen, const Rect& rect, float canvasScale) override;
};

}  // namespace lb
