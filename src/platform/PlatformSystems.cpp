/*
 * Hands the engine its platform systems on the first call and does nothing on later ones.
 */
#include "platform/PlatformSystems.h"

#include "platform/AudioFocus.h"
#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Physics2D.h"
#include "platform/SceneAssets.h"
#include "platform/UiFocus.h"

namespace lb {

void PlatformSystems::Install() {
    static bool installed = false;
    if (installed) return;
    // Set before anything is added, so a call that comes back here during registration returns at
    // once.
    installed = true;
    Engine& e = Engine::Get();
    e.AddSystem(&Physics2D::Get());
    e.AddSystem(&AudioFocus::Get());
    e.AddSystem(&MainThreadQueue::Get());
    SceneAssets::Get();  // joins by itself
    UiFocus::Get();  // joins the engine by itself
}

}  // namespace lb
