#pragma once
// Clips the children of its object to the object's rectangle, for drawing and for the pointer
// (the viewport of a scroll view). Only axis-aligned clipping: a rotated mask clips to its box.
#include "platform/Component.h"

namespace lb {

class RectMask : public Component {};

}  // namespace lb
