/*
 * Stores a clip as a plain vector of floats and does the arithmetic for layering, looping, fading
 * and levelling it. Ordinary mixing can lengthen a clip, while wrapped mixing keeps its length,
 * which a loop depends on.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace lb::snd {

Signal::Signal(double seconds) : data_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f) {}

Signal Signal::ofSamples(std::size_t count) {
    Signal s;
    s.data_.assign(count, 0.0f);
    return s;
}

void Signal::mix(const Signal& other, double atSeconds, float gain) {
    // Negative start times are clamped to the beginning.
    const auto at = static_cast<std::size_t>(std::lround(std::max(0.0, atSeconds) * kRate));
    if (at + other.size() > data_.size()) data_.resize(at + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) data_[at + i] += other.data_[i] * gain;
}

void Signal::mixWrapped(const Signal& other, std::size_t at, float gain) {
    // An empty loop has no position to wrap to, and the modulo below would divide by zero.
    if (data_.empty()) return;
    const std::size_t n = data_.size();
    std::size_t j = at % n;
    for (std::size_t i = 0; i < other.size(); ++i) {
        data_[j] += other.data_[i] * gain;
        // Wrapping per sample lets a clip longer than the loop go round several times.
        if (++j == n) j = 0;
    }
}

void Signal::scale(float gain) {
    for (float& v : data_) v *= gain;
}

void Signal::fadeIn(double seconds) {
    const auto n = std::min(data_.size(), static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) data_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Signal::fadeOut(double seconds) {
    // A fade longer than the clip covers all of it. The last sample is scaled by 1/n, not by zero.
    const auto n = std::min(data_.size(), static_cast<std::size_t>(seconds * kRate));
    const std::size_t start = data_.size() - n;
    for (std::size_t i = 0; i < n; ++i)
        data_[start + i] *= static_cast<float>(n - i) / static_cast<float>(n);
}

float Signal::peak() const {
    float p = 0.0f;
    for (float v : data_) p = std::max(p, std::fabs(v));
    return p;
}

void Signal::normalize(float peakLinear) {
    const float p = peak();
    if (p > 0.0f) scale(peakLinear / p);
}

}  // namespace lb::snd
