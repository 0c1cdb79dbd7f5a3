/*
 * Builds interface parts from mock-up coordinates, which count from the parent's top-left corner
 * with y down. Every widget goes through Node, which does the conversion; Picture, Label and
 * MakeButton add components to that node, and the price tag, gem board and free-gem button are put
 * together from those. Since each child is again measured from its parent's corner, a widget can
 * be moved by changing only its outermost position.
 */
#include "content/screens/MetaWidgets.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/Board.h"
#include "screens/FreeGem.h"

namespace lb::meta {

// The corner becomes a centre and y changes sign: x 60, y 0, 112 x 60 ends up at (116, -30) from
// the parent's top-left corner.
UiRect* Node(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    UiRect* r = UiRect::Create(name, parent);
    // Pinned to the parent's top-left corner, so mock-up coordinates read directly.
    r->Layout({0, 1}, {0, 1}, {0.5f, 0.5f}, {x + w * 0.5f, -(y + h * 0.5f)}, {w, h});
    return r;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, float x, float y, float w,
               float h, Color color) {
    UiRect* r = Node(name, parent, x, y, w, h);
    auto* img = r->gameObject->AddComponent<Image>();
    img->sprite = sprite.empty() ? nullptr : Resources::Load<Sprite>(sprite);
    img->color = color;
    // The size always comes from the caller; only a sprite with borders is stretched by its
    // slices. raycastTarget keeps the component's default, so a picture that must not take presses
    // has to be switched off by the caller.
    if (img->sprite && img->sprite->sliced()) img->type = Image::Type::Sliced;
    return img;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, float x, float y, float w, float h,
            float size, Color color, bool title, TextAlign align) {
    UiRect* r = Node(name, parent, x, y, w, h);
    auto* t = r->gameObject->AddComponent<Text>();
    t->text = text;
    t->font = title ? Font::Title() : Font::Body();
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    // Only white title text gets an outline. The outline colour is set in every case, so a caller
    // that sets a width later gets the same dark tone.
    if (title && color == Color::White()) t->outlineWidth = 4;
    t->outlineColor = kOutline;
    return t;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& sprite, float x, float y, float w,
                   float h, const std::string& label, float labelSize) {
    Image* face = Picture(name, parent, sprite, x, y, w, h);
    auto* bu = face->gameObject->AddComponent<Button>();
    bu->targetGraphic = face;
    // The label covers the whole face: (0, 0) is the face's own corner here, not the parent's.
    if (!label.empty()) Label("Label", &face->gameObject->transform, label, 0, 0, w, h, labelSize);
    return bu;
}

Text* PriceTag(const std::string& name, Transform* parent, float x, float y) {
    Image* plate = Picture(name, parent, "ui/price_tag", x, y, 180, 60);
    plate->raycastTarget = false;
    // The number uses x 60 to 172 of the 180 wide plate, which keeps the left third free for the
    // plate's art.
    return Label("Value", &plate->gameObject->transform, "0", 60, 0, 112, 60, 44);
}

Transform* ScreenCanvas(const std::string& name, float dim) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Black();

    GameObject* canvasObj = GameObject::Create(name);
    canvasObj->AddComponent<Canvas>()->camera = cam;
    Transform* root = &canvasObj->transform;
    Image* back = Picture("Backdrop", root, "title/backdrop", 0, 0, 1920, 1080);
    back->raycastTarget = false;
    // dim is the opacity of a black sheet over the backdrop: 0 leaves the picture as it is, 1
    // hides it. Both are the canvas's first children, so widgets added to the returned root lie
    // over them.
    Image* shade = Picture("Shade", root, "ui/white", 0, 0, 1920, 1080, Color{0, 0, 0, dim});
    shade->raycastTarget = false;
    return root;
}

Board* BuildGemBoard(Transform* parent, float x, float y) {
    Image* plate = Picture("Board", parent, "ui/gem_board", x, y, 320, 88);
    Label("Value", &plate->gameObject->transform, "0", 90, 0, 160, 88, 52);
    auto* bu = plate->gameObject->AddComponent<Button>();
    bu->targetGraphic = plate;
    // Board is given no references here. It is added last, when its count text and its button
    // already exist on the same object and below it; keep that order.
    return plate->gameObject->AddComponent<Board>();
}

FreeGem* BuildFreeGem(Transform* parent, float x, float y) {
    Image* face = Picture("FreeGem", parent, "ui/btn_free_gem", x, y, 120, 120);
    auto* bu = face->gameObject->AddComponent<Button>();
    bu->targetGraphic = face;
    auto* free = face->gameObject->AddComponent<FreeGem>();
    free->buThis = bu;
    // The gems a video brings, on a dark tag under the button rather than squeezed onto its rim.
    Picture("ValueBack", &face->gameObject->transform, "ui/white", 14, 112, 92, 40, Color{0.11f, 0.1f, 0.14f, 0.85f})
        ->raycastTarget = false;
    free->txtValue = Label("Value", &face->gameObject->transform, "", 14, 112, 92, 40, 34, Color::Hex(0xffd23f));
    // Text and tag both ignore presses, so the part that hangs out below does not widen the
    // button.
    free->txtValue->raycastTarget = false;
    return free;
}

}  // namespace lb::meta
