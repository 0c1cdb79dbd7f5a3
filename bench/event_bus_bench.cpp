// Cost of one post through TheEventManager against a plain loop over std::function and against
// Boost.Signals2, with the same out-of-line handler behind each. 300 handlers is a crowded
// battle: every zombie on the field listens to each shot's landing.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "core/TheEventManager.h"

namespace {

using lb::TheEventManager;
using lb::bench::Goal;
using lb::bench::LoopClock;

// A subscriber whose handler does a little real work and is not inlined into any caller,
// as a handler in another file would be.
struct Listener {
    float total = 0;
    [[gnu::noinline]] void HandleZombieAttack(float damage) { total += damage; }
};

std::string Group(const benchmark::State& state) {
    return "post to " + std::to_string(state.range(0)) + " handlers";
}

float Sum(const std::vector<Listener>& listeners) {
    float s = 0;
    for (const Listener& l : listeners) s += l.total;
    return s;
}

void BM_TheEventManager(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : listeners) TheEventManager::OnZombieAttack.Add(&l, &Listener::HandleZombieAttack);
    const LoopClock clock;
    for (auto _ : state) TheEventManager::ZombieEvent_OnZombieAttack(1.0f);
    clock.Record(state, Group(state), "TheEventManager");
    benchmark::DoNotOptimize(Sum(listeners));
    TheEventManager::ClearAll();
}

void BM_FunctionLoop(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(float)>> handlers;
    for (Listener& l : listeners) handlers.emplace_back([p = &l](float d) { p->HandleZombieAttack(d); });
    const LoopClock clock;
    for (auto _ : state)
        for (const auto& h : handlers) h(1.0f);
    clock.Record(state, Group(state), "std::function loop");
    benchmark::DoNotOptimize(Sum(listeners));
}

void BM_Signals2(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    boost::signals2::signal<void(float)> signal;
    for (Listener& l : listeners) signal.connect([p = &l](float d) { p->HandleZombieAttack(d); });
    const LoopClock clock;
    for (auto _ : state) signal(1.0f);
    clock.Record(state, Group(state), "Boost.Signals2");
    benchmark::DoNotOptimize(Sum(listeners));
}

// A post during which one handler leaves and another joins: the list is copied once per post.
struct Leaver {
    Listener* stand = nullptr;  // the handler that swaps places each post
    void HandleZombieAttack(float) {
        TheEventManager::OnZombieAttack.Remove(stand, &Listener::HandleZombieAttack);
        TheEventManager::OnZombieAttack.Add(stand, &Listener::HandleZombieAttack);
    }
};

void BM_TheEventManagerChangedDuringPost(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& l : listeners) TheEventManager::OnZombieAttack.Add(&l, &Listener::HandleZombieAttack);
    Leaver leaver{&listeners.front()};
    TheEventManager::OnZombieAttack.Add(&leaver, &Leaver::HandleZombieAttack);
    const LoopClock clock;
    for (auto _ : state) TheEventManager::ZombieEvent_OnZombieAttack(1.0f);
    clock.Record(state, Group(state), "TheEventManager, changed in post");
    benchmark::DoNotOptimize(Sum(listeners));
    TheEventManager::ClearAll();
}

// Repeated so a busy machine does not decide the ratios; the fastest repetition counts.
BENCHMARK(BM_TheEventManager)->Arg(1)->Arg(10)->Arg(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(10)->Arg(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Signals2)->Arg(1)->Arg(10)->Arg(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TheEventManagerChangedDuringPost)->Arg(300)->Repetitions(5)->ReportAggregatesOnly(true);

const bool kRatios = [] {
    for (const char* n : {"1", "10", "300"}) {
        const std::string group = std::string("post to ") + n + " handlers";
        lb::bench::AddRatio(group, "TheEventManager", "std::function loop", Goal::AtMost, 1.5);
        lb::bench::AddRatio(group, "Boost.Signals2", "TheEventManager", Goal::AtLeast, 3.0);
    }
    lb::bench::AddRatio("post to 300 handlers", "TheEventManager, changed in post", "TheEventManager", Goal::AtMost,
                        10.0);
    return true;
}();

}  // namespace
