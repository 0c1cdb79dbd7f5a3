#pragma once
// `--bench`: times the crowded battle (StressBattle) frame by frame, after its warm-up, as fast as
// the backend lets frames go, and gives one line for the speed goals:
//   bench: frames=1200 frame_us=151.3 fps=6609.3
// frame_us is the mean wall time of one whole frame (headless: the game's update alone; in a
// window or a page: update, drawing and presenting), fps the frames shown a second.
#include <chrono>
#include <string>

#include "app/StressBattle.h"

namespace lb {

class BenchRun {
public:
    // Headless: the stress battle's warm-up, then 1200 frames. Drawn frames cost a hundred times
    // more, so a window measures 360 after a short warm-up.
    explicit BenchRun(bool _drawn)
        : warmUp_(_drawn ? 120 : StressBattle::kWarmUpFrames), frames_(_drawn ? 360 : 1200) {}

    // Around each frame of the battle (its frame number as the driver counts them): false once
    // the measured stretch is over.
    void BeforeFrame();
    bool AfterFrame(int _battleFrame);
    std::string Line() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_{}, first_{}, last_{};
    double inFrames_ = 0;  // seconds spent inside measured frames
    int warmUp_, frames_;
    int measured_ = 0;
};

}  // namespace lb
