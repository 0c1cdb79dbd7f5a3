#pragma once
// Drum voices shared by the last-wave roll and the music tracks.
#include <cstdint>

#include "Signal.h"

namespace lb::snd::drums {

Signal kick(double punch = 1.0);
Signal snare(std::uint64_t seed, double tone = 1.0);
Signal hat(std::uint64_t seed, bool open);
Signal tom(double hz);
Signal crash(std::uint64_t seed, double seconds = 2.0);
// A deep, hand-struck war drum for the darker tracks.
Signal taiko(std::uint64_t seed);

}  // namespace lb::snd::drums
