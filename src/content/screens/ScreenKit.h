#pragma once
// Building blocks of the meta-game screens and popups, laid out in reference pixels of the
// 1920 × 1080 canvas (positions from the parent's centre, y up) with the ui, icons and title art.
#include <string>

#include "platform/Math.h"

namespace lb {

class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
class UiRect;

namespace kit {

inline constexpr Color kInk = Color::Hex(0x3b2410);        // dark brown text on parchment
inline constexpr Color kParchment = Color::Hex(0xf2dfb4);
inline constexpr Color kGold = Color::Hex(0xffd24a);

// The scene's main camera (tagged "MainCamera") and a canvas drawn through it.
Camera* MainCamera();
Canvas* ScreenCanvas(Camera* _cam, const std::string& _name = "Canvas");

// An empty rect centred at `pos`.
UiRect* Node(const std::string& _name, Transform* _parent, Vec2 _pos, Vec2 _size);
// A picture; a zero size takes the sprite's own.
Image* Picture(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos,
               Vec2 _size = {});
// A nine-sliced panel of `_size`.
Image* Panel(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos, Vec2 _size);
// A full-canvas plain colour (backgrounds, the dimmer under a popup, which also stops presses).
Image* Cover(const std::string& _name, Transform* _parent, Color _color);
// A button drawn by its sprite; sliced sprites stretch to `_size`.
Button* MakeButton(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos,
                   Vec2 _size = {});
// A text; `_title` picks Bebas Neue, otherwise Roboto Condensed Bold.
Text* Label(const std::string& _name, Transform* _parent, const std::string& _text, Vec2 _pos, Vec2 _size,
            float _fontSize, bool _title = true, Color _color = Color::White());
// A label over the whole button, outlined to stay readable on the art.
Text* ButtonLabel(Button* _bu, const std::string& _text, float _fontSize = 44, Vec2 _offset = {});
// The standard popup body: a dimmer over the canvas, a framed panel, a ribbon title.
// Answers the panel's transform; `_title` may be empty (no ribbon); `_titleText` receives the
// ribbon's label when asked.
Transform* PopupBody(GameObject& _slot, Vec2 _size, const std::string& _title, Text** _titleText = nullptr);

}  // namespace kit
}  // namespace lb
