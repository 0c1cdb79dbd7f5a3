/*
 * Owns one set of scripted services in a function-local static and registers raw pointers to them
 * with PlatformServices. The objects must therefore live as long as they are registered, which
 * their destructors ensure by unregistering themselves. Install always starts from an empty set,
 * so calling it again discards earlier state.
 */
#include "platform/headless/ScriptedServices.h"

#include "platform/PlatformServices.h"
#include "platform/headless/ScriptedAdNetwork.h"
#include "platform/headless/ScriptedGameService.h"
#include "platform/headless/ScriptedShareSheet.h"
#include "platform/headless/ScriptedStore.h"

namespace lb {

namespace {
struct Set {
    std::unique_ptr<ScriptedAdNetwork> a, b;
    std::unique_ptr<ScriptedStore> store;
    std::unique_ptr<ScriptedGameService> game;
    std::unique_ptr<ScriptedShareSheet> share;
};
Set& Current() {
    static Set set;
    return set;
}
}  // namespace

void ScriptedServices::Install() {
    Remove();
    Set& s = Current();
    s.a = std::make_unique<ScriptedAdNetwork>();
    // Without this, an advert would be spent after one show until the game loads another.
    s.a->autoReload = true;
    s.b = std::make_unique<ScriptedAdNetwork>();
    s.b->autoReload = true;
    // B can show at once, whereas A has nothing ready until it is initialized and a load is
    // delivered.
    s.b->SetReady(AdFormat::Interstitial, true);
    s.b->SetReady(AdFormat::RewardedVideo, true);
    s.store = std::make_unique<ScriptedStore>();
    s.game = std::make_unique<ScriptedGameService>();
    s.share = std::make_unique<ScriptedShareSheet>();
    PlatformServices::SetAdNetwork(AdNetworkSlot::A, s.a.get());
    PlatformServices::SetAdNetwork(AdNetworkSlot::B, s.b.get());
    PlatformServices::SetStore(s.store.get());
    PlatformServices::SetGameService(s.game.get());
    PlatformServices::SetShareSheet(s.share.get());
}

void ScriptedServices::Remove() {
    Set& s = Current();
    // Each one leaves PlatformServices as it goes.
    s = Set{};
}

}  // namespace lb
