#pragma once
// An ordered list of handlers of one signature, called at once, on the poster's stack.
//
// A post walks the list as it stood when the post began: handlers added or removed by a
// handler take effect from the next post. The list is copied only when it changes during a
// post (copy-on-write), into a buffer kept from earlier copies, so a steady frame posts and
// even re-subscribes without touching the heap. Main thread only.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/EventHandler.h"

// Events that live for the whole run are constant-initialised where the library's std::vector
// allows it; the browser build's older libc++ does not, and there they are set up with the
// other statics before main (no handler subscribes before main).
#if defined(__cpp_lib_constexpr_vector)
#define LB_EVENT_CONSTINIT constinit
#else
#define LB_EVENT_CONSTINIT
#endif

namespace lb {

template <class... Args>
class Event {
public:
    using Handler = EventHandler<Args...>;

    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // --- subscribing

    // Appends `method` of `owner`; a handler added twice is called twice.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Add(T* owner, M method) {
        Add(Handler::Method(owner, method));
    }
    // Removes the last occurrence of `method` bound to `owner`; absent, nothing happens.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(T* owner, M method) {
        Remove(Handler::Method(owner, method));
    }

    // A callable with an owner token; removed by the same token and callable.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    void Add(const void* owner, F fn) {
        Add(Handler::Callable(owner, fn));
    }
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    void Remove(const void* owner, F fn) {
        Remove(Handler::Callable(owner, fn));
    }

    void Add(const Handler& h) {
        Detach();
        list_.push_back(h);
    }

    void Remove(const Handler& h) {
        for (std::size_t i = list_.size(); i-- > 0;) {
            if (list_[i] == h) {
                Detach();
                list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // Drops every handler (between tests and on shutdown).
    void Clear() {
        if (list_.empty()) return;
        Detach();
        list_.clear();
    }

    // --- posting

    // Calls every handler in subscription order. A handler's exception is not caught; it
    // leaves the list intact.
    void Post(Args... args) {
        if (list_.empty()) return;
        const Handler* const handlers = list_.data();
        const std::size_t count = list_.size();
        const PostScope scope(*this);
        // Each handler costs two indirect jumps (its invoker, then the method); unrolled by four,
        // the loop's own jump back is taken a quarter as often, which keeps a post to a crowded
        // battlefield close to a plain loop of calls.
#pragma GCC unroll 4
        for (std::size_t i = 0; i < count; ++i) handlers[i](args...);
    }

    // --- queries

    std::size_t Count() const { return list_.size(); }
    bool Contains(const Handler& h) const {
        for (const Handler& x : list_)
            if (x == h) return true;
        return false;
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Contains(T* owner, M method) const {
        return Contains(Handler::Method(owner, method));
    }

private:
    using List = std::vector<Handler>;

    // Marks the current list as walked for the length of a post.
    class PostScope {
    public:
        explicit PostScope(Event& e) : e_(e) {
            ++e_.depth_;
            e_.walked_ = true;
        }
        ~PostScope() {
            if (--e_.depth_ == 0) e_.Recycle();
        }
        PostScope(const PostScope&) = delete;
        PostScope& operator=(const PostScope&) = delete;

    private:
        Event& e_;
    };

    // Before a change: if a running post walks the current list, leave that list to it and
    // change a copy instead.
    void Detach() {
        if (!walked_) return;
        List fresh;
        if (!spare_.empty()) {
            fresh = std::move(spare_.back());
            spare_.pop_back();
        }
        fresh.assign(list_.begin(), list_.end());
        retired_.push_back(std::move(list_));  // moving keeps the buffer the post is reading
        list_ = std::move(fresh);
        walked_ = false;
    }

    // The outermost post has ended: nobody walks the old lists any more.
    void Recycle() {
        walked_ = false;
        for (List& old : retired_) {
            if (spare_.size() >= kMaxSpare) break;
            old.clear();
            spare_.push_back(std::move(old));
        }
        retired_.clear();
    }

    static constexpr std::size_t kMaxSpare = 2;

    List list_;
    std::vector<List> retired_;  // lists still walked by running posts
    std::vector<List> spare_;    // emptied buffers kept for the next copy
    int depth_ = 0;              // posts of this event now running (posts may nest)
    bool walked_ = false;        // list_ is being walked by a running post
};

}  // namespace lb
