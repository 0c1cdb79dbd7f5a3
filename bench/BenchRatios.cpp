/*
 * Keeps the fastest time per iteration for each group and variant, and at program exit prints the
 * quotient of two variants beside its goal. Record and AddRatio both write to one function-local
 * static, whose destructor does the printing. Names are matched only at that point, so ratios may
 * be registered before or after the times they refer to.
 */
#include "BenchRatios.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace lb::bench {
namespace {

struct Ratio {
    std::string group, numerator, denominator;
    Goal kind;
    double goal;
};

// Prints the summary when the program ends, after the library's own report.
struct Summary {
    std::map<std::pair<std::string, std::string>, double> nsPerIteration;
    std::vector<Ratio> ratios;

    ~Summary() {
        if (ratios.empty() || nsPerIteration.empty()) return;
        std::printf("\nRatios (fastest run of each, same process):\n");
        for (const Ratio& r : ratios) {
            const auto num = nsPerIteration.find({r.group, r.numerator});
            const auto den = nsPerIteration.find({r.group, r.denominator});
            // A ratio with an unrecorded variant, say one left out by a benchmark filter, is
            // skipped without a message.
            if (num == nsPerIteration.end() || den == nsPerIteration.end() || den->second <= 0) continue;
            const double x = num->second / den->second;
            // The bound itself counts as met: 30 ns over 20 ns gives 1.5, which passes AtMost 1.5.
            const bool met = r.kind == Goal::AtMost ? x <= r.goal : x >= r.goal;
            std::printf("  %-28s %s / %s = %.2fx  (goal %s %.2fx: %s)\n", r.group.c_str(), r.numerator.c_str(),
                        r.denominator.c_str(), x, r.kind == Goal::AtMost ? "<=" : ">=", r.goal,
                        met ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }
};

Summary& TheSummary() {
    // Built on first use, so static initialisers in other files can call AddRatio before main.
    static Summary s;
    return s;
}

}  // namespace

void LoopClock::Record(const benchmark::State& state, const std::string& group, const std::string& variant) const {
    // Read the clock first, so the map lookup below is not timed.
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    if (state.iterations() == 0) return;
    const double ns =
        std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(state.iterations());
    // The fastest run: other work on the machine only ever adds time.
    const auto [it, added] = TheSummary().nsPerIteration.try_emplace({group, variant}, ns);
    // Runs of 12, 10 and 11 ns leave 10 stored.
    if (!added && ns < it->second) it->second = ns;
}

bool AddRatio(const std::string& group, const std::string& numerator, const std::string& denominator, Goal kind,
              double goal) {
    TheSummary().ratios.push_back({group, numerator, denominator, kind, goal});
    return true;
}

}  // namespace lb::bench
