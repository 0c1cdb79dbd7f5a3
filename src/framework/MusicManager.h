#pragma once
// Plays one background track at a time, picked at random from its list, on the music source of
// its object. The source's mute flag is the music switch, stored as "on"/"off" under "Music";
// an open advert silences it (both from SwitchedAudioManager).
#include <vector>

#include "framework/SwitchedAudioManager.h"

namespace lb {

class AudioClip;

class MusicManager : public SwitchedAudioManager {
public:
    static inline MusicManager* Instance = nullptr;

    static constexpr const char* kSettingKey = "Music";

    MusicManager() : SwitchedAudioManager(kSettingKey) {}

    // ---- set in the scene ----------------------------------------------------------------------
    std::vector<AudioClip*> LIST_SOUND_TRACK;  // the background tracks

    // Starts a random track unless one plays.
    void Play();
    // Starts a random track even if one plays.
    void PlayHard();
    void Stop();

protected:
    // When created: the first one becomes Instance, survives scene loads and takes the audio
    // source of its object; a later one destroys its own object.
    void Awake() override;
    // Before the first frame: applies the stored switch (writing it back), then Play().
    void Start() override;
    void OnDestroy() override;

private:
    bool kept_ = false;  // this is the instance, not a duplicate on its way out
};

}  // namespace lb
