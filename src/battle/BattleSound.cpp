#include "battle/BattleSound.h"

#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace lb {

namespace {
constexpr const char* kObjectName = "BattleSound";

AudioSource* Source() {
    GameObject* obj = GameObject::Find(kObjectName);
    if (!obj) {
        obj = GameObject::Create(kObjectName);
        obj->AddComponent<AudioSource>(AudioSource::Kind::Effects);
        GameObject::DontDestroyOnLoad(obj);
    }
    return obj->GetComponent<AudioSource>();
}
}  // namespace

void BattleSound::Play(SOUND _sound) {
    lastSound = _sound;
    ++played;
    const AudioClip* clip = Resources::Load<AudioClip>("Sounds/" + std::string(EnumName(_sound)));
    if (!clip) return;
    if (AudioSource* src = Source()) src->PlayOneShot(clip);
}

void BattleSound::ZombieGruzz() {
    Play(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_gruzz_1) + Random::RangeInt(0, 4)));
}

void BattleSound::ZombieExplosion() {
    Play(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zombie_die1) + Random::RangeInt(0, 2)));
}

void BattleSound::ZombieAttack() {
    Play(static_cast<SOUND>(static_cast<int>(SOUND::sfx_zom_attack_1) + Random::RangeInt(0, 4)));
}

}  // namespace lb
