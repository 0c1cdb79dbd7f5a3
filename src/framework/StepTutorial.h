#pragma once
// One step overlay of a tutorial. It becomes the current step when it is shown; the press the step
// waits for is one on a right spot: a 2D collider whose object carries the tag "isTutorial" (the
// step's own overlay places one over the control to press).
#include "framework/Tutorial.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Collider2D;

// What a point query found: the collider (none when nothing was there) and the world point.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    explicit operator bool() const { return collider != nullptr; }
};

class StepTutorial : public Component {
public:
    static constexpr const char* kRightSpotTag = "isTutorial";

    // ---- set in the template -------------------------------------------------------------------
    TUTORIAL eTutorial = TUTORIAL::none;  // the tutorial this step belongs to
    float fTimeDelay = 0;                 // game seconds from being due to being shown

    // ---- state ---------------------------------------------------------------------------------
    RaycastHit2D _ray;  // the last hit found by IsRightInputPos

    // Whether the pointer (as the main camera sees it) is on a right spot. A spot covered by
    // another collider still counts: the step asks for any tagged collider under the point.
    bool IsRightInputPos();

protected:
    // When shown: becomes the current step of the tutorial manager.
    void OnEnable() override;
    // When it goes for good: the manager must not keep pointing at it.
    void OnDestroy() override;
};

}  // namespace lb
