/*
 * Scales an object up to full size on unscaled time, with Play resetting the clock and Update
 * advancing it until the duration is reached.
 */
#include "screens/BoardAnimation.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lb {

void BoardAnimation::Play() {
    fTime_ = 0;
    Apply();
}

void BoardAnimation::Update(float) {
    if (!isPlaying()) return;
    fTime_ += Time::unscaledDeltaTime();
    Apply();
}

void BoardAnimation::Apply() const {
    // A duration of zero or less counts as finished, which gives full scale at once and avoids the
    // division.
    float t = fDuration > 0 ? fTime_ / fDuration : 1;
    if (t > 1) t = 1;
    // Quadratic ease-out: at t = 0.5 the ease is 0.75, so a start scale of 0.9 gives 0.975.
    const float ease = 1 - (1 - t) * (1 - t);
    const float s = fStartScale + (1 - fStartScale) * ease;
    gameObject->transform.localScale = {s, s, 1};
}

}  // namespace lb
