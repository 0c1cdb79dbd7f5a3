/*
 * Builds interface parts from positions measured from the parent's centre, with y up. Node makes
 * the rectangle, Picture adds an image to it, and Panel and MakeButton are pictures with other
 * settings; PopupBody combines these into a dimmed, framed popup with a title ribbon. Pictures
 * ignore presses unless a caller turns them on, so decoration can lie over buttons.
 */
#include "content/screens/ScreenKit.h"

#include <algorithm>

#include "content/TitleRibbon.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"

namespace lb::kit {

Camera* MainCamera() {
    GameObject* obj = GameObject::Create("Main Camera");
    obj->tag = "MainCamera";
    auto* cam = obj->AddComponent<Camera>();
    cam->backgroundColor = Color::Black();
    return cam;
}

Canvas* ScreenCanvas(Camera* _cam, const std::string& _name) {
    auto* canvas = GameObject::Create(_name)->AddComponent<Canvas>();
    canvas->camera = _cam;
    return canvas;
}

UiRect* Node(const std::string& _name, Transform* _parent, Vec2 _pos, Vec2 _size) {
    UiRect* r = UiRect::Create(_name, _parent);
    r->Center(_pos, _size);
    return r;
}

Image* Picture(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos, Vec2 _size) {
    const Sprite* s = _sprite.empty() ? nullptr : Resources::Load<Sprite>(_sprite);
    Vec2 size = _size;
    // If either side is missing, the whole size is replaced: {200, 0} becomes the sprite's own
    // width and height. Without a sprite the size stays as passed, so an empty picture needs both
    // sides.
    if ((size.x <= 0 || size.y <= 0) && s) size = {s->rect.w, s->rect.h};
    UiRect* r = Node(_name, _parent, _pos, size);
    auto* img = r->gameObject->AddComponent<Image>();
    img->sprite = s;
    // Slices are used only when the caller asked for a width; at its own size a sprite needs no
    // stretching.
    if (s && s->sliced() && _size.x > 0) img->type = Image::Type::Sliced;
    img->raycastTarget = false;
    return img;
}

Image* Panel(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos, Vec2 _size) {
    Image* img = Picture(_name, _parent, _sprite, _pos, _size);
    // Set whatever Picture decided, without checking that the sprite has borders.
    img->type = Image::Type::Sliced;
    return img;
}

Image* Cover(const std::string& _name, Transform* _parent, Color _color) {
    UiRect* r = UiRect::Create(_name, _parent);
    r->Stretch();
    // No sprite, just a flat colour over the whole parent. Unlike Picture, this leaves
    // raycastTarget at the component's default.
    auto* img = r->gameObject->AddComponent<Image>();
    img->color = _color;
    return img;
}

Button* MakeButton(const std::string& _name, Transform* _parent, const std::string& _sprite, Vec2 _pos, Vec2 _size) {
    Image* img = Picture(_name, _parent, _sprite, _pos, _size);
    // Picture has just switched presses off; without this line the button's face would not receive
    // any.
    img->raycastTarget = true;
    auto* bu = img->gameObject->AddComponent<Button>();
    bu->targetGraphic = img;
    return bu;
}

Text* Label(const std::string& _name, Transform* _parent, const std::string& _text, Vec2 _pos, Vec2 _size,
            float _fontSize, bool _title, Color _color) {
    UiRect* r = Node(_name, _parent, _pos, _size);
    auto* t = r->gameObject->AddComponent<Text>();
    t->text = _text;
    t->font = _title ? Font::Title() : Font::Body();
    t->fontSize = _fontSize;
    t->color = _color;
    return t;
}

Text* ButtonLabel(Button* _bu, const std::string& _text, float _fontSize, Vec2 _offset) {
    // The label takes the button's present size, so resize the button first. The button's object
    // must have a UiRect, as those from MakeButton do.
    const Vec2 size = _bu->gameObject->GetComponent<UiRect>()->size();
    Text* t = Label("Label", &_bu->gameObject->transform, _text, _offset, size, _fontSize, true);
    t->outlineWidth = 3;
    t->outlineColor = {0, 0, 0, 0.6f};
    return t;
}

Transform* PopupBody(GameObject& _slot, Vec2 _size, const std::string& _title, Text** _titleText) {
    // The dimmer is created before the panel, so it darkens what is behind the popup and not the
    // popup itself.
    Cover("Dimmer", &_slot.transform, {0, 0, 0, 0.6f});
    Image* panel = Panel("Panel", &_slot.transform, "ui/popup_frame", {0, 0}, _size);
    panel->raycastTarget = true;  // presses on the panel stay in the popup
    if (!_title.empty()) {
        // In the panel's space: the shared ribbon line lies kTitleRibbonY above the canvas centre.
        Image* ribbon = Panel("Ribbon", &panel->gameObject->transform, "ui/title_ribbon",
                              {0, TitleRibbonY(_size.y * 0.5f)},
                              {TitleRibbonWidth(_title.size() * 34.f + 260.f), kTitleRibbonSize.y});
        // The ribbon's width is estimated at 34 per character plus 260 before TitleRibbonWidth has
        // its say: "SAVED GAME" has 10 characters, so 340 + 260 = 600. The text box then takes the
        // width the ribbon really got. The count is in bytes, so letters outside ASCII count more
        // than once.
        Text* t = Label("Title", &ribbon->gameObject->transform, _title, {0, 8}, {ribbon->rectTransform()->size().x, 100},
                        64, true);
        t->shadowOffset = {0, -3};
        // Written only when there is a title; with an empty one the caller's pointer keeps its old
        // value.
        if (_titleText) *_titleText = t;
    }
    // Callers add their content to the panel, so their positions count from the panel's centre.
    return &panel->gameObject->transform;
}

}  // namespace lb::kit
