#pragma once
// What the sound and the music manager share: one audio source whose mute flag is a switch the
// player sets, stored as "on"/"off" under the manager's settings key, and silenced (volume 0)
// while an advert covers the screen.
#include "platform/Component.h"

namespace lb {

class AudioSource;

class SwitchedAudioManager : public Component {
public:
    // ---- state ---------------------------------------------------------------------------------
    AudioSource* m_audioSource = nullptr;  // the source of this object, taken when kept

    // ---- the switch ----------------------------------------------------------------------------
    bool Mute() const;
    // Sets the source's flag and stores "off" or "on" under the key (flushed at once).
    void Mute(bool _mute);
    // True when the key holds exactly "off".
    bool GetValueMuteFormData() const;

    // ---- adverts -------------------------------------------------------------------------------
    void HandleAdsOpening();  // volume 0
    void HandleAdsClosed();   // volume 1

protected:
    explicit SwitchedAudioManager(const char* settingKey) : settingKey_(settingKey) {}
    // Subscribes to the advert events while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    const char* settingKey_;  // where the switch is stored
};

}  // namespace lb
