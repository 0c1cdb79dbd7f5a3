/*
 * Builds the root objects for sound effects and music, each with its audio source added before the
 * manager that goes with it. A missing clip or track is only logged, so both builders still return
 * their object.
 */
#include "content/SoundManagers.h"

#include <string>

#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lb {

GameObject* BuildTheSoundManager() {
    GameObject* obj = GameObject::Create("TheSoundManager");
    obj->AddComponent<AudioSource>(AudioSource::Kind::Effects);
    auto* manager = obj->AddComponent<TheSoundManager>();
    manager->AutoUpdateSoundToList();
    for (const SOUND_CONFIG& entry : manager->LIST_SOUND)
        if (!entry.auAudioClip) Log::Debug("SOUND: missing clip Sounds/" + std::string(EnumName(entry.eSound)));
    return obj;
}

GameObject* BuildMusicManager() {
    GameObject* obj = GameObject::Create("MusicManager");
    auto* source = obj->AddComponent<AudioSource>(AudioSource::Kind::Music);
    source->loop = true;
    auto* manager = obj->AddComponent<MusicManager>();
    // A missing track is left out, not kept as a gap, so later ones move up: without
    // music_battle_1, music_battle_2 takes index 1.
    for (const char* track : kMusicTracks) {
        AudioClip* clip = Resources::Load<AudioClip>(std::string("Music/") + track);
        if (clip)
            manager->LIST_SOUND_TRACK.push_back(clip);
        else
            Log::Debug(std::string("MUSIC: missing track Music/") + track);
    }
    return obj;
}

}  // namespace lb
