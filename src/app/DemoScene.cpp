/*
 * Assembles a small scene and leaves components to run it. BuildDemoScene creates two cameras, the
 * scenery, the labels, a click handler and a canvas button. From then on KeepAspect refits the
 * main camera on each update, while DemoClick answers a pointer press by playing a clip and
 * spawning a Burst, which animates itself and then destroys its own object. The button's listener
 * and DemoClick share one flag, muted.
 */
#include "app/DemoScene.h"

#include <array>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

constexpr float kGameAspect = 16.f / 9.f;

// Keeps the camera's view at 16:9 in any window: bars left and right, or above and below.
class KeepAspect : public Component {
public:
    Camera* cam = nullptr;

protected:
    void Start() override { Fit(); }
    void Update(float) override { Fit(); }  // the window may be resized at any time

private:
    // Sets the viewport in fractions of the window. A 2000x900 window has a = 2.22, so w = 0.8 and
    // bars of 0.1 stand at each side; a 1000x1000 one gets h = 0.5625 with bars above and below.
    void Fit() {
        Backend* b = Engine::Get().backend();
        // Without a usable screen size the last rect stays, and the division below never sees a
        // zero height.
        if (!cam || !b || b->screenWidth() <= 0 || b->screenHeight() <= 0) return;
        const float a = static_cast<float>(b->screenWidth()) / static_cast<float>(b->screenHeight());
        if (a > kGameAspect) {
            const float w = kGameAspect / a;
            cam->rect = {(1 - w) * 0.5f, 0, w, 1};
        } else {
            const float h = a / kGameAspect;
            cam->rect = {0, (1 - h) * 0.5f, 1, h};
        }
    }
};

// A burst of fire: steps through the explosion frames while it grows and fades, then goes.
class Burst : public Component {
public:
    std::array<const Sprite*, 6> frames{};
    // DemoClick sets this right after adding the component; Update writes through it.
    SpriteRenderer* renderer = nullptr;

protected:
    void Update(float dt) override {
        age_ += dt;
        const float t = age_ / kLife;
        if (t >= 1) {
            GameObject::Destroy(gameObject);
            return;
        }
        // At an age of 0.2 s, t is 0.4 and 0.4 * 6 = 2.4 picks frame 2. The min keeps the index
        // within the array.
        const size_t i = std::min(frames.size() - 1, static_cast<size_t>(t * static_cast<float>(frames.size())));
        // A null frame leaves the previous sprite showing.
        if (frames[i]) renderer->sprite = frames[i];
        const float s = 0.6f + 0.6f * t;
        transform()->localScale = {s, s, 1};
        // Opaque for the first 0.3 s, then a straight fade: t = 0.8 gives an alpha of 0.5.
        renderer->color.a = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
    }

private:
    static constexpr float kLife = 0.5f;
    float age_ = 0;
};

// Turns clicks on the battlefield into a sound and a burst at the pointer.
class DemoClick : public Component {
public:
    AudioSource* audio = nullptr;
    const AudioClip* click = nullptr;
    bool muted = false;  // switched by the sound button

protected:
    void Update(float) override {
        // The UI leaves the raw pointer alone; a press on the button is not a battlefield click.
        if (!Input::pointerDown() || UiInput::IsPointerOverUi()) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        const Vec2 at = cam->ScreenToWorldPoint(Input::pointerPosition());
        // Muting silences the clip only; the burst below appears either way. The log line is about
        // a missing clip, so a muted click with its clip loaded logs nothing.
        if (audio && click && !muted)
            audio->PlayOneShot(click);
        else if (!click)
            Log::Debug("demo: no click sound (Sounds/ui_click_next is not baked)");
        GameObject* o = GameObject::Create("Burst");
        // One unit nearer to the main camera, at z -10, than the scenery at z 0.
        o->transform.localPosition = {at, -1};
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sortingLayer = SortingLayer::Effect;
        auto* burst = o->AddComponent<Burst>();
        burst->renderer = r;
        for (size_t i = 0; i < burst->frames.size(); ++i)
            burst->frames[i] = Resources::Load<Sprite>("effects/explosion_" + std::to_string(i));
        // Shows the first frame at once instead of waiting for the burst's first Update.
        r->sprite = burst->frames[0];
    }
};

// A sprite that is not found is only logged: the object still exists, with a null sprite.
SpriteRenderer* Place(const std::string& name, const std::string& sprite, Vec3 pos, SortingLayer layer, int order = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform.localPosition = pos;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>(sprite);
    if (!r->sprite) Log::Debug("demo: no sprite " + sprite);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
}

// The label is placed in the world, not under the canvas, so `pos` is in the same units as the
// scenery.
TextLabel* Label(const std::string& name, const std::string& text, const Font* font, float size, Vec2 pos, Color c) {
    GameObject* o = GameObject::Create(name);
    o->transform.localPosition = {pos, 0};
    auto* t = o->AddComponent<TextLabel>();
    t->text = text;
    t->font = font;
    t->fontSize = size;
    t->color = c;
    t->sortingLayer = SortingLayer::UI;
    return t;
}

}  // namespace

void BuildDemoScene() {
    // Black behind the letterbox bars, the game's view in front.
    GameObject* bars = GameObject::Create("BlackCamera");
    auto* barsCam = bars->AddComponent<Camera>();
    barsCam->depth = -1;
    // Only the background colour is wanted from this camera, so the bars stay black.
    barsCam->drawsWorld = false;
    barsCam->backgroundColor = Color::Black();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    // Fit does nothing while `cam` is null, so it may be set after AddComponent.
    camObj->AddComponent<KeepAspect>()->cam = cam;

    Place("Background", "battlefield/bg_city", {0, 0, 0}, SortingLayer::Background);
    Place("Frame", "battlefield/frame_city", {0, -5, 0}, SortingLayer::Foreground);
    Place("Home", "battlefield/home_barricade", {-6.4f, -4.9f, 0}, SortingLayer::Default);
    Place("StartTarget", "battlefield/start_target", {2, -1, 0}, SortingLayer::Default, 1);

    Label("Title", "Last Barricade", Font::Title(), 1.3f, {0, 3.2f}, Color::Hex(0xffd23f));
    Label("Hint", "Click to play a sound", Font::Body(), 0.38f, {0, 2.2f}, Color::Hex(0xf2dfb4));

    GameObject* ctl = GameObject::Create("Demo");
    auto* click = ctl->AddComponent<DemoClick>();
    click->audio = ctl->AddComponent<AudioSource>();
    click->click = Resources::Load<AudioClip>("Sounds/ui_click_next");

    // A UI button in the view's top-right corner switches the click sound.
    GameObject* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<Canvas>()->camera = cam;
    UiRect* corner = UiRect::Create("SoundButton", &canvasObj->transform);
    corner->Layout({1, 1}, {1, 1}, {1, 1}, {-24, -24}, {120, 120});
    auto* face = corner->gameObject->AddComponent<Image>();
    const Sprite* on = Resources::Load<Sprite>("ui/btn_sound_on");
    const Sprite* off = Resources::Load<Sprite>("ui/btn_sound_off");
    // Matches `muted`, which starts as false; the listener changes both together so that the
    // picture keeps telling the state.
    face->sprite = on;
    // The listener keeps raw pointers to the click handler and the image, so both must live as
    // long as the button can be pressed.
    corner->gameObject->AddComponent<Button>()->onClick.AddListener([click, face, on, off] {
        click->muted = !click->muted;
        face->sprite = click->muted ? off : on;
    });
}

}  // namespace lb
