#pragma once
// A clean engine over a headless backend, for the fixtures and benchmarks that build a battle by
// hand: no objects, events or resources left from before, normal time, and the baked assets
// (BakedAssetDir) with the render loaders in place.
#include "core/TheEventManager.h"
#include "platform/Engine.h"
#include "platform/RenderLoaders.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/TestAssets.h"

namespace lb::test {

inline void OpenHeadlessEngine(HeadlessBackend& backend) {
    Engine::Get().Reset();
    Engine::Get().SetBackend(&backend);
    Time::SetTimeScale(1);
    TheEventManager::ClearAll();
    Resources::ClearAll();
    Resources::SetAssetRoot(BakedAssetDir());
    InstallRenderLoaders();
}

}  // namespace lb::test
