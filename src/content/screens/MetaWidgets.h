#pragma once
// Building blocks of the meta-game screens' layouts, on the 1920 × 1080 canvas with the ui and
// icons atlases: positions are given as in the art mock-ups (top-left origin, y down) and turned
// into canvas space here. Also the shared widgets placed on several screens: the gem counter and
// the free-gem button.
#include <string>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

class Board;
class Button;
class Camera;
class FreeGem;
class Text;
class Transform;
class UiRect;

namespace meta {

inline constexpr Color kInk = Color::Hex(0x3a2614);    // dark brown on parchment
inline constexpr Color kInkSoft = Color::Hex(0x5b3a1a);
inline constexpr Color kParchment = Color::Hex(0xf2dfb4);
inline constexpr Color kOutline = Color::Hex(0x1d1a24);

// A rectangle given by its top-left corner and size in mock-up pixels, as a node centred on it
// under `parent` (whose own rectangle is the reference canvas or one of the same origin rules:
// x, y are taken relative to the parent's top-left corner).
UiRect* Node(const std::string& name, Transform* parent, float x, float y, float w, float h);
// The same node with an image ("ui/..." or "icons/..."; empty: a solid block of `color`).
// Sprites with nine-slice borders are drawn sliced.
Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, float x, float y, float w,
               float h, Color color = Color::White());
// A text in its rectangle: font "title" or "body".
Text* Label(const std::string& name, Transform* parent, const std::string& text, float x, float y, float w, float h,
            float size, Color color = Color::White(), bool title = true, TextAlign align = TextAlign::Center);
// A button with a face image and, when `label` is not empty, a label child (its first text).
Button* MakeButton(const std::string& name, Transform* parent, const std::string& sprite, float x, float y, float w,
                   float h, const std::string& label = {}, float labelSize = 52);
// A price plate (gem and number) as a child of `parent`; answers its number text.
Text* PriceTag(const std::string& name, Transform* parent, float x, float y);

// A scene's camera (tagged MainCamera) and its canvas over the title backdrop dimmed by `dim`;
// answers the canvas's transform.
Transform* ScreenCanvas(const std::string& name, float dim);

// The gem counter (`Board`) with its count text, at the mock-up's top-left (x, y).
Board* BuildGemBoard(Transform* parent, float x, float y);
// The free-gem button (`FreeGem`) with its "+N" text, 120 × 120 at (x, y).
FreeGem* BuildFreeGem(Transform* parent, float x, float y);

}  // namespace meta
}  // namespace lb
