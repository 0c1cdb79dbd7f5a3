#pragma once
// Stands between the engine and the real backend during a battle started from the command line:
// feeds the bot's or a replay's input instead of the device's, writes a recording, counts the
// battle's frames and kills, and tells when the battle is decided. With a recording or a replay
// the frame step is a fixed 1/60 s, so that a battle depends only on its seed and its input.
//
// What it records is the input the game acted on: it is the last of the engine's input filters,
// after the controller's reticle and the UI focus turned pad and keys into pointer presses. A
// replay gives the engine those frames as they were, past the filters, so that nothing turns a
// recorded press into a second one.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayBot.h"
#include "app/ReplayFile.h"
#include "app/StressBattle.h"
#include "platform/Engine.h"

namespace lb {

class Zombie;

class BattleDriver : public Backend, public InputFilter {
public:
    static constexpr int kFilterOrder = 1000;  // after every other filter

    BattleDriver(Backend* _inner, bool _fixedStep);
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
    bool inputFiltered() const override { return started_ && replay_.has_value(); }
    double RealDeltaSeconds() override { return fixedStep_ ? 1.0 / 60.0 : inner_->RealDeltaSeconds(); }
    void Present() override { inner_->Present(); }
    int screenWidth() const override { return inner_->screenWidth(); }
    int screenHeight() const override { return inner_->screenHeight(); }
    bool hasFocus() const override { return inner_->hasFocus(); }
    RenderDevice* renderDevice() override { return inner_->renderDevice(); }
    AudioDevice* audioDevice() override { return inner_->audioDevice(); }
    bool OpenLink(const std::string& url) override { return inner_->OpenLink(url); }
    bool OfferFile(const std::string& path) override { return inner_->OfferFile(path); }

    // ---- InputFilter: the frame the game acts on ---------------------------------------------
    void FilterInput(InputFrame& frame) override;

    // The summary line of a battle as it stands.
    static std::string SummaryLine(const std::string& _result, int _killed, int _frames);

private:
    void HandleZombieDie(Zombie* _zombie);
    void Replay(InputFrame& frame);
    // A battle frame as the game will see it: made consistent, then recorded.
    void ActedOn(InputFrame& frame);
    void Record(const InputFrame& frame);

    Backend* inner_;
    bool fixedStep_;
    std::unique_ptr<AutoplayBot> bot_;
    StressBattle* stress_ = nullptr;  // not owned
    std::optional<ReplayFile> replay_;
    size_t replayNext_ = 0;
    // Per finger (0 the primary pointer, 1 a second finger): held and where, as replayed and as
    // recorded.
    bool replayHeld_[2] = {false, false};
    Vec2 replayPos_[2]{};
    std::ofstream record_;
    bool recordHeld_[2] = {false, false};
    Vec2 recordPos_[2]{};
    bool heldBefore_ = false;   // the pointer was held in the last frame the game saw
    Vec2 lastPointer_{};
    bool started_ = false;
    bool decided_ = false;
    bool subscribed_ = false;
    int battleFrame_ = -1;   // frame being prepared; 0 = the battle scene's first frame
    int killed_ = 0;
    std::string summary_;
};

}  // namespace lb
