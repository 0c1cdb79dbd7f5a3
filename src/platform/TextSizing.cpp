#include "platform/TextSizing.h"

#include <algorithm>
#include <cmath>

namespace lb {

namespace {
constexpr double kFirstStep = 8;
const double kStep = std::sqrt(2.0);
constexpr int kStillCalls = 3;      // calls without a change before the size is at rest
constexpr float kSameSize = 1e-5f;  // relative: what a float's rounding moves

int PixelSize(float px) {
    if (!(px > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(px, static_cast<float>(TextSizing::kMaxPixelSize))));
}
}  // namespace

int TextSizing::StepAtOrAbove(int px) {
    if (px <= kFirstStep) return px;
    const double k = std::ceil(std::log(px / kFirstStep) / std::log(kStep) - 1e-9);
    return std::min(static_cast<int>(std::ceil(kFirstStep * std::pow(kStep, k) - 1e-9)), kMaxPixelSize);
}

bool TextSizing::Serves(int image, int px) { return image > 0 && px > 0 && image <= 2 * px && px * 8 <= image * 9; }

TextSizing::Choice TextSizing::Choose(float exactSize, float nominal) {
    const int exact = PixelSize(exactSize);
    // Rest is judged by the unrounded size: the slow end of an ease keeps the same whole size for
    // a few frames while it still moves. The first call counts as a change: a zoom that starts as
    // the text appears moves at once.
    if (sinceChange_ < 0 || std::fabs(exactSize - last_) > kSameSize * std::max(exactSize, 1.f)) {
        moving_ = sinceChange_ >= 0 && sinceChange_ < kStillCalls;
        sinceChange_ = 0;
    } else if (sinceChange_ < kStillCalls) {
        ++sinceChange_;
    }
    last_ = exactSize;
    if (sinceChange_ >= kStillCalls) {
        moving_ = false;
        held_ = 0;
        if (exact > 0 && nominal > 0) restScale_ = exactSize / nominal;
        return {exact, 0};
    }
    const int rest = PixelSize(nominal * restScale_);
    if (exact <= 0) return {0, rest};  // too small to draw yet: have the image ready for when it shows
    Choice c;
    if (Serves(rest, exact)) {
        c.draw = rest;
    } else {
        // Growing past the held image takes a larger one; shrinking far below it, a smaller one.
        if (!Serves(held_, exact)) held_ = moving_ ? StepAtOrAbove(exact) : exact;
        c.draw = held_;
        if (rest > held_) c.prepare = rest;  // a zoom from far below grows into it
    }
    return c;
}

}  // namespace lb
