/*
 * Turns a SOUND value into a one-shot on the effects source of the kept instance. The gun, zombie
 * and delayed variants only choose a value or a moment and end in PlaySound(SOUND), which holds
 * the checks for a missing instance, source or clip. LIST_SOUND is indexed by value, so its order
 * matters.
 */
#include "framework/TheSoundManager.h"

#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SingleInstance.h"

namespace lb {

void TheSoundManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
    m_audioSource = gameObject->GetComponent<AudioSource>();
    // Must follow the lookup of the source, because Mute sets the flag on it and stores what it
    // reads back.
    Mute(GetValueMuteFormData());
}

void TheSoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- playing -------------------------------------------------------------------------------------

void TheSoundManager::PlaySound(SOUND _sound) {
    // Plays through Instance rather than this, so a call on a duplicate still reaches the kept
    // source.
    TheSoundManager* self = Instance;
    if (!self || !self->m_audioSource) return;
    // The value picks the entry by position and eSound is not consulted; a list out of order would
    // play the wrong clip.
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
    // Instance and the clip are looked up after the wait, not when the delay was asked for.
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
    // Both bounds can be drawn: 0, 1 or 2 is added to sfx_zombie_die1, so the three death sounds
    // must stay consecutive in SOUND.
    _indexOfZombie = Random::RangeInt(0, 2);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_die1) + _indexOfZombie));
}

void TheSoundManager::ZombieGruzz() {
    // A pick of 4 gives the fifth growl counted from sfx_zombie_gruzz_1; these five must be
    // consecutive too.
    _indexOfZombie = Random::RangeInt(0, 4);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_gruzz_1) + _indexOfZombie));
}

void TheSoundManager::ZombieAttack() {
    _indexOfZombie = Random::RangeInt(0, 4);
    PlaySound(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zom_attack_1) + _indexOfZombie));
}

bool TheSoundManager::CheckPlayingSound(SOUND _sound) const {
    // PlaySound does not set the source's clip, so effects started there are not seen here.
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
        // Added even when no clip was loaded, because leaving an entry out would shift each later
        // sound by one position.
        LIST_SOUND.push_back(config);
    }
}

}  // namespace lb
