#pragma once
// The full-screen black cover shown as the `loading` popup while a scene changes; it fades itself
// in (clear to black) or out (black to clear) at fSetTime alpha per second of game time.
#include "core/EnumInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Image;

// Direction of a fade of the cover.
LB_ENUM(FADE, fade_in, face_out);

class Loading : public Component {
public:
    static inline Loading* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    Image* imaLoading = nullptr;  // the cover image
    float fSetTime = 1;           // fade speed, alpha per second

    // ---- state ---------------------------------------------------------------------------------
    FADE eFace = FADE::fade_in;
    bool bAllowAnimation = false;      // a fade runs
    float fCountTime = 1;              // speed of the running fade
    Color clCurrentColor = Color::Black();

    // Starts a fade from fully clear (fade_in) or fully black (face_out).
    void Setup(FADE _fade);

protected:
    // When created: becomes Instance if there is none.
    void Awake() override;
    // Every frame while a fade runs: applies the colour, then steps its alpha.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace lb
