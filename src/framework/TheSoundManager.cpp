#include "framework/TheSoundManager.h"

#include <string>

#include "core/TheEventManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace lb {

namespace {
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";
}  // namespace

void TheSoundManager::Awake() {
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject);
        return;
    }
    Instance = this;
    kept_ = true;
    GameObject::DontDestroyOnLoad(gameObject);
    m_audioSource = gameObject->GetComponent<AudioSource>();
    Mute(GetValueMuteFormData());
}

void TheSoundManager::OnEnable() {
    TheEventManager::OnAdsOpening.Add(this, &TheSoundManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Add(this, &TheSoundManager::HandleAdsClosed);
}

void TheSoundManager::OnDisable() {
    TheEventManager::OnAdsOpening.Remove(this, &TheSoundManager::HandleAdsOpening);
    TheEventManager::OnAdsClosed.Remove(this, &TheSoundManager::HandleAdsClosed);
}

void TheSoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- playing -------------------------------------------------------------------------------------

void TheSoundManager::PlaySound(SOUND _sound) {
    TheSoundManager* self = Instance;
    if (!self || !self->m_audioSource) return;
    const size_t index = EnumIndex(_sound);
    // A short list or a missing clip is a fault of the content: say so, stay quiet.
    if (!EnumIsValid(_sound) || index >= self->LIST_SOUND.size() || !self->LIST_SOUND[index].auAudioClip) {
        Log::Debug("SOUND: no clip for " + std::string(EnumName(_sound)) + " (" +
                   std::to_string(static_cast<int>(_sound)) + ")");
        return;
    }
    self->m_audioSource->PlayOneShot(self->LIST_SOUND[index].auAudioClip);
}

void TheSoundManager::PlaySound(SOUND _sound, float _timeDelay) { StartRoutine(iePlaySound(_sound, _timeDelay)); }

Routine TheSoundManager::iePlaySound(SOUND _sound, float _timeDelay) {
    co_await WaitRealSeconds(_timeDelay);
    PlaySound(_sound);
}

void TheSoundManager::PlayGunSound(WEAPON _weapon) {
    switch (_weapon) {
        case WEAPON::colt_python: PlaySound(SOUND::sfx_gun_glock); break;
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel: PlaySound(SOUND::sfx_gun_shotgun); break;
        case WEAPON::fn_p90: PlaySound(SOUND::sfx_gun_ar15); break;
        case WEAPON::ak47: PlaySound(SOUND::sfx_gun_ak); break;
        case WEAPON::m16: PlaySound(SOUND::sfx_gun_m16); break;
        case WEAPON::m134: PlaySound(SOUND::sfx_gun_gunmachine); break;
        case WEAPON::firegun: PlaySound(SOUND::sfx_gun_firegun); break;
        case WEAPON::bazoka: PlaySound(SOUND::sfx_gun_bazoka); break;
        case WEAPON::stun_gun: PlaySound(SOUND::sfx_gun_electric); break;
        default: break;
    }
}

void TheSoundManager::ZombieExplosion() {
    _indexOfZombie = Random::RangeInt(0, 2);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_die1) + _indexOfZombie));
}

void TheSoundManager::ZombieGruzz() {
    _indexOfZombie = Random::RangeInt(0, 4);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_gruzz_1) + _indexOfZombie));
}

void TheSoundManager::ZombieAttack() {
    _indexOfZombie = Random::RangeInt(0, 4);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zom_attack_1) + _indexOfZombie));
}

bool TheSoundManager::CheckPlayingSound(SOUND _sound) const {
    if (!m_audioSource || !m_audioSource->clip) return false;
    return m_audioSource->clip->name() == EnumName(_sound);
}

void TheSoundManager::AutoUpdateSoundToList() {
    LIST_SOUND.clear();
    LIST_SOUND.reserve(EnumCount<SOUND>());
    for (const SOUND s : EnumValues<SOUND>()) {
        SOUND_CONFIG config;
        config.eSound = s;
        config.auAudioClip = Resources::Load<AudioClip>(kResourceFolder + std::string(EnumName(s)));
        LIST_SOUND.push_back(config);
    }
}

// ---- the switch ----------------------------------------------------------------------------------

bool TheSoundManager::Mute() const { return m_audioSource && m_audioSource->mute(); }

void TheSoundManager::Mute(bool _mute) {
    if (m_audioSource) m_audioSource->SetMute(_mute);
    Settings::SetString(kSettingKey, Mute() ? kOff : kOn);
    Settings::Flush();
}

bool TheSoundManager::GetValueMuteFormData() const { return Settings::GetString(kSettingKey) == kOff; }

// ---- adverts -------------------------------------------------------------------------------------

void TheSoundManager::HandleAdsOpening() {
    if (m_audioSource) m_audioSource->SetVolume(0);
}

void TheSoundManager::HandleAdsClosed() {
    if (m_audioSource) m_audioSource->SetVolume(1);
}

}  // namespace lb
