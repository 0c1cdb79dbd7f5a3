#pragma once
// Picks the pixel size a text is rasterised at, so that a zoom costs no new text images.
//
// At rest a text uses its exact size on screen, so it stays sharp. While that size moves (a popup
// zooming in or out, a label growing: changes no more than two frames apart, three frames without
// one being rest again), it is drawn scaled from an image it already has: first choice the one of
// its size at rest, which is its nominal size (its font size at the canvas's or camera's scale)
// times the scale its parents had when it was last at rest (1 before that, as a zoom ends at its
// own scale). So the image made when a zoom starts is the one used once it ends. An image serves
// sizes from half its own (drawn smaller it would shimmer) to an eighth above it (an overshoot);
// past those, one of a few sizes, steps of a factor of √2, is made and kept while it serves.
//
// While the size moves far below the size at rest, that image is asked for too, so that it is
// made when the text first shows (or before, while it is too small to draw) and not mid-zoom.
namespace lb {

class TextSizing {
public:
    static constexpr int kMaxPixelSize = 512;  // a text zoomed past this is drawn stretched

    struct Choice {
        int draw = 0;     // the image size to draw from this frame; 0: too small to draw
        int prepare = 0;  // another size to have made now for the frames to come; 0: none
    };

    // Call once a frame with this frame's exact size on screen and the nominal size, in pixels,
    // unrounded.
    Choice Choose(float exact, float nominal);

    // The smallest step size at or above `px` (px itself below the first step).
    static int StepAtOrAbove(int px);
    // Whether an image `image` pixels tall may be drawn `px` pixels tall while the size moves.
    static bool Serves(int image, int px);

private:
    float restScale_ = 1;   // exact / nominal when last at rest: the part of the scale that stays
    float last_ = 0;        // exact size of the previous call, unrounded
    int sinceChange_ = -1;  // calls since the exact size last changed; -1 before the first call
    bool moving_ = false;   // the last two changes came close together
    int held_ = 0;          // a step image in use while the size moves
};

}  // namespace lb
