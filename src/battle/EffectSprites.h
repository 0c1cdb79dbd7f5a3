#pragma once
// The look of a short effect: steps through its sprite frames, grows and fades, and starts
// over each time its (pooled) object is activated. Retirement is TimeLife's job.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Sprite;
class SpriteRenderer;
class TextLabel;

class EffectSprites : public Component {
public:
    std::vector<const Sprite*> frames;
    float frameTime = 0.08f;       // seconds a frame
    bool loop = false;             // frames wrap (fires); otherwise the last frame holds
    bool randomFrame = false;      // one frame drawn at activation and held (blood stains)
    float scaleFrom = 1, scaleTo = 1;  // over `growTime`, relative to the authored scale
    float growTime = 0;
    float fadeStart = -1;          // seconds after activation; < 0: never fades
    float fadeTime = 0.3f;
    Vec2 rise{};                   // world units per second (damage numbers float up)
    SpriteRenderer* m_renderer = nullptr;
    TextLabel* m_label = nullptr;  // faded with the sprite (damage numbers)

protected:
    void Awake() override;
    // On every activation: first frame, authored scale, full colour.
    void OnEnable() override;
    // Every frame: frame, scale, fade, rise.
    void Update(float dt) override;

private:
    float age_ = 0;
    Vec3 baseScale_{1, 1, 1};
    float baseAlpha_ = 1;
    bool based_ = false;
};

}  // namespace lb
