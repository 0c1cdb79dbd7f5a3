/*
 * PollInput produces the input of a battle frame, with a replay taking precedence over the stress
 * battle and that over the bot. The frame then reaches ActedOn and Record by one of two routes:
 * directly from PollInput for a replay, through FilterInput otherwise. Until BattleStarted is
 * called, frames pass through uncounted and unrecorded. A recording takes OpenRecording,
 * StartRecording and FinishRecording in that order, and the summary exists only once CheckDecision
 * has seen the battle end.
 */
#include "app/BattleDriver.h"

#include <algorithm>

#include "battle/DefenseSystems.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "core/TheEventManager.h"
#include "progress/LevelData.h"
#include "progress/TheDataManager.h"

namespace lb {

// The inner backend is borrowed and must outlive the driver. The engine holds this object as a
// filter until the destructor takes it out again.
BattleDriver::BattleDriver(Backend* _inner, bool _fixedStep) : inner_(_inner), fixedStep_(_fixedStep) {
    Engine::Get().AddInputFilter(this, kFilterOrder);
}

BattleDriver::~BattleDriver() {
    Engine::Get().RemoveInputFilter(this);
    // The kill handler is bound by BattleStarted, so a driver whose battle never began has nothing
    // to unbind.
    if (subscribed_) TheEventManager::OnZombieDie.Remove(this, &BattleDriver::HandleZombieDie);
}

bool BattleDriver::OpenRecording(const std::string& path) {
    record_.open(path, std::ios::out | std::ios::trunc);
    return static_cast<bool>(record_);
}

bool BattleDriver::StartRecording(const ReplayFile& header) {
    if (!record_.is_open()) return false;
    record_ << header.HeaderText();
    // Flushing pushes the header out of the buffer, so that a failed write shows in the stream
    // state returned next.
    record_.flush();
    return static_cast<bool>(record_);
}

void BattleDriver::FinishRecording() {
    if (!record_.is_open()) return;
    // This is the number of the last frame, counted from 0: after 600 frames it writes 599. A
    // battle that never got a frame still has -1 here and writes 0.
    record_ << "end " << (battleFrame_ < 0 ? 0 : battleFrame_) << "\n";
    record_.close();
}

void BattleDriver::BattleStarted() {
    started_ = true;
    // PollInput increments before it uses the number, so starting at -1 makes the first battle
    // frame 0.
    battleFrame_ = -1;
    if (stress_) stress_->Begin();
    // A second call must not bind the handler again, or one death would count as two kills.
    if (!subscribed_) {
        subscribed_ = true;
        TheEventManager::OnZombieDie.Add(this, &BattleDriver::HandleZombieDie);
    }
}

void BattleDriver::HandleZombieDie(Zombie* /*_zombie*/) { ++killed_; }

std::string BattleDriver::SummaryLine(const std::string& result, int killed, int frames) {
    int wave = 0, total = 0;
    if (TheLevel* level = TheLevel::Instance) {
        // Without level data the total is 0, which also caps the wave number at 0.
        total = level->LEVEL_DATA ? level->LEVEL_DATA->iTotalWave : 0;
        // The sequence steps one past the last wave when it finds none left.
        wave = std::min(level->iCurrentWave + 1, total);
    }
    int levelNumber = 1;
    std::string difficulty = "easy";
    if (TheDataManager* dm = TheDataManager::Instance) {
        levelNumber = dm->thisPlayerData.iCurrentLevel + 1;
        difficulty = std::string(EnumName(dm->thisPlayerData.CURRENT_DIFFICUFT));
    }
    int current = 0, full = 0;
    if (Soldier* s = Soldier::Instance) {
        // The casts drop the fraction, so a defense of 0.6 is shown as 0.
        current = static_cast<int>(s->DEFENSE_MANAGER.fCurrentDefense);
        full = static_cast<int>(s->DEFENSE_MANAGER.fTotalDefense);
    }
    return "result=" + result + " level=" + std::to_string(levelNumber) + " difficulty=" + difficulty +
           " waves=" + std::to_string(wave) + "/" + std::to_string(total) + " killed=" + std::to_string(killed) +
           " defense=" + std::to_string(current) + "/" + std::to_string(full) + " frames=" + std::to_string(frames);
}

// Has to be called after a frame has run, as it only looks at the game's state. A win is preferred
// if both flags are set, and frame number 599 is reported as 600 frames.
void BattleDriver::CheckDecision() {
    if (!started_ || decided_) return;
    MainCode_Gameplay* gp = MainCode_Gameplay::Instance;
    if (!gp) return;
    const bool won = gp->bWon;
    const bool lost = gp->eGameStatus == MainCode_Gameplay::GAME_STATUS::gameover;
    if (!won && !lost) return;
    decided_ = true;
    summary_ = SummaryLine(won ? "victory" : "gameover", killed_, battleFrame_ + 1);
}

namespace {
// One finger's fields of a frame: the primary pointer's or the second finger's.
struct Finger {
    bool &held, &down, &up;
    Vec2& pos;
};
// The result holds references into the frame, so writing to it changes the frame itself.
Finger FingerOf(InputFrame& f, int finger) {
    if (finger == 1) return {f.secondHeld, f.secondDown, f.secondUp, f.secondPosition};
    return {f.pointerHeld, f.pointerDown, f.pointerUp, f.pointerPosition};
}
struct FingerSeen {
    bool held, down, up;
    Vec2 pos;
};
FingerSeen FingerOf(const InputFrame& f, int finger) {
    if (finger == 1) return {f.secondHeld, f.secondDown, f.secondUp, f.secondPosition};
    return {f.pointerHeld, f.pointerDown, f.pointerUp, f.pointerPosition};
}
}  // namespace

// Events hold changes only, so the held state and position of both fingers are carried from frame
// to frame in replayHeld_ and replayPos_.
void BattleDriver::Replay(InputFrame& frame) {
    // Whatever the device delivered is dropped, so that only recorded input reaches the game.
    frame = InputFrame{};
    const auto& events = replay_->events;
    // Relies on the events being sorted by frame. The <= also takes events of an earlier frame
    // that are still waiting, so none can block the queue.
    while (replayNext_ < events.size() && events[replayNext_].frame <= battleFrame_) {
        const ReplayFile::Event& e = events[replayNext_++];
        const int i = e.finger == 1 ? 1 : 0;
        Finger f = FingerOf(frame, i);
        switch (e.kind) {
            case ReplayFile::Event::Kind::down:
                f.down = true;
                replayHeld_[i] = true;
                replayPos_[i] = e.pos;
                break;
            case ReplayFile::Event::Kind::move: replayPos_[i] = e.pos; break;
            case ReplayFile::Event::Kind::up:
                f.up = true;
                replayHeld_[i] = false;
                replayPos_[i] = e.pos;
                break;
            case ReplayFile::Event::Kind::key:
                frame.keysDown[static_cast<size_t>(e.key)] = true;
                // A recording has no key releases, so a replayed key is held for the one frame of
                // its press.
                frame.keysHeld[static_cast<size_t>(e.key)] = true;
                break;
        }
    }
    // Written after the events, so the frame shows their outcome: with a down in frame 10 and an
    // up in frame 14, held is true in frames 10 to 13 and false in 14.
    for (int i = 0; i < 2; ++i) {
        Finger f = FingerOf(frame, i);
        f.held = replayHeld_[i];
        f.pos = replayPos_[i];
    }
}

void BattleDriver::Record(const InputFrame& frame) {
    if (!record_.is_open()) return;
    using Kind = ReplayFile::Event::Kind;
    const auto write = [&](Kind kind, Vec2 pos, Key key, int finger) {
        ReplayFile::Event e;
        e.frame = battleFrame_;
        e.kind = kind;
        e.pos = pos;
        e.key = key;
        e.finger = finger;
        record_ << ReplayFile::EventLine(e);
    };
    for (int i = 0; i < 2; ++i) {
        const FingerSeen f = FingerOf(frame, i);
        // A down line carries its position, so no move is written beside it. Down is tested before
        // up, which keeps a tap that begins and ends within one frame in the right order for the
        // replay.
        if (f.down) {
            write(Kind::down, f.pos, Key::Unknown, i);
            recordHeld_[i] = true;
        } else if (recordHeld_[i] && f.held && !(f.pos == recordPos_[i])) {
            write(Kind::move, f.pos, Key::Unknown, i);
        }
        if (f.up) {
            write(Kind::up, f.pos, Key::Unknown, i);
            recordHeld_[i] = false;
        }
        recordPos_[i] = f.pos;
    }
    for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k)
        if (frame.keysDown[k]) write(Kind::key, {}, static_cast<Key>(k), 0);
}

bool BattleDriver::PollInput(InputFrame& frame) {
    // The real backend is polled even when its input is about to be replaced, because its answer
    // decides whether the engine keeps going.
    const bool keepGoing = inner_->PollInput(frame);
    if (!started_) return keepGoing;
    ++battleFrame_;
    if (replay_) {
        Replay(frame);
        ActedOn(frame);  // the filters pass a replayed frame by
    } else if (stress_) {
        stress_->Step(frame, screenWidth(), screenHeight());
    } else if (bot_ && !decided_) {  // once the battle is decided the player takes the popups
        bot_->Step(frame, screenWidth(), screenHeight());
    }
    return keepGoing;
}

void BattleDriver::FilterInput(InputFrame& frame) {
    // A replayed frame went through ActedOn in PollInput already and would otherwise be recorded
    // twice.
    if (started_ && !replay_) ActedOn(frame);
}

void BattleDriver::ActedOn(InputFrame& frame) {
    // A pointer that stops being held without going up still went up, as far as the game and
    // the recording are concerned.
    if (heldBefore_ && !frame.pointerHeld && !frame.pointerUp) {
        // If the pointer was held in frame 20 and frame 21 has neither held nor up, frame 21 gets
        // the up at the position of frame 20. Without it the recording would have no up line and a
        // replay would keep the pointer held.
        frame.pointerUp = true;
        frame.pointerPosition = lastPointer_;
    }
    heldBefore_ = frame.pointerHeld;
    lastPointer_ = frame.pointerPosition;
    Record(frame);
}

}  // namespace lb
