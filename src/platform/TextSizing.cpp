#include "platform/TextSizing.h"

#include <cmath>

namespace lb {

namespace {
constexpr double kFirstStep = 8;
const double kStep = std::sqrt(2.0);
}  // namespace

int TextSizing::StepAtOrAbove(int px) {
    if (px <= kFirstStep) return px;
    const double k = std::ceil(std::log(px / kFirstStep) / std::log(kStep) - 1e-9);
    return static_cast<int>(std::ceil(kFirstStep * std::pow(kStep, k) - 1e-9));
}

int TextSizing::Choose(int exact) {
    const bool changed = last_ != 0 && exact != last_;
    last_ = exact;
    if (changed) {
        if (sinceChange_ <= 2) moving_ = true;  // changes close together: a motion
        sinceChange_ = 0;
    } else if (++sinceChange_ >= 3) {
        moving_ = false;
    }
    if (!moving_) {
        step_ = 0;
        return exact;
    }
    // Growing past the step takes the next one; shrinking far below it takes a smaller one.
    const int want = StepAtOrAbove(exact);
    if (step_ < want || step_ > 2 * exact) step_ = want;
    return step_;
}

}  // namespace lb
