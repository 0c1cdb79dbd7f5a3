/*
 * Animates a short effect from one clock, the age since activation: frame, scale and opacity are
 * worked out from it anew, while the rise is added up frame by frame. OnEnable restarts that clock
 * and restores the starting look. Settings have to be in place before activation, since the first
 * frame and scale are chosen there.
 */
#include "battle/EffectSprites.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"

namespace lb {

void EffectSprites::Awake() {
    if (!m_renderer) m_renderer = gameObject->GetComponent<SpriteRenderer>();
    if (!m_label) m_label = gameObject->GetComponent<TextLabel>();
}

void EffectSprites::OnEnable() {
    // Recorded at the first activation only: later ones find the scale and alpha as the last run
    // left them.
    if (!based_) {
        based_ = true;
        baseScale_ = gameObject->transform.localScale;
        if (m_renderer) baseAlpha_ = m_renderer->color.a;
    }
    age_ = 0;
    // Without a growth the scale is the caller's (the freeze ring is scaled to its range).
    if (growTime > 0)
        gameObject->transform.localScale = Vec3{baseScale_.x * scaleFrom, baseScale_.y * scaleFrom, baseScale_.z};
    if (m_renderer) {
        m_renderer->color.a = baseAlpha_;
        if (!frames.empty())
            m_renderer->sprite = randomFrame ? frames[static_cast<size_t>(Random::RangeInt(0, static_cast<int>(frames.size()) - 1))]
                                             : frames.front();
    }
    if (m_label) m_label->color.a = 1;
}

void EffectSprites::Update(float dt) {
    age_ += dt;
    if (m_renderer && !frames.empty() && !randomFrame) {
        // With frameTime 0.08 and three frames, age 0.2 gives index 2; age 0.26 gives 3, which
        // wraps to 0 when looping and stays at 2 otherwise.
        size_t i = static_cast<size_t>(age_ / frameTime);
        i = loop ? i % frames.size() : (i < frames.size() ? i : frames.size() - 1);
        m_renderer->sprite = frames[i];
    }
    if (growTime > 0) {
        const float t = age_ < growTime ? age_ / growTime : 1.0f;
        const float s = scaleFrom + (scaleTo - scaleFrom) * t;
        gameObject->transform.localScale = Vec3{baseScale_.x * s, baseScale_.y * s, baseScale_.z};
    }
    if (fadeStart >= 0 && age_ > fadeStart) {
        float a = 1.0f - (age_ - fadeStart) / fadeTime;
        if (a < 0) a = 0;
        if (m_renderer) m_renderer->color.a = baseAlpha_ * a;
        if (m_label) m_label->color.a = a;
    }
    if (rise.x != 0 || rise.y != 0) gameObject->transform.localPosition += Vec3{rise.x * dt, rise.y * dt, 0};
}

}  // namespace lb
