#pragma once
// Stands between the engine and the real backend during a battle started from the command line:
// feeds the bot's or a replay's input instead of the device's, writes a recording, counts the
// battle's frames and kills, and tells when the battle is decided. With a recording or a replay
// the frame step is a fixed 1/60 s, so that a battle depends only on its seed and its input.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayBot.h"
#include "app/ReplayFile.h"
#include "app/StressBattle.h"
#include "platform/Backend.h"

namespace lb {

class Zombie;

class BattleDriver : public Backend {
public:
    BattleDriver(Backend* _inner, bool _fixedStep) : inner_(_inner), fixedStep_(_fixedStep) {}
    ~BattleDriver() override;

    void UseBot() { bot_ = std::make_unique<AutoplayBot>(); }
    void UseReplay(ReplayFile _replay) { replay_ = std::move(_replay); }
    // The crowded battle of the speed measurements plays instead (it begins with the battle).
    void UseStress(StressBattle* _stress) { stress_ = _stress; }
    // Opens `path` for the recording, before the battle; false when it cannot be written.
    bool OpenRecording(const std::string& _path);
    // Writes the header once the battle's loadout is known; false when the write failed.
    bool StartRecording(const ReplayFile& _header);

    // Called once the battle scene has been built: frame 0 is its first frame.
    void BattleStarted();
    bool battleRunning() const { return started_; }
    // Victory or game over seen; the summary is taken at that moment.
    bool decided() const { return decided_; }
    // The first decision of the battle, once; later frames keep it.
    void CheckDecision();
    std::string Summary() const { return summary_; }
    int battleFrame() const { return battleFrame_; }
    int killed() const { return killed_; }
    // Closes the recording with its end line.
    void FinishRecording();

    // ---- Backend ---------------------------------------------------------------------------
    bool PollInput(InputFrame& frame) override;
    double RealDeltaSeconds() override { return fixedStep_ ? 1.0 / 60.0 : inner_->RealDeltaSeconds(); }
    void Present() override { inner_->Present(); }
    int screenWidth() const override { return inner_->screenWidth(); }
    int screenHeight() const override { return inner_->screenHeight(); }
    bool hasFocus() const override { return inner_->hasFocus(); }
    RenderDevice* renderDevice() override { return inner_->renderDevice(); }
    AudioDevice* audioDevice() override { return inner_->audioDevice(); }
    bool OpenLink(const std::string& url) override { return inner_->OpenLink(url); }
    bool OfferFile(const std::string& path) override { return inner_->OfferFile(path); }

    // The summary line of a battle as it stands.
    static std::string SummaryLine(const std::string& _result, int _killed, int _frames);

private:
    void HandleZombieDie(Zombie* _zombie);
    void Replay(InputFrame& frame);
    void Record(const InputFrame& frame);

    Backend* inner_;
    bool fixedStep_;
    std::unique_ptr<AutoplayBot> bot_;
    StressBattle* stress_ = nullptr;  // not owned
    std::optional<ReplayFile> replay_;
    size_t replayNext_ = 0;
    bool replayHeld_ = false;
    Vec2 replayPos_{};
    std::ofstream record_;
    bool recordHeld_ = false;
    bool heldBefore_ = false;   // the pointer was held in the last frame the game saw
    Vec2 lastPointer_{};
    Vec2 recordPos_{};
    bool started_ = false;
    bool decided_ = false;
    bool subscribed_ = false;
    int battleFrame_ = -1;   // frame being prepared; 0 = the battle scene's first frame
    int killed_ = 0;
    std::string summary_;
};

}  // namespace lb
