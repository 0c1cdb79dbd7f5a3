/*
 * Decodes pictures on worker threads and hands the surfaces to whoever takes them. Prefetch
 * records a job and queues its name, Work moves it from Queued through Reading to Done, and Take
 * or Forget ends it. One mutex guards the jobs, the queue and the stop flag, and is released while
 * a file is decoded. wake_ tells workers that there is work or room for more, and done_ tells a
 * waiting Take that a read has ended.
 */
#include "platform/sdl/SdlImageReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Log.h"

namespace lb {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
// When this is false Prefetch records nothing, so Ready answers true and Take decodes on the
// calling thread.
constexpr bool kThreads = true;
#endif

SdlImageReader::SdlImageReader(int threads) {
    // The PNG loader must be set up before threads use it.
    IMG_Init(IMG_INIT_PNG);
#if defined(__GLIBC__)
    // A picture's pixels (megabytes) are given straight back to the system once uploaded, not
    // kept in the reading thread's heap: glibc would otherwise raise its threshold for that.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (!kThreads) return;
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

SdlImageReader::~SdlImageReader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A worker finishes the read it is in before it sees stop_, and may still store a surface, so
    // the surfaces are freed only after the joins.
    for (std::thread& t : workers_) t.join();
    for (auto& [file, job] : jobs_)
        if (job.surface) SDL_FreeSurface(job.surface);
    // Another reader may have been installed since; that one is left in place.
    if (Installed() == this) Install(nullptr);
}

SdlImageReader* SdlImageReader::Installed() { return dynamic_cast<SdlImageReader*>(ImageReader::Current()); }

SDL_Surface* SdlImageReader::Read(const std::string& file, std::string& error) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) error = IMG_GetError();  // SDL's error text is per thread
    return s;
}

void SdlImageReader::Prefetch(const std::string& file) {
    if (!kThreads) return;
    {
        std::lock_guard lock(mutex_);
        // A file has at most one job, so asking twice neither queues nor decodes it twice.
        auto [it, added] = jobs_.try_emplace(file);
        if (!added) {
            it->second.forgotten = false;  // asked for again while a dropped read runs
            return;
        }
        queue_.push_back(file);
    }
    wake_.notify_one();
}

bool SdlImageReader::Ready(const std::string& file) const {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(file);
    // An unknown file counts as ready because there is no read to wait for; Take would decode it
    // itself. A failed read is Done too.
    return it == jobs_.end() || it->second.state == State::Done;
}

void SdlImageReader::Forget(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(file);
    if (it == jobs_.end()) return;
    switch (it->second.state) {
        case State::Queued:
            // The name must leave the queue along with its job, or Work would look up a job that
            // no longer exists.
            queue_.erase(std::remove(queue_.begin(), queue_.end(), file), queue_.end());
            jobs_.erase(it);
            break;
        // The worker still needs the entry when its read ends, so it is only marked and Work
        // removes it.
        case State::Reading: it->second.forgotten = true; break;
        case State::Done:
            if (it->second.surface) SDL_FreeSurface(it->second.surface);
            jobs_.erase(it);
            // A finished picture has given up its place among the kAhead, so a worker may start
            // another.
            wake_.notify_one();
            break;
    }
}

SDL_Surface* SdlImageReader::Take(const std::string& file) {
    {
        std::unique_lock lock(mutex_);
        auto it = jobs_.find(file);
        if (it != jobs_.end() && it->second.state == State::Queued) {
            // Still waiting its turn: read it here rather than behind the others.
            queue_.erase(std::remove(queue_.begin(), queue_.end(), file), queue_.end());
            // With the job gone no worker will pick the file up, and the read happens below,
            // outside the lock.
            jobs_.erase(it);
        } else if (it != jobs_.end()) {
            // Otherwise the worker would erase the job at the end of its read and the lookup in
            // the wait would throw.
            it->second.forgotten = false;
            done_.wait(lock, [&] { return jobs_.at(file).state == State::Done; });
            // Looked up again, since a Prefetch during the wait may have rehashed the map and made
            // `it` invalid.
            auto done = jobs_.find(file);
            SDL_Surface* s = done->second.surface;
            const std::string error = std::move(done->second.error);
            jobs_.erase(done);
            wake_.notify_one();
            if (!s) Log::Debug("cannot read picture " + file + ": " + error);
            return s;
        }
    }
    std::string error;
    SDL_Surface* s = Read(file, error);
    if (!s) Log::Debug("cannot read picture " + file + ": " + error);
    return s;
}

int SdlImageReader::InHand() const {
    int n = 0;
    // With two pictures Done and one Reading this gives 3, which equals kAhead, so workers sleep
    // until one is taken or forgotten.
    for (const auto& [file, job] : jobs_)
        if (job.state != State::Queued) ++n;
    return n;
}

void SdlImageReader::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Only a few pictures are read ahead of their upload, so their pixels never pile up.
        wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && InHand() < kAhead); });
        if (stop_) return;
        const std::string file = std::move(queue_.front());
        queue_.pop_front();
        // Changed under the same lock as the pop, so Take and Forget never find a Queued job whose
        // name has already left the queue.
        jobs_.at(file).state = State::Reading;
        lock.unlock();
        std::string error;
        SDL_Surface* s = Read(file, error);
        lock.lock();
        // The entry is still there: while a job is Reading, Forget only marks it and Take waits
        // for it.
        Job& job = jobs_.at(file);
        if (job.forgotten) {
            if (s) SDL_FreeSurface(s);
            jobs_.erase(file);
            wake_.notify_one();
        } else {
            job.surface = s;
            job.error = std::move(error);
            job.state = State::Done;
        }
        // Waiters for different files share done_, so all are woken and each checks its own job.
        done_.notify_all();
    }
}

}  // namespace lb
