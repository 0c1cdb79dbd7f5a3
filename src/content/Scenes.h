#pragma once
// The scene registry: each SCENE member's name maps to the builder that sets that scene up.
// Loading a scene (TheUiManager::LoadScene, or the engine directly) deactivates every
// non-persistent object (their OnDisable runs), destroys them, then runs the builder; the
// persistent managers stay.
#include <functional>

#include "core/TheEnumManager.h"

namespace lb {

// Registers every scene builder and popup builder the game has, and the object templates the
// framework needs ("BlackCamera"). Call once at start-up, after the resources are set up.
void RegisterScenes();

// Registers `build` under the scene's member name. The registered builder first makes sure the
// persistent managers exist, tells the UI manager which scene it is in, then runs `build`.
void RegisterSceneBuilder(SCENE _scene, std::function<void()> build);

}  // namespace lb
