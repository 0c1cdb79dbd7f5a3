/*
 * Builds the pieces the service overlays are put together from, each a new object under the parent
 * the caller passes. Picture is the base: Panel is a Picture made sliced and pressable, and the
 * two button builders put a Button on a Panel or a Picture. CreateRoot comes first, since its
 * canvas carries the sorting order that lifts the rest above the game. The returned pointers let
 * the caller adjust a widget further.
 */
#include "content/services/OverlayWidgets.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"

namespace lb::overlay {

namespace {

// A missing sprite is logged and comes back as null; the callers carry on with it, so the widget
// is still built and laid out.
const Sprite* SpriteOf(const std::string& name) {
    const Sprite* s = Resources::Load<Sprite>(name);
    if (!s) Log::Debug("OVERLAY: missing sprite " + name);
    return s;
}

}  // namespace

GameObject* CreateRoot(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kServiceOverlayOrder;
    // The root outlives a scene change, so whoever creates it also has to destroy it.
    GameObject::DontDestroyOnLoad(root);
    return root;
}

Image* Dimmer(Transform* parent, Color color) {
    UiRect* rect = UiRect::Create("Dimmer", parent);
    rect->Stretch();
    auto* image = rect->gameObject->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = true;
    return image;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
    UiRect* rect = UiRect::Create(name, parent);
    auto* image = rect->gameObject->AddComponent<Image>();
    image->sprite = SpriteOf(sprite);
    image->raycastTarget = false;
    // Both sides must be above zero for the given size to count: {200, 0} falls through to the
    // sprite's own size, and to 100 by 100 when the sprite is missing too.
    if (size.x > 0 && size.y > 0)
        rect->Center(position, size);
    else if (image->sprite)
        rect->Center(position, {image->sprite->rect.w, image->sprite->rect.h});
    else
        rect->Center(position, {100, 100});
    return image;
}

Image* Panel(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size) {
    Image* image = Picture(parent, name, sprite, position, size);
    image->type = Image::Type::Sliced;
    // Picture has just switched this off; a panel needs it back on to catch presses.
    image->raycastTarget = true;
    return image;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, bool title, float fontSize,
            Vec2 position, Vec2 size, Color color, TextAlign align) {
    UiRect* rect = UiRect::Create(name, parent);
    rect->Center(position, size);
    auto* label = rect->gameObject->AddComponent<Text>();
    label->text = text;
    label->font = title ? Font::Title() : Font::Body();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    label->wrap = true;
    return label;
}

Button* LongButton(Transform* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vec2 position, Vec2 size, std::function<void()> onClick) {
    Image* face = Panel(parent, name, sprite, position, size);
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    // The lettering scales with the button: a height of 104 gives a font size of about 54. The
    // label is a child of the face, so it moves with it.
    Text* text = Label(&face->gameObject->transform, "Label", label, true, size.y * 0.52f, {0, 4}, size, Color::White());
    text->outlineWidth = 3;
    text->outlineColor = Color{0, 0, 0, 0.6f};
    return button;
}

Button* RoundButton(Transform* parent, const std::string& name, const std::string& sprite, Vec2 position,
                    std::function<void()> onClick) {
    // No size is passed, so the button takes the size of its sprite.
    Image* face = Picture(parent, name, sprite, position);
    face->raycastTarget = true;
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace lb::overlay
