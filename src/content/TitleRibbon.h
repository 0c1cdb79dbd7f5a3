#pragma once
// Where title ribbons sit, on the 1920 x 1080 canvas (centre origin, y up). Screens hang theirs at
// kTitleRibbonY; a popup's ribbon sits on its frame's top edge but never lower than that line and
// never narrower, so it always covers the ribbon of whatever is behind it (a screen, or a popup
// under a popup) instead of letting it peek out above.
#include <algorithm>

#include "platform/Math.h"

namespace lb {

inline constexpr float kTitleRibbonY = 400;
inline constexpr Vec2 kTitleRibbonSize{640, 124};

// The ribbon's centre height for a frame whose top edge is at `_frameTop`.
inline float TitleRibbonY(float _frameTop) { return std::max(_frameTop, kTitleRibbonY); }
inline float TitleRibbonWidth(float _wanted) { return std::max(_wanted, kTitleRibbonSize.x); }

}  // namespace lb
