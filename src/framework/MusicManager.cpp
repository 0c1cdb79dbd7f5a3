#include "framework/MusicManager.h"

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"

namespace lb {

void MusicManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
    m_audioSource = gameObject->GetComponent<AudioSource>();
}

void MusicManager::Start() {
    // A duplicate may still reach its first frame before its object goes.
    if (!kept_) return;
    Mute(GetValueMuteFormData());
    Play();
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

}  // namespace lb
