/*
 * Averages the time between BeforeFrame and AfterFrame, called in pairs around each frame, once
 * the warm-up has passed.
 */
#include "app/BenchRun.h"

#include <cstdio>


namespace lb {

void BenchRun::BeforeFrame() { frameStart_ = Clock::now(); }

bool BenchRun::AfterFrame(int battleFrame) {
    const Clock::time_point now = Clock::now();
    if (battleFrame < warmUp_) return true;
    // Line takes fps from this start to last_, so time spent between frames counts there but not
    // in frame_us.
    if (measured_ == 0) first_ = frameStart_;
    last_ = now;
    inFrames_ += std::chrono::duration<double>(now - frameStart_).count();
    return ++measured_ < frames_;
}

std::string BenchRun::Line() const {
    const double wall = std::chrono::duration<double>(last_ - first_).count();
    char line[128];
    std::snprintf(line, sizeof line, "bench: frames=%d frame_us=%.1f fps=%.1f", measured_,
                  measured_ ? inFrames_ / measured_ * 1e6 : 0.0, wall > 0 ? measured_ / wall : 0.0);
    return line;
}

}  // namespace lb
