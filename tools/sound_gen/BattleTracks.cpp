// The three battle loops. Each is written bar by bar: intro, theme, answer, breakdown, theme again.
#include "Instruments.h"
#include "MusicKit.h"
#include "RecipeBook.h"

namespace lb::snd {
namespace {

using kit::Kit;

// A minor, 120 bpm, 36 bars (72 s): a straight rock beat, driving eighth-note bass, saw lead.
Signal battle1() {
    MusicTrack t(120, 36, 57);
    const Kit& k = kit::kit();
    // Chords are scale steps counted from 0 and repeat every four bars: bar 22 gives 22 % 4 = 2,
    // the C chord.
    const int prog[4] = {0, 5, 2, 6};  // Am F C G
    // Notes are step:length in sixteenths, with r for a rest. Each group between double spaces
    // adds up to 16, one bar, so a phrase fills four bars; keep those sums when editing. The
    // second version differs in its last bar, which settles on a long 7 instead of staying open.
    const std::string themeA = "11:3 10:1 9:2 7:2 9:4 11:4  12:4 10:2 9:2 8:4 r:4  9:3 8:1 9:2 11:2 14:4 11:4  13:6 12:2 11:4 10:4";
    const std::string themeA2 = "11:3 10:1 9:2 7:2 9:4 11:4  12:4 10:2 9:2 8:4 r:4  9:3 8:1 9:2 11:2 14:4 11:4  13:4 11:2 10:2 7:8";
    const std::string answer = "7:2 7:2 11:2 7:2 12:2 11:2 9:2 7:2  5:2 5:2 9:2 5:2 10:2 9:2 7:2 5:2  "
                               "4:2 4:2 9:2 4:2 11:2 9:2 7:2 4:2  6:2 6:2 10:2 6:2 13:4 12:2 11:2";
    for (int bar = 0; bar < 36; ++bar) {
        const int chord = prog[bar % 4];
        // The intro is bars 0 to 3 and the breakdown bars 20 to 23. These limits must agree with
        // the start bars given to the phrases below the loop.
        const bool intro = bar < 4, breakdown = bar >= 20 && bar < 24;
        if (!breakdown) {
            // A pattern string has 16 characters, one for each sixteenth of the bar.
            t.pattern(bar, "X.......X.x.....", k.kick, 1.0f);
            t.pattern(bar, "x.x.x.x.x.x.x.x.", k.hat, 0.35f);
            if (bar >= 2) t.pattern(bar, "....X.......X...", k.snare, 0.8f, 0.15f);
            if (!intro) t.pattern(bar, ".......x......x.", k.snareGhost, 0.8f);
            kit::bassBar(t, bar, "R.R.R.O.R.R.R.OR", chord, 1.8, 0.55f);
        } else {
            t.pattern(bar, "x...x...x...x...", k.hat, 0.3f);
            // The value after the chord follows the spacing of the bass notes: 1.8 where they
            // stand two steps apart, 7.5 here where they stand eight apart.
            kit::bassBar(t, bar, "R.......R.......", chord, 7.5, 0.5f, 0.5);
            kit::arpBar(t, bar, t.triad(chord), 1, 0.18f);
            // The last breakdown bar thickens from eighths to sixteenths to lead into the theme's
            // return at bar 24.
            if (bar == 23) t.pattern(bar, "x.x.x.x.xxxxXXXX", k.snare, 0.7f, 0.2f);
        }
        kit::padChord(t, bar, t.triad(chord), 1, intro || breakdown ? 0.22f : 0.12f);
        if (bar >= 12 && bar < 20) kit::arpBar(t, bar, t.triad(chord), 1, 0.1f);
        if (bar % 8 == 0 && !breakdown) t.place(k.crash, bar, 0, 0.3f, 0.3f);
        // Fills close the bars before the answer, before the breakdown and before the loop starts
        // over.
        if (bar == 11 || bar == 19 || bar == 35) kit::fill(t, bar, 0.8f);
    }
    t.phrase(4, themeA, 0, inst::sawLead, 0.32f, 0.25f, 0.25f);
    t.phrase(8, themeA2, 0, inst::sawLead, 0.32f, 0.25f, 0.25f);
    t.phrase(12, answer, 0, inst::pulseLead, 0.2f, 0.2f, 0.3f);
    t.phrase(16, answer, 7, inst::pulseLead, 0.16f, 0.2f, 0.3f);
    t.phrase(20, "14:16 12:16 11:16 13:16", 0, inst::sawLead, 0.18f, 0.5f, 0.4f);
    // The returning theme is laid down twice over the same bars, shifted by 7 and unshifted. The
    // last phrase ends with bar 31, so bars 32 to 35 have no lead, like the intro the loop returns
    // to.
    t.phrase(24, themeA, 7, inst::sawLead, 0.26f, 0.25f, 0.25f);
    t.phrase(24, themeA, 0, inst::sawLead, 0.14f, 0.2f, 0.0f);
    t.phrase(28, themeA2, 7, inst::sawLead, 0.26f, 0.25f, 0.25f);
    t.phrase(28, themeA2, 0, inst::sawLead, 0.14f, 0.2f, 0.0f);
    return t.mixdown(3, 0.35f, 0.6);
}

// E minor, 108 bpm, 32 bars (71 s): heavy half-time groove, sixteenth hats, pulse lead.
Signal battle2() {
    MusicTrack t(108, 32, 52);
    const Kit& k = kit::kit();
    const int prog[4] = {0, 3, 5, 4};  // Em Am C Bm
    const std::string theme = "7:4 9:2 10:4 9:2 7:2 6:2  10:6 9:2 8:4 7:4  9:4 11:4 12:4 11:2 9:2  11:8 10:4 8:4";
    const std::string answer = "14:2 r:2 14:2 12:2 11:4 9:4  10:2 r:2 10:2 9:2 8:4 7:4  9:2 r:2 9:2 11:2 12:4 14:4  13:4 11:4 8:8";
    for (int bar = 0; bar < 32; ++bar) {
        const int chord = prog[bar % 4];
        const bool breakdown = bar >= 20 && bar < 24;
        if (!breakdown) {
            t.pattern(bar, "X..x..X...x..x..", k.kick, 1.0f);
            // A single backbeat on the third beat, step 8, makes the half-time feel.
            t.pattern(bar, "........X.......", k.snare, 0.9f, 0.25f);
            t.pattern(bar, bar < 2 ? "x...x...x...x..." : "xxXxxxXxxxXxxxXx", k.hat, 0.22f);
            if (bar >= 4) t.pattern(bar, "..x.......x...x.", k.snareGhost, 0.7f);
            // The bass strikes on the same steps as the kick, 0, 3, 6, 10 and 13; change both
            // strings together to keep them locked.
            kit::bassBar(t, bar, "R..R..R...R..O..", chord, 2.5, 0.6f, 1.3);
        } else {
            t.pattern(bar, "X.......X.......", k.taiko, 0.8f, 0.3f);
            kit::bassBar(t, bar, "R...............", chord, 15, 0.5f, 0.4);
            kit::arpBar(t, bar, t.triad(chord), 1, 0.16f);
            // The breakdown's closing fill sits here, which is why bar 23 is absent from the list
            // of fills below.
            if (bar == 23) kit::fill(t, bar, 0.9f);
        }
        kit::padChord(t, bar, t.triad(chord), 1, breakdown ? 0.24f : 0.13f);
        if (bar >= 12 && bar < 20) kit::arpBar(t, bar, t.triad(chord), 2, 0.08f);
        // Crashes fall on bars 4, 12 and 28. Bar 20 also matches the remainder, and the breakdown
        // test keeps it quiet.
        if (bar % 8 == 4 && !breakdown) t.place(k.crash, bar, 0, 0.28f, 0.3f);
        if (bar == 3 || bar == 11 || bar == 19 || bar == 31) kit::fill(t, bar, 0.8f);
    }
    t.phrase(4, theme, 0, inst::pulseLead, 0.26f, 0.2f, 0.3f);
    t.phrase(8, theme, 0, inst::pulseLead, 0.26f, 0.2f, 0.3f);
    t.phrase(12, answer, 0, inst::sawLead, 0.26f, 0.25f, 0.25f);
    t.phrase(16, answer, 0, inst::sawLead, 0.26f, 0.25f, 0.25f);
    t.phrase(16, answer, -2, inst::pulseLead, 0.12f, 0.2f, 0.0f);
    t.phrase(20, "11:16 10:16 9:16 8:16", 0, inst::pulseLead, 0.16f, 0.5f, 0.4f);
    t.phrase(24, theme, 7, inst::sawLead, 0.24f, 0.25f, 0.25f);
    // This phrase runs through bar 31, so unlike the first battle loop the lead plays right up to
    // the loop point.
    t.phrase(28, theme, 7, inst::sawLead, 0.24f, 0.25f, 0.25f);
    t.phrase(28, theme, 0, inst::pulseLead, 0.14f, 0.2f, 0.0f);
    return t.mixdown(3, 0.3f, 0.7);
}

// D minor, 128 bpm, 40 bars (75 s): four-on-the-floor, galloping bass, echoing saw lead.
Signal battle3() {
    MusicTrack t(128, 40, 50);
    const Kit& k = kit::kit();
    const int progA[4] = {0, 5, 6, 0};  // Dm Bb C Dm
    const int progB[4] = {3, 0, 5, 4};  // Gm Dm Bb A
    const std::string theme = "7:2 9:2 11:2 14:4 11:2 9:2 7:2  5:2 7:2 9:2 12:4 9:2 7:2 5:2  "
                              "6:2 8:2 10:2 13:4 10:2 8:2 6:2  7:4 11:4 14:8";
    const std::string answer = "10:6 9:2 10:4 12:4  11:6 9:2 7:8  12:6 11:2 12:4 14:4  11:4 13#:4 15:8";
    for (int bar = 0; bar < 40; ++bar) {
        // These are the bars where the answer is played, at 12, 16, 32 and 36. Its melody is
        // written over progB, so moving a phrase means moving this range too.
        const bool inB = (bar >= 12 && bar < 20) || bar >= 32;
        const int chord = inB ? progB[bar % 4] : progA[bar % 4];
        const bool breakdown = bar >= 20 && bar < 24;
        std::vector<int> triad = t.triad(chord);
        // Step 4 occurs only in the fourth bar of progB, where the answer plays 13#. Raising the
        // middle note of the triad by a semitone gives pad and lead the same C sharp; a plain
        // triad would set C against it.
        if (chord == 4) triad[1] += 1;  // the dominant is major: C sharp leads home
        if (!breakdown) {
            // Every fourth bar adds two kicks on steps 14 and 15 to push into the next group of
            // four.
            t.pattern(bar, bar % 4 == 3 ? "X...X...X...X.xx" : "X...X...X...X...", k.kick, 1.0f);
            if (bar >= 2) t.pattern(bar, "....X.......X...", k.snare, 0.8f, 0.15f);
            t.pattern(bar, "xxx.xxx.xxx.xxx.", k.hat, 0.2f);
            // The open hat fills exactly the steps the closed hat leaves free: 3, 7, 11 and 15.
            t.pattern(bar, "...x...x...x...x", k.openHat, 0.2f);
            kit::bassBar(t, bar, "R.RRR.RRR.RRR.RO", chord, 1.0, 0.55f, 1.1);
        } else {
            t.pattern(bar, "X.......X.......", k.kick, 0.8f);
            t.pattern(bar, "x.x.x.x.x.x.x.x.", k.hat, 0.2f);
            kit::bassBar(t, bar, "R.......O.......", chord, 7.5, 0.5f, 0.5);
            kit::arpBar(t, bar, triad, 1, 0.16f);
            if (bar == 23) t.pattern(bar, "x.x.x.x.xxxxXXXX", k.snare, 0.7f, 0.2f);
        }
        kit::padChord(t, bar, triad, 1, breakdown ? 0.22f : 0.11f);
        if (bar >= 24 && bar < 32) kit::arpBar(t, bar, triad, 2, 0.08f);
        if (bar % 8 == 4 && !breakdown) t.place(k.crash, bar, 0, 0.28f, 0.3f);
        // Bar 23 has its snare roll instead, and bar 19 goes into the breakdown without a fill.
        if (bar == 11 || bar == 31 || bar == 39) kit::fill(t, bar, 0.8f);
    }
    t.phrase(4, theme, 0, inst::sawLead, 0.28f, 0.2f, 0.35f);
    t.phrase(8, theme, 0, inst::sawLead, 0.28f, 0.2f, 0.35f);
    t.phrase(12, answer, 0, inst::sawLead, 0.28f, 0.25f, 0.35f);
    t.phrase(16, answer, 0, inst::sawLead, 0.28f, 0.25f, 0.35f);
    t.phrase(16, answer, -2, inst::pulseLead, 0.12f, 0.2f, 0.0f);
    t.phrase(20, "14:16 12:16 13:16 14:16", 0, inst::pulseLead, 0.14f, 0.5f, 0.4f);
    t.phrase(24, theme, 7, inst::pulseLead, 0.2f, 0.2f, 0.35f);
    t.phrase(28, theme, 7, inst::sawLead, 0.26f, 0.2f, 0.35f);
    t.phrase(32, answer, 7, inst::sawLead, 0.24f, 0.25f, 0.35f);
    t.phrase(36, answer, 0, inst::sawLead, 0.26f, 0.25f, 0.35f);
    return t.mixdown(3, 0.38f, 0.6);
}

}  // namespace

// The book is handed the functions themselves, not finished signals. The battle loops are private
// to this file, so these names are the way to reach them.
void addMusicTracks(RecipeBook& book) {
    book.add("music_title", kit::titleTrack);
    book.add("music_battle_1", battle1);
    book.add("music_battle_2", battle2);
    book.add("music_battle_3", battle3);
}

}  // namespace lb::snd
