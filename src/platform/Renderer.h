#pragma once
// Base of every world renderer: where it sorts and how it draws itself for one camera.
// Draw order: sorting layer, then sortingOrder, then depth z descending (smaller z is nearer
// and drawn later), then creation order.
#include <cstddef>
#include <cstdint>

#include "platform/Component.h"
#include "platform/SortingLayer.h"

namespace lb {

struct CameraView;
class RenderDevice;

class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;  // order in layer: higher draws later

    // Called by the render system, once per camera that draws the world, in draw order.
    // Must not change the scene.
    virtual void Draw(RenderDevice& dev, const CameraView& view) = 0;
    uint64_t creationIndex() const { return creationIndex_; }

protected:
    Renderer();
    // Subclasses that override these must call them: they (un)register with the render system.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    uint64_t creationIndex_;
    size_t listed_ = kNotListed;  // its place in the render system's draw list while enabled
};

}  // namespace lb
