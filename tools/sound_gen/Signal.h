#pragma once
#include <cstddef>
#include <vector>

namespace lb::snd {

// A mono clip at the bake rate; recipes build one and the writer stores it.
class Signal {
public:
    static constexpr int kRate = 44100;

    Signal() = default;
    explicit Signal(double seconds);
    static Signal ofSamples(std::size_t count);

    std::size_t size() const { return data_.size(); }
    double seconds() const { return static_cast<double>(data_.size()) / kRate; }
    float& operator[](std::size_t i) { return data_[i]; }
    float operator[](std::size_t i) const { return data_[i]; }
    const std::vector<float>& samples() const { return data_; }

    // Adds `other` starting at `atSeconds`, growing this clip when the other runs past its end.
    void mix(const Signal& other, double atSeconds, float gain = 1.0f);
    // Adds `other` at sample `at`, wrapping past the end to the start: tails of a loop's last
    // notes land in its first bars, which is what makes a loop seamless.
    void mixWrapped(const Signal& other, std::size_t at, float gain = 1.0f);

    void scale(float gain);
    void fadeIn(double seconds);
    void fadeOut(double seconds);
    float peak() const;
    // Scales so the peak sits at `peakLinear` (no-op on silence).
    void normalize(float peakLinear);

private:
    std::vector<float> data_;
};

}  // namespace lb::snd
