#pragma once
// Pairs an Add with its Remove for a handler whose life is a C++ scope rather than an
// enable/disable cycle (tools, tests, helpers owned by a component).
#include <optional>
#include <utility>

#include "core/Event.h"

namespace lb {

template <class... Args>
class ScopedSubscription {
public:
    using Handler = EventHandler<Args...>;

    ScopedSubscription() = default;

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    ScopedSubscription(Event<Args...>& event, T* owner, M method)
        : event_(&event), handler_(Handler::Method(owner, method)) {
        event.Add(*handler_);
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    ScopedSubscription(Event<Args...>& event, const void* owner, F fn)
        : event_(&event), handler_(Handler::Callable(owner, fn)) {
        event.Add(*handler_);
    }

    ScopedSubscription(ScopedSubscription&& other) noexcept
        : event_(std::exchange(other.event_, nullptr)), handler_(other.handler_) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::exchange(other.event_, nullptr);
            handler_ = other.handler_;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

    ~ScopedSubscription() { Reset(); }

    // Removes the handler now; later calls do nothing.
    void Reset() {
        if (event_) event_->Remove(*handler_);
        event_ = nullptr;
    }

    bool Active() const { return event_ != nullptr; }

private:
    Event<Args...>* event_ = nullptr;  // null once removed or moved from
    std::optional<Handler> handler_;
};

}  // namespace lb
