#pragma once
// Ratios against a baseline measured in the same run, printed once every benchmark has run.
// A benchmark times its own loop with LoopClock and files the result under a group and a
// variant; AddRatio names which two variants of a group to compare and the goal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace lb::bench {

enum class Goal { AtMost, AtLeast };

// Starts timing on construction; Record after the `for (auto _ : state)` loop. The fastest run
// of a benchmark is kept, so give noisy ones a few repetitions.
class LoopClock {
public:
    LoopClock() : start_(std::chrono::steady_clock::now()) {}
    void Record(const benchmark::State& state, const std::string& group, const std::string& variant) const;

private:
    std::chrono::steady_clock::time_point start_;
};

// Summary line: time(numerator) / time(denominator) within `group`, checked against `goal`.
// Returns true so it can initialise a static at namespace scope.
bool AddRatio(const std::string& group, const std::string& numerator, const std::string& denominator,
              Goal kind, double goal);

}  // namespace lb::bench
