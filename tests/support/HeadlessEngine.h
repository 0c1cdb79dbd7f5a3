#pragma once
// A clean engine over a headless backend, for the fixtures and benchmarks that build a battle by
// hand: no objects, events or resources left from before, normal time, and the baked assets
// (LB_ASSET_DIR, else `fallbackAssets`) with the render loaders in place.
#include <cstdlib>

#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace lb::test {

inline void OpenHeadlessEngine(HeadlessBackend& backend, const char* fallbackAssets) {
    Engine::Get().Reset();
    Engine::Get().SetBackend(&backend);
    Time::SetTimeScale(1);
    TheEventManager::ClearAll();
    Resources::ClearAll();
    const char* assets = std::getenv("LB_ASSET_DIR");
    Resources::SetAssetRoot(assets ? assets : fallbackAssets);
    InstallRenderLoaders();
}

}  // namespace lb::test
