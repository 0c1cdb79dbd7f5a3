#pragma once
// Arranging helpers shared by the tracks: bass lines, pads, arpeggios and the drum kit.
#include <vector>

#include "MusicTrack.h"
#include "Signal.h"

namespace lb::snd::kit {

// One set of drum hits, rendered once per track and reused for every bar.
struct Kit {
    Signal kick, snare, snareGhost, hat, openHat, crash, tomHigh, tomLow, taiko;
};
const Kit& kit();

// Bass for one bar: 'R' root, 'O' octave up, 'F' fifth, anything else rest; each note lasts `len` sixteenths.
void bassBar(MusicTrack& t, int bar, const char* grid, int degree, double len, float gain, double bright = 1.0);
// A held chord for `bars` bars (MIDI notes).
void padChord(MusicTrack& t, int bar, const std::vector<int>& notes, int bars, float gain);
// Sixteenth plucks up and down the chord (MIDI notes), `octave` shifts them.
void arpBar(MusicTrack& t, int bar, const std::vector<int>& notes, int octave, float gain);
// A tom run over the last beats of a bar, leading back into the next section.
void fill(MusicTrack& t, int bar, float gain);

Signal titleTrack();

}  // namespace lb::snd::kit
