// The title loop: C minor, 90 bpm, 28 bars (75 s). Slow war drums, a low drone, a dark bell theme.
#include "Instruments.h"
#include "MusicKit.h"

namespace lb::snd::kit {

Signal titleTrack() {
    MusicTrack t(90, 28, 48);
    const Kit& k = kit();
    const int prog[4] = {0, 5, 3, 4};  // Cm Ab Fm G
    const std::string theme = "14:8 15:4 16:4  16:8 14:4 12:4  10:8 12:4 14:4  13#:12 r:4";
    const std::string answer = "18:6 16:2 14:8  17:6 16:2 14:8  15:6 14:2 12:8  13#:8 11:8";
    for (int bar = 0; bar < 28; ++bar) {
        const int chord = prog[bar % 4];
        std::vector<int> triad = t.triad(chord);
        if (chord == 4) triad[1] += 1;  // G major: B natural pulls back to C
        const bool sparse = bar < 4 || (bar >= 20 && bar < 24);
        t.pattern(bar, "X.......x.x.....", k.taiko, 1.0f, 0.35f);
        if (!sparse) {
            t.pattern(bar, "X.........X.....", k.kick, 0.7f);
            t.pattern(bar, "........X.......", k.snare, 0.6f, 0.5f);
        }
        if (bar >= 12 && bar < 20) t.pattern(bar, "x...x...x...x...", k.hat, 0.18f);
        kit::bassBar(t, bar, "R.......O...R...", chord, bar % 2 ? 3.5 : 7.5, 0.6f, 0.4);
        kit::padChord(t, bar, {triad[0] - 12, triad[1] - 12, triad[2] - 12}, 1, 0.2f);
        if (bar % 8 == 4) t.place(k.crash, bar, 0, 0.18f, 0.5f);
        if (bar == 11 || bar == 19 || bar == 27) kit::fill(t, bar, 0.6f);
    }
    // the tonic drone under everything, a fifth above it for the middle
    for (int bar = 0; bar < 28; bar += 4) kit::padChord(t, bar, {t.degreeNote(-7), t.degreeNote(-3)}, 4, 0.12f);
    t.phrase(4, theme, 0, inst::bell, 0.32f, 0.5f, 0.2f);
    t.phrase(8, theme, 0, inst::bell, 0.32f, 0.5f, 0.2f);
    t.phrase(8, theme, -7, inst::pulseLead, 0.1f, 0.4f, 0.0f);
    t.phrase(12, answer, 0, inst::bell, 0.3f, 0.5f, 0.2f);
    t.phrase(12, answer, -7, inst::sawLead, 0.12f, 0.4f, 0.2f);
    t.phrase(16, answer, 0, inst::bell, 0.3f, 0.5f, 0.2f);
    t.phrase(16, answer, -7, inst::sawLead, 0.12f, 0.4f, 0.2f);
    t.phrase(20, "7:16 5:16 3:16 4#:16", 0, inst::bell, 0.22f, 0.6f, 0.2f);
    t.phrase(24, theme, 0, inst::bell, 0.3f, 0.5f, 0.2f);
    return t.mixdown(4, 0.3f, 0.85);
}

}  // namespace lb::snd::kit
