#pragma once
// A board's or page's appear animation: a short pop from a smaller scale up to its own, in real
// time so that it also plays under a paused battle.
#include "platform/Component.h"

namespace lb {

class BoardAnimation : public Component {
public:
    float fDuration = 0.25f;   // seconds
    float fStartScale = 0.9f;  // scale the pop starts from

    // Restarts the animation from its first frame.
    void Play();
    bool isPlaying() const { return fTime_ < fDuration; }

protected:
    // Every frame while it plays: moves the scale towards 1 with an ease-out.
    void Update(float dt) override;

private:
    float fTime_ = 1e9f;  // time since the last Play
    void Apply() const;
};

}  // namespace lb
