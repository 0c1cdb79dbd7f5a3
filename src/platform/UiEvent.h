#pragma once
// A list of listeners that a widget calls (a button's click, a slider's new value).
// Listeners may add or remove listeners while they are called: the call works on a copy.
#include <functional>
#include <utility>
#include <vector>

namespace lb {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        const std::vector<Listener> calling = listeners_;
        for (const Listener& fn : calling) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace lb
