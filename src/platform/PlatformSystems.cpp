#include "platform/PlatformSystems.h"

#include "platform/AudioFocus.h"
#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Physics2D.h"
#include "platform/SceneAssets.h"

namespace lb {

void PlatformSystems::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine& e = Engine::Get();
    e.AddSystem(&Physics2D::Get());
    e.AddSystem(&AudioFocus::Get());
    e.AddSystem(&MainThreadQueue::Get());
    SceneAssets::Get();  // joins by itself
}

}  // namespace lb
