#pragma once
#include <string>
#include <vector>

#include "Signal.h"

namespace lb::snd {

// A looping track in 4/4 being written: notes are placed by beat and wrap around the end, and
// the echo and reverb run around the loop too, so the last bar flows into the first.
class MusicTrack {
public:
    // `tonic` is the MIDI note of the key (natural minor).
    MusicTrack(double bpm, int bars, int tonic);

    int bars() const { return bars_; }
    double stepSeconds() const { return 15.0 / bpm_; }  // a sixteenth

    // MIDI note of a scale degree (0 = tonic, 7 = octave up, negative below); `sharp` raises it.
    int degreeNote(int degree, bool sharp = false) const;
    // MIDI notes of the triad built on `degree`.
    std::vector<int> triad(int degree) const;

    // Places `s` at sixteenth `step` of `bar`; `reverb` and `echo` are send levels.
    void place(const Signal& s, int bar, double step, float gain, float reverb = 0.0f, float echo = 0.0f);

    // Drum grid for one bar: 16 characters, 'x' hit, 'X' accent, anything else rest.
    void pattern(int bar, const char* grid, const Signal& hit, float gain, float reverb = 0.0f);

    // A phrase starting at `bar`: tokens "D:L" (scale degree, length in sixteenths; "D#" sharp)
    // and "r:L" rests, shifted by `transpose` degrees. Each note is rendered by `voice`.
    using Voice = Signal (*)(double hz, double seconds);
    void phrase(int bar, const std::string& notes, int transpose, Voice voice, float gain, float reverb, float echo);

    // Final mix of the loop: dry plus looped echo and reverb, gently limited.
    Signal mixdown(double echoSteps, float echoFeedback, double room);

private:
    std::size_t sampleOf(int bar, double step) const;

    double bpm_;
    int bars_;
    int tonic_;
    Signal dry_;
    Signal reverbSend_;
    Signal echoSend_;
};

}  // namespace lb::snd
