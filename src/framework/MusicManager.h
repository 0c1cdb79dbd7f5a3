#pragma once
// Plays one background track at a time, picked at random from its list, on the music source of
// its object. The source's mute flag is the music switch, stored as "on"/"off" under "Music";
// an open advert silences it.
#include <vector>

#include "platform/Component.h"

namespace lb {

class AudioClip;
class AudioSource;

class MusicManager : public Component {
public:
    static inline MusicManager* Instance = nullptr;

    static constexpr const char* kSettingKey = "Music";

    // ---- set in the scene ----------------------------------------------------------------------
    std::vector<AudioClip*> LIST_SOUND_TRACK;  // the background tracks

    // ---- state ---------------------------------------------------------------------------------
    AudioSource* m_audioSource = nullptr;  // the music source of this object

    // Starts a random track unless one plays.
    void Play();
    // Starts a random track even if one plays.
    void PlayHard();
    void Stop();

    // ---- the switch ----------------------------------------------------------------------------
    bool Mute() const;
    // Sets the source's flag and stores "off" or "on" under "Music" (flushed at once).
    void Mute(bool _mute);
    // True when "Music" holds exactly "off".
    bool GetValueMuteFormData() const;

    // ---- adverts -------------------------------------------------------------------------------
    void HandleAdsOpening();  // volume 0
    void HandleAdsClosed();   // volume 1

protected:
    // When created: the first one becomes Instance, survives scene loads and takes the audio
    // source of its object; a later one destroys its own object.
    void Awake() override;
    // Before the first frame: applies the stored switch (writing it back), then Play().
    void Start() override;
    // Subscribes to the advert events while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool kept_ = false;  // this is the instance, not a duplicate on its way out
};

}  // namespace lb
