#pragma once
// Picks the pixel size a text is rasterised at. At rest, or after a one-off change, a text uses its
// exact size on screen, so it stays sharp. While that size keeps changing (a popup zooming in or
// out, a label growing: changes no more than two frames apart), it is drawn a little smaller from
// one of a few sizes, steps of a factor of √2, keeping the step it has while that is large enough;
// three frames without a change are rest again. A zoom makes one or two text images instead of a
// new one every frame.
namespace lb {

class TextSizing {
public:
    // The pixel size to rasterise at, given this frame's exact size (call once a frame).
    int Choose(int exact);

    // The smallest step size at or above `px` (px itself below the first step).
    static int StepAtOrAbove(int px);

private:
    int last_ = 0;            // exact size of the previous draw; 0 before the first
    int sinceChange_ = 1000;  // draws since the exact size last changed
    bool moving_ = false;
    int step_ = 0;            // the step in use while the size moves
};

}  // namespace lb
