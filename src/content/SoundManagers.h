#pragma once
// The sound and music manager objects, wired with the baked clips: every SOUND from
// "Sounds/<member>" and the four tracks from "Music/<name>".
#include <array>

namespace lb {

class GameObject;

// The background tracks, in list order.
inline constexpr std::array<const char*, 4> kMusicTracks = {"music_title", "music_battle_1", "music_battle_2",
                                                            "music_battle_3"};

// A root object "TheSoundManager" with an effects source and the manager.
GameObject* BuildTheSoundManager();
// A root object "MusicManager" with a looping music source and the manager.
GameObject* BuildMusicManager();

}  // namespace lb
