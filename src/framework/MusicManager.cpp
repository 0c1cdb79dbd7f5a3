#include "framework/MusicManager.h"

#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace lb {

namespace {
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";
}  // namespace

void MusicManager::Awake() {
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    kept_ = true;
    GameObject::DontDestroyOnLoad(gameObject);
    m_audioSource = gameObject->GetComponent<AudioSource>();
}

void MusicManager::Start() {
    // A duplicate may still reach its first frame before its object goes.
    if (!kept_) return;
    Mute(GetValueMuteFormData());
    Play();
}

void MusicManager::OnEnable() {
    TheEventManager::OnAdsOpening.Add(this, &MusicManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Add(this, &MusicManager::HandleAdsClosed);
}

void MusicManager::OnDisable() {
    TheEventManager::OnAdsOpening.Remove(this, &MusicManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Remove(this, &MusicManager::HandleAdsClosed);
}

void MusicManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MusicManager::Play() {
    if (!m_audioSource || m_audioSource->isPlaying()) return;
    PlayHard();
}

void MusicManager::PlayHard() {
    if (!m_audioSource) return;
    if (LIST_SOUND_TRACK.empty()) {
        Log::Debug("MUSIC: no track to play");
        return;
    }
    const int i = Random::RangeInt(0, static_cast<int>(LIST_SOUND_TRACK.size()) - 1);
    m_audioSource->Stop();
    m_audioSource->clip = LIST_SOUND_TRACK[static_cast<size_t>(i)];
    // A track whose file is missing leaves the source silent rather than replaying the last one.
    if (m_audioSource->clip) m_audioSource->Play();
}

void MusicManager::Stop() {
    if (m_audioSource) m_audioSource->Stop();
}

bool MusicManager::Mute() const { return m_audioSource && m_audioSource->mute(); }

void MusicManager::Mute(bool _mute) {
    if (m_audioSource) m_audioSource->SetMute(_mute);
    Settings::SetString(kSettingKey, Mute() ? kOff : kOn);
    Settings::Flush();
}

bool MusicManager::GetValueMuteFormData() const { return Settings::GetString(kSettingKey) == kOff; }

void MusicManager::HandleAdsOpening() {
    if (m_audioSource) m_audioSource->SetVolume(0);
}

void MusicManager::HandleAdsClosed() {
    if (m_audioSource) m_audioSource->SetVolume(1);
}

}  // namespace lb
