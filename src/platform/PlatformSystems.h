#pragma once
// Registers the engine systems of the platform layer (trigger physics, audio focus, the main-thread
// callback queue) with the engine, once. Called by the first collider, audio source or queued
// callback; the app may call it at start-up.
//
// All of them are registered together so that a first use from inside one system's frame step
// never adds a system while the engine walks its list.
namespace lb {

class PlatformSystems {
public:
    static void Install();
};

}  // namespace lb
