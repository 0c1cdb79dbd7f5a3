// The sound generator's contract with the game: a recipe for every SOUND member and track,
// clips of sensible length that come out the same every time, and loops that wrap cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MusicTrack.h"
#include "RecipeBook.h"
#include "Signal.h"

namespace lb::snd {
namespace {

// SOUND members in value order: the clip at position v is played for value v.
const std::vector<std::string> kSoundMembers = {
    "ui_click_next", "ui_click_back", "ui_purchase", "ui_victory", "ui_game_over", "ui_wood_board",
    "ui_upgrade", "ui_equiped", "ui_cannot", "sfx_gun_glock", "sfx_gun_ak", "sfx_gun_ar15",
    "sfx_gun_bazoka", "sfx_gun_firegun", "sfx_gun_gunmachine", "sfx_gun_electric", "sfx_gun_shotgun",
    "sfx_gun_m16", "sfx_reload", "sfx_zombie_gruzz_boss", "sfx_zombie_gruzz_1", "sfx_zombie_gruzz_2",
    "sfx_zombie_gruzz_3", "sfx_zombie_gruzz_4", "sfx_zombie_gruzz_5", "sfx_zom_attack_1",
    "sfx_zom_attack_2", "sfx_zom_attack_3", "sfx_zom_attack_4", "sfx_zom_attack_5", "sfx_drum",
    "sfx_zombie_ruoi_shot", "sfx_zom_bullet_explosion", "sfx_boss_shot_bullet", "sfx_boss_shot_fire",
    "sfx_boss_shot_stone", "sfx_throw_big_bomb", "sfx_throw", "sfx_explosion_grenade",
    "sfx_explosion_bigbomb", "sfx_explosion_freeze", "sfx_break", "sfx_zombie_die1", "sfx_zombie_die2",
    "sfx_zombie_die3"};
// Both the registration test and the loop test walk this list, so a track added here must also
// meet the length, peak and seam limits.
const std::vector<std::string> kTracks = {"music_title", "music_battle_1", "music_battle_2", "music_battle_3"};

// The lookups catch a missing clip and the total catches an extra one: 45 + 4 = 49 names.
TEST(RecipeBook, HoldsExactlyTheSoundMembersAndTracks) {
    const RecipeBook& book = RecipeBook::all();
    ASSERT_EQ(kSoundMembers.size(), 45u);
    for (const std::string& name : kSoundMembers) EXPECT_NE(book.find(name), nullptr) << name;
    for (const std::string& name : kTracks) EXPECT_NE(book.find(name), nullptr) << name;
    EXPECT_EQ(book.names().size(), kSoundMembers.size() + kTracks.size());
    // The trailing space is deliberate: lookup must match the whole name exactly, without
    // trimming.
    EXPECT_EQ(book.find("sfx_gun_glock "), nullptr);
}

// Bounds are in seconds, and both ends are allowed.
struct LengthCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Clicks must stay snappy and shots short enough to repeat at a gun's fire rate.
class EffectLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(EffectLength, IsAudibleFiniteAndWithinBounds) {
    const LengthCase c = GetParam();
    // This is the recipe's raw output, before the tool scales the peak to 0.9, so the level checks
    // below can't assume a fixed loudness.
    const Signal s = RecipeBook::all().find(c.name)();
    EXPECT_GE(s.seconds(), c.minSeconds);
    EXPECT_LE(s.seconds(), c.maxSeconds);
    double energy = 0;
    for (const float v : s.samples()) {
        // Stops at the first bad sample, since one NaN would spread into the energy sum and be
        // reported as "silent".
        ASSERT_TRUE(std::isfinite(v));
        energy += static_cast<double>(v) * v;
    }
    // RMS rather than peak, so one stray blip doesn't count as sound: a lone 0.1 sample among
    // 44100 zeros gives about 0.0005 and fails.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 1e-3) << "silent";
    // a clip must not end on a cliff: the last millisecond is already near silence
    float tail = 0;
    // The unsigned subtraction needs at least 44 samples; the shortest length allowed, 0.03 s, is
    // about thirty times that.
    for (std::size_t i = s.size() - 44; i < s.size(); ++i) tail = std::max(tail, std::fabs(s[i]));
    // Relative to the clip's own peak: a clip peaking at 0.8 must end below 0.04.
    EXPECT_LT(tail, 0.05f * s.peak());
}

// The last argument names each case after its clip, so a clip can be listed only once and its name
// must be a valid test name.
INSTANTIATE_TEST_SUITE_P(Clips, EffectLength,
                         ::testing::Values(LengthCase{"ui_click_next", 0.03, 0.15}, LengthCase{"ui_click_back", 0.03, 0.15},
                                           LengthCase{"sfx_gun_glock", 0.2, 0.6}, LengthCase{"sfx_gun_ak", 0.2, 0.6},
                                           LengthCase{"sfx_gun_ar15", 0.2, 0.6}, LengthCase{"sfx_gun_m16", 0.2, 0.6},
                                           LengthCase{"sfx_gun_shotgun", 0.2, 0.62}, LengthCase{"sfx_gun_bazoka", 0.2, 0.62},
                                           LengthCase{"sfx_gun_gunmachine", 0.2, 0.62}, LengthCase{"sfx_gun_firegun", 0.2, 0.62},
                                           LengthCase{"sfx_gun_electric", 0.2, 0.62}, LengthCase{"sfx_reload", 0.25, 0.6},
                                           LengthCase{"ui_cannot", 0.15, 0.5}, LengthCase{"sfx_zom_attack_3", 0.2, 0.6},
                                           LengthCase{"sfx_zombie_gruzz_4", 0.6, 2.0}, LengthCase{"sfx_zombie_gruzz_boss", 1.5, 3.5},
                                           LengthCase{"sfx_explosion_grenade", 1.0, 2.5}, LengthCase{"sfx_explosion_bigbomb", 2.5, 4.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two renders are compared bit for bit, with no tolerance. A recipe whose random state carried
// over from one call to the next would fail.
TEST(Recipes, RenderTheSameSamplesEveryTime) {
    for (const char* name : {"sfx_explosion_freeze", "sfx_zombie_gruzz_2", "sfx_break", "ui_victory"}) {
        const Recipe r = RecipeBook::all().find(name);
        EXPECT_EQ(r().samples(), r().samples()) << name;
    }
}

// The ranges in the length table touch or overlap (a growl may last 2.0 s, the boss only 1.5 s),
// so the ordering needs its own strict check.
TEST(Recipes, TheBigBombOutlastsTheGrenadeAndTheBossOutroarsAGrowl) {
    const RecipeBook& book = RecipeBook::all();
    EXPECT_GT(book.find("sfx_explosion_bigbomb")().seconds(), book.find("sfx_explosion_grenade")().seconds());
    EXPECT_GT(book.find("sfx_zombie_gruzz_boss")().seconds(), book.find("sfx_zombie_gruzz_4")().seconds());
}

TEST(Recipes, TheFiveGrowlsAreDifferentTakes) {
    std::vector<std::vector<float>> takes;
    // The rendered Signal dies with this statement, so takes keeps its own samples.
    for (int k = 1; k <= 5; ++k) takes.push_back(RecipeBook::all().find("sfx_zombie_gruzz_" + std::to_string(k))().samples());
    // Starting at a + 1 compares each of the ten pairs once; the message adds 1 to match the clip
    // numbers.
    for (std::size_t a = 0; a < takes.size(); ++a)
        for (std::size_t b = a + 1; b < takes.size(); ++b) EXPECT_NE(takes[a], takes[b]) << a + 1 << " vs " << b + 1;
}

TEST(Signal, MixWrappedCarriesATailPastTheEndToTheStart) {
    Signal loop = Signal::ofSamples(10);
    Signal note = Signal::ofSamples(4);
    for (std::size_t i = 0; i < 4; ++i) note[i] = static_cast<float>(i + 1);
    // The start is a sample index: values 1 and 2 land on 8 and 9, then 3 and 4 wrap to 0 and 1,
    // and the loop keeps its length.
    loop.mixWrapped(note, 8, 1.0f);
    EXPECT_EQ(loop.size(), 10u);
    EXPECT_FLOAT_EQ(loop[8], 1.0f);
    EXPECT_FLOAT_EQ(loop[9], 2.0f);
    EXPECT_FLOAT_EQ(loop[0], 3.0f);
    EXPECT_FLOAT_EQ(loop[1], 4.0f);
    // 23 mod 10 = 3, a slot the first mix left untouched, so it holds just 1 * 0.5.
    loop.mixWrapped(note, 23, 0.5f);  // starts are taken modulo the loop
    EXPECT_FLOAT_EQ(loop[3], 0.5f);
}

TEST(Signal, MixGrowsTheClipForALateSound) {
    Signal s = Signal::ofSamples(4);
    Signal hit = Signal::ofSamples(3);
    hit[2] = 1.0f;
    // Here the start is in seconds: 3 / kRate is sample 3, so the hit covers 3 to 5 and the clip
    // grows from 4 to 6 samples.
    s.mix(hit, 3.0 / Signal::kRate, 2.0f);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_FLOAT_EQ(s[5], 2.0f);
}

// Degrees count from 0 over the steps 0, 2, 3, 5, 7, 8, 10, and octaves must round down: -9 is two
// octaves down plus step 5, 57 - 24 + 8 = 41. C++ division truncates toward zero and would give
// the wrong octave. Sharp adds one semitone, so 6 goes from 67 to 68.
TEST(MusicTrack, ScaleDegreesFollowTheNaturalMinorAcrossOctaves) {
    const MusicTrack t(120, 4, 57);  // A minor
    const struct { int degree; bool sharp; int midi; } cases[] = {
        {0, false, 57}, {2, false, 60}, {4, false, 64}, {6, false, 67}, {7, false, 69},
        {-1, false, 55}, {-7, false, 45}, {-9, false, 41}, {-14, false, 33}, {6, true, 68}, {13, true, 80}};
    for (const auto& c : cases) EXPECT_EQ(t.degreeNote(c.degree, c.sharp), c.midi) << c.degree;
    // Stacks every other degree, 5, 7 and 9; the upper two cross into the next octave.
    EXPECT_EQ(t.triad(5), (std::vector<int>{65, 69, 72}));  // F major on the sixth
}

TEST(MusicTracks, AreWholeBarLoopsOfSixtyToNinetySeconds) {
    for (const std::string& name : kTracks) {
        const Signal s = RecipeBook::all().find(name)();
        EXPECT_GE(s.seconds(), 60.0) << name;
        EXPECT_LE(s.seconds(), 90.0) << name;
        EXPECT_LE(s.peak(), 1.0f) << name;
        // the seam: stepping from the last sample to the first is an ordinary step of the music
        double steps = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steps += std::pow(static_cast<double>(s[i]) - s[i - 1], 2);
        // RMS of the size - 1 steps between neighbouring samples. With a typical step of 0.02, the
        // jump at the seam may reach 0.06; a larger one risks an audible click on each repeat.
        const double typical = std::sqrt(steps / static_cast<double>(s.size() - 1));
        EXPECT_LE(std::fabs(static_cast<double>(s[0]) - s[s.size() - 1]), 3.0 * typical) << name;
    }
}

}  // namespace
}  // namespace lb::snd
