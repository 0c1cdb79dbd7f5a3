#pragma once
// Small builders for the service overlays: a window-wide canvas above every screen and popup,
// and the images, texts and buttons they are made of (UI art from the ui, icons and title
// atlases, drawn 1:1 on the 1920 × 1080 reference).
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UiRect;

// Above the popup canvas (200) and everything else the game draws.
inline constexpr int kServiceOverlayOrder = 1000;

namespace overlay {

// Parchment text colour and the darker ink used on it.
inline const Color kInk = Color::Hex(0x3b2412);
inline const Color kCream = Color::Hex(0xf2dfb4);
inline const Color kGold = Color::Hex(0xffd23f);

// A persistent root with a camera-less canvas covering the window, drawn over the game.
GameObject* CreateRoot(const std::string& name);
// A block of colour stretched over `parent`, catching the pointer (nothing under it is pressed).
Image* Dimmer(Transform* parent, Color color);
// A picture at `position` from the parent's centre; `size` zero: the sprite's own size.
Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size = {});
// A nine-sliced panel.
Image* Panel(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size);
Text* Label(Transform* parent, const std::string& name, const std::string& text, bool title, float fontSize,
            Vec2 position, Vec2 size, Color color, TextAlign align = TextAlign::Center);
// A long sliced button ("ui/button_green" …) with a title-font label, or a round one without.
Button* LongButton(Transform* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vec2 position, Vec2 size, std::function<void()> onClick);
Button* RoundButton(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position,
                    std::function<void()> onClick);

}  // namespace overlay
}  // namespace lb
