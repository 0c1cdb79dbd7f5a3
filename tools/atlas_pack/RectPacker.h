#pragma once
#include <optional>
#include <vector>

namespace lb::atlas {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

// MaxRects bin packer (best short side fit, global best choice at each step). Sizes are placed
// as given, without rotation, so a sprite never turns sideways in the atlas.
class RectPacker {
public:
    // Places every size in a bin of at most maxWidth × maxHeight. Returns one rectangle per
    // input size, in input order, or nothing when they do not all fit.
    static std::optional<std::vector<Rect>> pack(const std::vector<Rect>& sizes, int maxWidth, int maxHeight);

    // Tries several bin widths up to `maxSide` and keeps the layout whose used bounding box
    // has the shortest longest side, then the smallest area; `outW`/`outH` get that box.
    static std::optional<std::vector<Rect>> packTight(const std::vector<Rect>& sizes, int maxSide, int& outW,
                                                      int& outH);

    // One page of a multi-page layout: which sizes it holds (indices into the input) and where.
    struct Page {
        std::vector<size_t> members;
        std::vector<Rect> rects;  // one per member, same order
        int w = 0, h = 0;         // the used bounding box
    };
    // Spreads the sizes over as few pages of at most maxSide × maxSide as the packer finds: each
    // page takes all it can of what is left, then is packed tight. Nothing when a size is larger
    // than a page.
    static std::optional<std::vector<Page>> packPages(const std::vector<Rect>& sizes, int maxSide);

private:
    RectPacker(int width, int height);
    // Places the best-fitting size of those not yet `done`, global best choice; false when none fits.
    bool placeBest(const std::vector<Rect>& sizes, std::vector<bool>& done, std::vector<Rect>& out);
    std::optional<Rect> bestFor(int w, int h, int& shortSide, int& longSide) const;
    void place(const Rect& r);
    void prune();

    std::vector<Rect> free_;  // maximal free rectangles, may overlap each other
};

}  // namespace lb::atlas
