#pragma once
// How text is outlined, for UI text and world labels alike: the glyph image drawn again in the
// outline colour at eight points around it, `width` away, before the text itself.
#include <array>

#include "platform/Math.h"

namespace lb {

inline std::array<Vec2, 8> OutlineOffsets(float width) {
    const float o = width, d = width * 0.7071f;
    return {Vec2{o, 0}, Vec2{-o, 0}, Vec2{0, o}, Vec2{0, -o}, Vec2{d, d}, Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}};
}

}  // namespace lb
