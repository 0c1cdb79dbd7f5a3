/*
 * Ties one audio source to a stored on/off switch and to the advert events. The switch works on
 * the source's mute flag and the adverts on its volume, so neither overwrites the other.
 */
#include "framework/SwitchedAudioManager.h"

#include "core/TheEventManager.h"
#include "platform/AudioSource.h"
#include "platform/Settings.h"

namespace lb {

namespace {
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";
}  // namespace

void SwitchedAudioManager::OnEnable() {
    TheEventManager::OnAdsOpening.Add(this, &SwitchedAudioManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Add(this, &SwitchedAudioManager::HandleAdsClosed);
}

void SwitchedAudioManager::OnDisable() {
    TheEventManager::OnAdsOpening.Remove(this, &SwitchedAudioManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Remove(this, &SwitchedAudioManager::HandleAdsClosed);
}

// ---- the switch ----------------------------------------------------------------------------------

bool SwitchedAudioManager::Mute() const { return m_audioSource && m_audioSource->mute(); }

void SwitchedAudioManager::Mute(bool _mute) {
    if (m_audioSource) m_audioSource->SetMute(_mute);
    // Stores what the source reports, not _mute: without a source Mute() is false and "on" is
    // written.
    Settings::SetString(settingKey_, Mute() ? kOff : kOn);
    Settings::Flush();
}

bool SwitchedAudioManager::GetValueMuteFormData() const { return Settings::GetString(settingKey_) == kOff; }

// ---- adverts -------------------------------------------------------------------------------------

void SwitchedAudioManager::HandleAdsOpening() {
    // Leaves the mute flag alone, so Mute() still gives the player's choice during an advert and
    // nothing is written to the settings.
    if (m_audioSource) m_audioSource->SetVolume(0);
}

void SwitchedAudioManager::HandleAdsClosed() {
    if (m_audioSource) m_audioSource->SetVolume(1);
}

}  // namespace lb
