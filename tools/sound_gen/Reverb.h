#pragma once
#include <vector>

#include "Signal.h"

namespace lb::snd {

// A small Schroeder/Freeverb-style room: parallel damped combs into series allpasses.
class Reverb {
public:
    // `room` in [0, 1) sets the tail length, `damp` in [0, 1) darkens it.
    Reverb(double room, double damp);

    float process(float x);
    // Adds the wet tail to `s` (dry kept), growing it by `tailSeconds` so the tail can ring out.
    void applyTo(Signal& s, float wet, double tailSeconds);
    // Same for a loop: runs two laps and keeps the second, so the tail of the end feeds the start.
    void applyLooped(Signal& s, float wet);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damp_;
};

}  // namespace lb::snd
