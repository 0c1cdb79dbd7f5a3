#pragma once
// UI text in its rect: font ("title" or "body"), line height in reference pixels, colour,
// horizontal and vertical alignment, optional word wrap at the rect's width, and an optional
// outline or drop shadow to stay readable over busy art. Text overflows a rect that is too small.
//
// The text is rasterised at the size it has on screen; while that size moves (a popup zooming), it
// is drawn scaled from the image of its size at rest (see TextSizing). The device keeps the image
// of each distinct text and size, so a steady text costs a cache look-up a frame and no new image;
// write `text` only when the string changes.
#include <cstdint>
#include <string>

#include "platform/RenderDevice.h"
#include "platform/TextSizing.h"
#include "platform/UiGraphic.h"

namespace lb {

class Font;

enum class TextVAlign : uint8_t { Top, Middle, Bottom };

class Text : public UiGraphic {
public:
    // Labels do not catch the pointer unless asked: the button under them does.
    Text() { raycastTarget = false; }

    std::string text;
    const Font* font = nullptr;                 // nullptr: Font::Body()
    float fontSize = 36;                        // line height, reference pixels
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool wrap = false;                          // words wrap at the rect's width

    float outlineWidth = 0;                     // reference pixels; 0: no outline
    Color outlineColor{0, 0, 0, 0.85f};
    Vec2 shadowOffset{};                        // reference pixels, y up; zero: no shadow
    Color shadowColor{0, 0, 0, 0.6f};

    // Size of the text in reference pixels as last drawn (zero before the first draw).
    Vec2 renderedSize() const { return renderedSize_; }

    void DrawUi(RenderDevice& dev, const UiAffine& toScreen, const Rect& rect, float canvasScale) override;

private:
    // What to ask the device for to draw the text `pixelSize` pixels tall in `rect`.
    TextRequest RequestAt(int pixelSize, const Rect& rect) const;

    Vec2 renderedSize_{};
    TextSizing sizing_;
};

}  // namespace lb
