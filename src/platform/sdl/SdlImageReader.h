#pragma once
// The SDL backend's ImageReader: a few threads that read and decode PNG files (SDL2_image) into
// surfaces, first asked first done, so the main thread only uploads them. At most kAhead pictures
// are read and waiting at a time, so the pixels of a whole scene never sit in memory beside its
// textures. Taking a file that is still waiting its turn reads it on the spot instead; one being
// read is waited for.
//
// Create it on the main thread (it initialises SDL2_image's PNG support) and destroy it before
// SDL2_image is shut down. Without threads (a browser build without them) it reads in Take.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/ImageReader.h"

struct SDL_Surface;

namespace lb {

class SdlImageReader : public ImageReader {
public:
    static constexpr int kAhead = 3;  // pictures read (or being read) and not yet taken, at most
    explicit SdlImageReader(int threads = 2);
    ~SdlImageReader() override;
    SdlImageReader(const SdlImageReader&) = delete;
    SdlImageReader& operator=(const SdlImageReader&) = delete;

    void Prefetch(const std::string& file) override;
    bool Ready(const std::string& file) const override;
    void Forget(const std::string& file) override;

    // The decoded picture of `file` (nullptr when it cannot be read), from a reading asked for
    // earlier or read now. The caller owns it and frees it with SDL_FreeSurface.
    SDL_Surface* Take(const std::string& file);

    // The installed reader when it is this kind, for the SDL render device.
    static SdlImageReader* Installed();

private:
    enum class State { Queued, Reading, Done };
    struct Job {
        State state = State::Queued;
        bool forgotten = false;  // dropped while being read: freed when the read ends
        SDL_Surface* surface = nullptr;
        std::string error;       // why the read failed (logged on the main thread)
    };
    static SDL_Surface* Read(const std::string& file, std::string& error);
    void Work();
    int InHand() const;  // jobs being read or read; under the lock

    mutable std::mutex mutex_;
    std::condition_variable wake_;   // a job was queued, or stop
    std::condition_variable done_;   // a read ended
    std::unordered_map<std::string, Job> jobs_;
    std::deque<std::string> queue_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

}  // namespace lb
