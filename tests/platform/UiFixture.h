#pragma once
// UI tests: a recording device, helpers that build canvases and widgets in reference pixels, and
// pointer gestures that run the frames the UI input needs.
#include <string>

#include "RenderFixture.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb::test {

class UiTest : public RenderTest {
protected:
    Canvas* MakeCanvas(const std::string& name = "Canvas", Camera* cam = nullptr, int order = 0) {
        GameObject* o = GameObject::Create(name);
        auto* c = o->AddComponent<Canvas>();
        c->camera = cam;
        c->sortingOrder = order;
        return c;
    }
    // An image centred at `pos` (reference pixels from the parent's centre).
    Image* MakeImage(const std::string& name, Component* parent, Vec2 pos, Vec2 size, Color color = Color::White()) {
        UiRect* r = UiRect::Create(name, parent->transform());
        r->Center(pos, size);
        auto* img = r->gameObject->AddComponent<Image>();
        img->color = color;
        return img;
    }
    // A button with an image, counting its clicks in `clicks`.
    Button* MakeButton(const std::string& name, Component* parent, Vec2 pos, Vec2 size, int* clicks = nullptr) {
        Image* img = MakeImage(name, parent, pos, size);
        auto* b = img->gameObject->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    static Vec2 CenterOf(const Component* c) {
        const Rect r = c->gameObject->GetComponent<UiRect>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }

    // ---- gestures (window pixels), each one frame ------------------------------------------------
    void Press(Vec2 at) {
        input->PressPointer(at);
        Frames(1);
    }
    void MoveTo(Vec2 at) {
        input->MovePointer(at);
        Frames(1);
    }
    void Release() {
        input->ReleasePointer();
        Frames(1);
    }
    void Tap(Vec2 at) {
        Press(at);
        Release();
    }
    HeadlessBackend* input = &backend;  // the backend the gestures script
};

}  // namespace lb::test
