/*
 * Collects a looping piece in three buffers of equal length: dry sound, reverb send and echo send.
 * Patterns and phrases both go through `place`, which mixes a clip into them at a bar and step.
 * `mixdown` comes last and once, since it adds the echo into the reverb send before rendering the
 * room.
 */
#include "MusicTrack.h"

#include <cmath>
#include <sstream>

#include "Dsp.h"
#include "Reverb.h"

namespace lb::snd {
namespace {

// Semitones of the natural minor scale above the tonic.
constexpr int kMinorSteps[7] = {0, 2, 3, 5, 7, 8, 10};

}  // namespace

MusicTrack::MusicTrack(double bpm, int bars, int tonic) : bpm_(bpm), bars_(bars), tonic_(tonic) {
    const auto n = static_cast<std::size_t>(std::lround(bars * 16 * stepSeconds() * Signal::kRate));
    dry_ = Signal::ofSamples(n);
    reverbSend_ = Signal::ofSamples(n);
    echoSend_ = Signal::ofSamples(n);
}

int MusicTrack::degreeNote(int degree, bool sharp) const {
    // Rounds down for negative degrees too, keeping the table index in 0 to 6: degree -1 is octave
    // -1, step 6, two semitones below the tonic.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int inScale = degree - octave * 7;
    return tonic_ + 12 * octave + kMinorSteps[inScale] + (sharp ? 1 : 0);
}

std::vector<int> MusicTrack::triad(int degree) const {
    return {degreeNote(degree), degreeNote(degree + 2), degreeNote(degree + 4)};
}

std::size_t MusicTrack::sampleOf(int bar, double step) const {
    // Rounds once from the absolute time, so errors don't build up over the bars.
    const double seconds = (bar * 16 + step) * stepSeconds();
    return static_cast<std::size_t>(std::lround(seconds * Signal::kRate));
}

void MusicTrack::place(const Signal& s, int bar, double step, float gain, float reverb, float echo) {
    const std::size_t at = sampleOf(bar, step);
    dry_.mixWrapped(s, at, gain);
    // Sends follow the gain: 0.5 with reverb 0.3 sends 0.15.
    if (reverb > 0) reverbSend_.mixWrapped(s, at, gain * reverb);
    if (echo > 0) echoSend_.mixWrapped(s, at, gain * echo);
}

void MusicTrack::pattern(int bar, const char* grid, const Signal& hit, float gain, float reverb) {
    for (int k = 0; k < 16 && grid[k] != '\0'; ++k) {
        if (grid[k] == 'x') place(hit, bar, k, gain * 0.75f, reverb);
        if (grid[k] == 'X') place(hit, bar, k, gain, reverb);
    }
}

void MusicTrack::phrase(int bar, const std::string& notes, int transpose, Voice voice, float gain, float reverb, float echo) {
    std::istringstream in(notes);
    std::string token;
    double step = 0;
    while (in >> token) {
        // Each token is pitch:steps, so "4#:2 r:1" is a raised degree 4 for two steps, then a
        // one-step rest. The colon and a number after it are required.
        const auto colon = token.find(':');
        const double len = std::stod(token.substr(colon + 1));
        const std::string pitch = token.substr(0, colon);
        if (pitch != "r") {
            const bool sharp = pitch.back() == '#';
            // Transposes by scale degrees, not semitones, so the line stays in key; 7 is an
            // octave.
            const int degree = std::stoi(sharp ? pitch.substr(0, pitch.size() - 1) : pitch) + transpose;
            const Signal note = voice(noteHz(degreeNote(degree, sharp)), len * stepSeconds() * 0.92);
            place(note, bar, step, gain, reverb, echo);
        }
        step += len;
    }
}

Signal MusicTrack::mixdown(double echoSteps, float echoFeedback, double room) {
    Signal out = dry_;
    // echo: y[n] = x[n] + fb * y[n - d], run twice round the loop to reach its steady state
    const std::size_t n = out.size();
    const auto d = static_cast<std::size_t>(std::lround(echoSteps * stepSeconds() * Signal::kRate));
    Signal wet = Signal::ofSamples(n);
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding `n` first keeps the unsigned index from going below zero: with n 100 and d
            // 30, sample 10 reads 80. The second lap finds the end of the first there, so echoes
            // carry over the loop point.
            const std::size_t back = (i + n - d % n) % n;
            wet[i] = echoSend_[i] + echoFeedback * wet[back];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The dry buffer already holds the notes, so only the repeats are added.
        const float echoOnly = wet[i] - echoSend_[i];
        out[i] += echoOnly;
        reverbSend_[i] += echoOnly * 0.5f;
    }
    Signal tail = reverbSend_;
    Reverb(room, 0.45).applyLooped(tail, 1.0f);
    for (std::size_t i = 0; i < n; ++i) out[i] += tail[i] - reverbSend_[i];
    // gentle bus limiting: keep transients from dictating the normalised level
    float peak = out.peak();
    // Scaling to a peak of 1 first gives the clipper the same drive whatever the track's level: 1
    // stays 1, while 0.5 rises to about 0.76. A silent track skips the division.
    if (peak > 0) out.scale(1.0f / peak);
    for (std::size_t i = 0; i < n; ++i) out[i] = softClip(out[i], 1.8);
    return out;
}

}  // namespace lb::snd
