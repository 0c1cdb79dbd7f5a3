#pragma once
// Pitched voices for the music tracks. Each renders one note: `seconds` is how long the key is
// held; the returned clip also holds the release.
#include <vector>

#include "Signal.h"

namespace lb::snd::inst {

// Saw plus sine sub through a low-pass that snaps open on each note.
Signal bass(double hz, double seconds, double bright = 1.0);
// Two detuned saws with delayed vibrato: the battle lead.
Signal sawLead(double hz, double seconds);
// A hollow pulse lead, more nasal than the saw.
Signal pulseLead(double hz, double seconds);
// A dark bell for the title theme.
Signal bell(double hz, double seconds);
// A short bright pluck for arpeggios.
Signal pluck(double hz, double seconds);
// A slow, detuned string pad holding several notes.
Signal pad(const std::vector<double>& hz, double seconds);

}  // namespace lb::snd::inst
