#pragma once
// One subscriber of an Event: a member function bound to an object, or a small callable with
// an owner token. Held by value in the event's list, so a post costs one indirect call per
// handler and never allocates.
#include <cassert>
#include <cstring>
#include <new>
#include <type_traits>

namespace lb {

namespace event_detail {

template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};

// One writable byte per handler kind: its address tells kinds apart and, being writable, is
// never folded together with another kind's.
template <class Kind>
struct KindTag {
    static inline char id = 0;
};

}  // namespace event_detail

template <class... Args>
class EventHandler {
public:
    // Room for a member-function pointer (two words) or a callable capturing two pointers.
    static constexpr std::size_t kInlineSize = 2 * sizeof(void*);

    // `method` of `owner`; equal to another handler made from the same function and object.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static EventHandler Method(T* owner, M method) {
        using C = typename event_detail::MemberClass<M>::type;
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the owner's class");
        static_assert(std::is_invocable_v<M, C*, Args...>, "the method does not take the event's arguments");
        static_assert(sizeof(M) <= kInlineSize);
        assert(owner != nullptr);
        EventHandler h;
        // Owner held as the method's class, so a handler added through a derived pointer
        // matches one removed through the base.
        h.owner_ = static_cast<C*>(owner);
        h.kind_ = &event_detail::KindTag<EventHandler(C*, M)>::id;
        h.invoke_ = &CallMethod<C, M>;
        h.compareData_ = true;
        std::memcpy(h.data_, &method, sizeof(M));
        return h;
    }

    // A callable identified by `owner` and its type (and its bytes when those have a single
    // meaning, as for a function pointer or a lambda capturing pointers). It must be small and
    // trivially copyable so the handler stays a plain value.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    static EventHandler Callable(const void* owner, F fn) {
        static_assert(std::is_invocable_v<const F&, Args...>, "the callable does not take the event's arguments");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "event callables are copied bytewise; capture pointers, not owning objects");
        static_assert(sizeof(F) <= kInlineSize && alignof(F) <= alignof(void*),
                      "capture at most two pointers");
        EventHandler h;
        h.owner_ = owner;
        h.kind_ = &event_detail::KindTag<EventHandler(F)>::id;
        h.invoke_ = &CallCallable<F>;
        h.compareData_ = std::has_unique_object_representations_v<F>;
        ::new (static_cast<void*>(h.data_)) F(fn);
        return h;
    }

    void operator()(Args... args) const { invoke_(*this, args...); }

    const void* Owner() const { return owner_; }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.owner_ == b.owner_ && a.kind_ == b.kind_ &&
               (!a.compareData_ || std::memcmp(a.data_, b.data_, kInlineSize) == 0);
    }

private:
    using Invoker = void (*)(const EventHandler&, Args...);

    EventHandler() = default;

    template <class C, class M>
    static void CallMethod(const EventHandler& h, Args... args) {
        M method;
        std::memcpy(&method, h.data_, sizeof(M));
        (static_cast<C*>(const_cast<void*>(h.owner_))->*method)(args...);
    }

    template <class F>
    static void CallCallable(const EventHandler& h, Args... args) {
        (*std::launder(reinterpret_cast<const F*>(h.data_)))(args...);
    }

    // What a post reads comes first.
    Invoker invoke_ = nullptr;
    const void* owner_ = nullptr;
    alignas(void*) unsigned char data_[kInlineSize] = {};  // the method pointer or the callable
    const char* kind_ = nullptr;  // which function or callable type
    bool compareData_ = false;    // data_ takes part in equality
};

}  // namespace lb
