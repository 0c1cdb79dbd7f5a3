#pragma once
// What a backend (SDL window or headless) gives the engine. One backend is installed at a time.
#include <functional>
#include <string>

#include "platform/Input.h"

namespace lb {

class RenderDevice;
class AudioDevice;

class Backend {
public:
    virtual ~Backend() = default;
    // Reads the window's events into `frame`; returns false once the player asked to quit.
    virtual bool PollInput(InputFrame& frame) = 0;
    // True while the frames it reports are input the game already acted on once (a recorded
    // battle played back): the engine's input filters leave such a frame as it is.
    virtual bool inputFiltered() const { return false; }
    // Real seconds since the previous frame (headless: exactly 1/60).
    virtual double RealDeltaSeconds() = 0;
    // Shows the frame and waits for the frame-rate cap.
    virtual void Present() = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // True while the window has the input focus (headless: always).
    virtual bool hasFocus() const { return true; }
    virtual RenderDevice* renderDevice() = 0;
    virtual AudioDevice* audioDevice() = 0;
    // Opens a link with the desktop's handler, without a shell. Returns false when it could not.
    virtual bool OpenLink(const std::string& url) = 0;
    // Hands the player a file the game wrote (a shared picture) in this platform's own way.
    // false when it has none; the caller then opens the file's folder as a link.
    virtual bool OfferFile(const std::string& path) { (void)path; return false; }

    // Runs `frame` once per frame until it answers false, then `done`. Here a plain loop (Present
    // waits out the frame period) that returns true once done. A browser page calls `frame` from
    // its animation frames instead and returns false at once: the frames go on after the caller
    // has returned, so whatever they use must outlive it.
    virtual bool RunFrames(const std::function<bool()>& frame, const std::function<void()>& done) {
        while (frame()) {}
        done();
        return true;
    }
};

}  // namespace lb
