#pragma once
// What one frame cost the device: quads asked for, draw calls sent to the GPU and pixels covered
// (the fill: the sum of every quad's area inside the clip, overdraw counted each time).
#include <array>
#include <cstdint>

#include "platform/Math.h"
#include "platform/RenderDevice.h"

namespace lb {

struct RenderStats {
    int quads = 0;
    int drawCalls = 0;
    double filledPixels = 0;
};

// The area of a convex polygon of up to 8 corners (in order around it) that lies inside `clip`,
// in pixels.
float ClippedArea(const Vec2* corners, int count, const PixelRect& clip);
inline float ClippedQuadArea(const std::array<Vec2, 4>& corners, const PixelRect& clip) {
    return ClippedArea(corners.data(), 4, clip);
}

}  // namespace lb
