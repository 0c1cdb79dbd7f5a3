#pragma once
// The hook through which UI canvases draw. A canvas bound to an enabled camera draws in that
// camera's turn, after its world renderers; a canvas without one (or whose camera is not
// enabled) draws over the whole window after every camera. Within a turn, canvases draw in
// increasing sorting order, then in the order they registered.
namespace lb {

class Camera;
class RenderDevice;

class CanvasDrawer {
public:
    virtual ~CanvasDrawer() = default;
    virtual const Camera* canvasCamera() const = 0;
    virtual int canvasSortingOrder() const = 0;
    // `cam` is the canvas's camera, or nullptr when drawing as a window overlay.
    virtual void DrawCanvas(RenderDevice& dev, const Camera* cam) = 0;
};

}  // namespace lb
