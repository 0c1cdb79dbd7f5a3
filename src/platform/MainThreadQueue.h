#pragma once
// Callbacks from platform services, run on the main thread in the physics step of a later frame,
// never inside the call that caused them. Posting is safe from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Engine.h"

namespace lb {

class MainThreadQueue final : public EngineSystem {
public:
    static MainThreadQueue& Get();

    // Runs `fn` `frames` frames from now (at least 1). Main thread only.
    void Post(const void* owner, std::function<void()> fn, int frames = 1);
    // From a service's own thread: runs in the next physics step.
    void PostFromAnyThread(const void* owner, std::function<void()> fn);
    // Drops what `owner` posted and has not run yet (a service going away).
    void Cancel(const void* owner);
    void Clear();
    size_t pending() const;

    // After invocations: runs what is due, in the order it was posted.
    void OnPhysics() override;

private:
    MainThreadQueue() = default;
    struct Item {
        const void* owner;
        uint64_t due;  // frame number; 0 = the next step
        std::function<void()> fn;
    };
    mutable std::mutex mutex_;
    std::vector<Item> items_;  // in posting order
};

}  // namespace lb
