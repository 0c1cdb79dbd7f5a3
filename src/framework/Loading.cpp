#include "framework/Loading.h"

#include "platform/Image.h"

namespace lb {

void Loading::Awake() {
    if (!Instance) Instance = this;
}

void Loading::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Loading::Setup(FADE _fade) {
    eFace = _fade;
    clCurrentColor = _fade == FADE::fade_in ? Color{0, 0, 0, 0} : Color{0, 0, 0, 1};
    Apply();
    fCountTime = fSetTime;
    bAllowAnimation = true;
}

void Loading::Update(float dt) {
    if (!bAllowAnimation) return;
    Apply();
    if (eFace == FADE::fade_in) {
        clCurrentColor.a += dt * fCountTime;
        if (clCurrentColor.a >= 1) bAllowAnimation = false;
    } else {
        clCurrentColor.a -= dt * fCountTime;
        if (clCurrentColor.a <= 0) bAllowAnimation = false;
    }
    // The step that ends a fade is shown too: a faded-out cover must end fully clear, or it
    // would keep a faint veil over every screen and keep catching the pointer.
    if (!bAllowAnimation) Apply();
}

void Loading::Apply() {
    if (imaLoading) imaLoading->color = clCurrentColor;
}

}  // namespace lb
