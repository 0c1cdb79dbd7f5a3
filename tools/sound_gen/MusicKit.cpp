/*
 * Turns bar-level parts into placed clips: scale degrees or MIDI notes become frequencies, an
 * instrument renders them, and the track mixes them in at a bar and sixteenth step. Parts add to
 * what is already there, so they can be laid down in any order before the mixdown.
 */
#include "MusicKit.h"

#include "Drums.h"
#include "Dsp.h"
#include "Instruments.h"

namespace lb::snd::kit {

const Kit& kit() {
    // Rendered on the first call and shared by later ones.
    static const Kit k = [] {
        Kit x;
        x.kick = drums::kick();
        x.snare = drums::snare(901);
        x.snareGhost = drums::snare(902, 1.05);
        x.snareGhost.scale(0.35f);
        x.hat = drums::hat(903, false);
        x.openHat = drums::hat(904, true);
        x.crash = drums::crash(905, 2.2);
        x.tomHigh = drums::tom(150);
        x.tomLow = drums::tom(95);
        x.taiko = drums::taiko(906);
        return x;
    }();
    return k;
}

void bassBar(MusicTrack& t, int bar, const char* grid, int degree, double len, float gain, double bright) {
    for (int k = 0; k < 16 && grid[k] != '\0'; ++k) {
        int note = 0;
        // Seven degrees make an octave. With tonic 57 and degree 0, R is 33, O is 45 and F is 40.
        if (grid[k] == 'R') note = t.degreeNote(degree - 14);
        else if (grid[k] == 'O') note = t.degreeNote(degree - 7);
        else if (grid[k] == 'F') note = t.degreeNote(degree - 10);
        else continue;
        // `len` only sets how long the note sounds; the grid sets the starts, so long notes may
        // overlap.
        t.place(inst::bass(noteHz(note), len * t.stepSeconds() * 0.9, bright), bar, k, gain);
    }
}

void padChord(MusicTrack& t, int bar, const std::vector<int>& notes, int bars, float gain) {
    std::vector<double> hz;
    for (int n : notes) hz.push_back(noteHz(n));
    t.place(inst::pad(hz, bars * 16 * t.stepSeconds()), bar, 0, gain, 0.6f);
}

void arpBar(MusicTrack& t, int bar, const std::vector<int>& notes, int octave, float gain) {
    std::vector<int> run = notes;
    // The order below reads indices 0 to 3, so `notes` needs at least three entries; a triad gets
    // its octave as the fourth.
    run.push_back(notes.front() + 12);
    const int order[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
    for (int k = 0; k < 16; ++k) {
        const int n = run[static_cast<std::size_t>(order[k])] + 12 * octave;
        t.place(inst::pluck(noteHz(n), t.stepSeconds() * 0.8), bar, k, gain * (k % 4 == 0 ? 1.0f : 0.7f), 0.3f, 0.3f);
    }
}

void fill(MusicTrack& t, int bar, float gain) {
    // Snare on steps 8 and 10, high tom on 12 and 14, low tom on 14 and an accented 15.
    const Kit& k = kit();
    t.pattern(bar, "............x.x.", k.tomHigh, gain, 0.2f);
    t.pattern(bar, "..............xX", k.tomLow, gain, 0.2f);
    t.pattern(bar, "........x.x.....", k.snare, gain * 0.8f, 0.2f);
}

}  // namespace lb::snd::kit
