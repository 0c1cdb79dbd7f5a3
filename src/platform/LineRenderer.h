#pragma once
// A line through a list of points (the game uses two), drawn as one quad per segment of the
// given width. With a sprite, the picture is stretched along each segment (left edge at the
// segment's start, right edge at its end); without one the line is a solid colour.
#include <vector>

#include "platform/Math.h"
#include "platform/Renderer.h"

namespace lb {

class Sprite;

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;        // false: points are local to the object's transform
    float width = 0.1f;               // world units
    Color color = Color::White();
    const Sprite* sprite = nullptr;

    void SetPositionCount(int n) { points_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    void SetPosition(int i, Vec3 p);  // ignored outside 0..count-1
    Vec3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vec3>& pts) { points_ = pts; }

    void Draw(RenderDevice& dev, const CameraView& view) override;

private:
    std::vector<Vec3> points_;
};

}  // namespace lb
