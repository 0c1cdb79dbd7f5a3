#pragma once
// Plays the game's sound effects, one-shot and overlapping, on its own effects source. Every
// screen and battle component asks for a sound by its SOUND value. The source's mute flag is
// the sound switch, stored as "on"/"off" under "Sound"; an open advert silences it (both from
// SwitchedAudioManager).
#include <vector>

#include "core/TheEnumManager.h"
#include "framework/SwitchedAudioManager.h"

namespace lb {

class AudioClip;

// One entry of the sound list: the clip played for eSound.
struct SOUND_CONFIG {
    SOUND eSound = SOUND::ui_click_next;
    AudioClip* auAudioClip = nullptr;  // none when the resource is missing
};

class TheSoundManager : public SwitchedAudioManager {
public:
    static inline TheSoundManager* Instance = nullptr;

    static constexpr const char* kSettingKey = "Sound";
    static constexpr const char* kResourceFolder = "Sounds/";

    TheSoundManager() : SwitchedAudioManager(kSettingKey) {}

    // ---- set in the scene ----------------------------------------------------------------------
    std::vector<SOUND_CONFIG> LIST_SOUND;  // entry v is played for value v

    // ---- state ---------------------------------------------------------------------------------
    int _indexOfZombie = 0;  // last random pick of the zombie sounds

    // ---- playing -------------------------------------------------------------------------------
    void PlaySound(SOUND _sound);
    // Plays it after `_timeDelay` seconds of real time.
    void PlaySound(SOUND _sound, float _timeDelay);
    // The shot sound of a weapon; nothing for a weapon without one.
    void PlayGunSound(WEAPON _weapon);
    void ZombieExplosion();  // one of the three death sounds at random
    void ZombieGruzz();      // one of the five growls
    void ZombieAttack();     // one of the five attack sounds
    // Whether the source's current clip is this sound (one-shots are not a current clip).
    bool CheckPlayingSound(SOUND _sound) const;
    // Rebuilds LIST_SOUND from "Sounds/" + member name for every SOUND, in value order.
    void AutoUpdateSoundToList();

protected:
    // When created: the first one becomes Instance, survives scene loads, takes the audio
    // source of its object and applies the stored switch (writing it back); a later one
    // destroys its own object.
    void Awake() override;
    void OnDestroy() override;

private:
    Routine iePlaySound(SOUND _sound, float _timeDelay);

    bool kept_ = false;  // this is the instance, not a duplicate on its way out
};

}  // namespace lb
