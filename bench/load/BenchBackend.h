#pragma once
// Stands between the engine and the game's real backend in the load bench: its own taps, or the
// autoplay bot, over the input from below (the window, or the battle driver's bot), and optionally a fixed 1/60 s clock so that a run
// draws the same pictures every time.
#include <memory>

#include "app/AutoplayBot.h"
#include "platform/Backend.h"

namespace lb::loadbench {

class BenchBackend : public Backend {
public:
    BenchBackend(Backend& inner, bool fixedStep) : inner_(inner), fixedStep_(fixedStep) {}

    // A press at `screen` in the next frame and its release in the one after.
    void Tap(Vec2 screen) {
        tapAt_ = screen;
        tapStage_ = 1;
    }
    bool tapping() const { return tapStage_ != 0; }
    void UseBot(bool on) {
        if (on && !bot_) bot_ = std::make_unique<AutoplayBot>();
        if (!on) bot_.reset();
    }

    bool PollInput(InputFrame& frame) override {
        const bool open = inner_.PollInput(frame);
        if (bot_) {
            frame = InputFrame{};
            bot_->Step(frame, screenWidth(), screenHeight());
        } else if (tapStage_ == 1) {
            frame = InputFrame{};
            frame.pointerDown = frame.pointerHeld = true;
            frame.pointerPosition = tapAt_;
            tapStage_ = 2;
        } else if (tapStage_ == 2) {
            frame = InputFrame{};
            frame.pointerUp = true;
            frame.pointerPosition = tapAt_;
            tapStage_ = 0;
        }
        return open;
    }
    double RealDeltaSeconds() override {
        const double real = inner_.RealDeltaSeconds();
        return fixedStep_ ? 1.0 / 60.0 : real;
    }
    void Present() override { inner_.Present(); }
    int screenWidth() const override { return inner_.screenWidth(); }
    int screenHeight() const override { return inner_.screenHeight(); }
    bool hasFocus() const override { return inner_.hasFocus(); }
    RenderDevice* renderDevice() override { return inner_.renderDevice(); }
    AudioDevice* audioDevice() override { return inner_.audioDevice(); }
    bool OpenLink(const std::string&) override { return false; }

private:
    Backend& inner_;
    bool fixedStep_;
    std::unique_ptr<AutoplayBot> bot_;
    Vec2 tapAt_{};
    int tapStage_ = 0;
};

}  // namespace lb::loadbench
