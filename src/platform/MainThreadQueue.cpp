/*
 * Keeps posted callbacks in one mutex-guarded vector until the physics step finds them due by
 * frame number. Both ways of posting append, and each pass takes the first due item, so later ones
 * keep their place.
 */
#include "platform/MainThreadQueue.h"

#include <algorithm>

#include "platform/PlatformSystems.h"
#include "platform/Time.h"

namespace lb {

MainThreadQueue& MainThreadQueue::Get() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(const void* owner, std::function<void()> fn, int frames) {
    PlatformSystems::Install();
    // At least one frame ahead: posted during frame 10 it is due at 11, so a drain already running
    // for frame 10 leaves it alone.
    const uint64_t due = Time::frameCount() + static_cast<uint64_t>(std::max(frames, 1));
    std::lock_guard lock(mutex_);
    items_.push_back({owner, due, std::move(fn)});
}

void MainThreadQueue::PostFromAnyThread(const void* owner, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back({owner, 0, std::move(fn)});
}

void MainThreadQueue::Cancel(const void* owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(items_, [owner](const Item& i) { return i.owner == owner; });
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThreadQueue::OnPhysics() {
    const uint64_t now = Time::frameCount();
    // One at a time, unlocked while it runs: a callback may post, or cancel what comes after it.
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(mutex_);
            auto it = std::find_if(items_.begin(), items_.end(), [now](const Item& i) { return i.due <= now; });
            if (it == items_.end()) return;
            // Moved out and erased before the call, because a callback that posts can reallocate
            // the vector and invalidate the iterator.
            fn = std::move(it->fn);
            items_.erase(it);
        }
        fn();
    }
}

}  // namespace lb
