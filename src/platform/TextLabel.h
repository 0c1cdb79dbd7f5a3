#pragma once
// World-space text: one or more lines drawn at the object's position, turned and scaled with it.
// The text is centred vertically on the position; `alignment` puts the position at the left
// edge, the centre or the right edge. Change `text` only when its value changes: the image of
// each distinct text is made once and cached by the device (while its size on screen moves, it is
// drawn scaled from the image of its size at rest, see TextSizing).
#include <string>

#include "platform/Math.h"
#include "platform/RenderDevice.h"
#include "platform/Renderer.h"
#include "platform/TextSizing.h"

namespace lb {

class Font;

class TextLabel : public Renderer {
public:
    std::string text;
    const Font* font = nullptr;        // nullptr: Font::Body()
    float fontSize = 0.5f;             // height of a line in world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    float outlineWidth = 0;            // world units; 0: no outline (keeps numbers readable on bright art)
    Color outlineColor{0.11f, 0.1f, 0.14f, 0.9f};

    void Draw(RenderDevice& dev, const CameraView& view) override;

private:
    // What to ask the device for to draw the text `pixelSize` pixels tall.
    TextRequest RequestAt(int pixelSize) const;

    const Font* fallback_ = nullptr;  // Font::Body(), looked up once
    TextSizing sizing_;
    bool fallbackLooked_ = false;
};

}  // namespace lb
