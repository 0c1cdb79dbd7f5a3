/*
 * Picks the kind of services for the run and builds, installs and removes the desktop set. The
 * objects are owned by one static Installed record, while PlatformServices holds plain pointers to
 * them, so the two have to change in step. InstallDesktop fills the record and hooks each service
 * to the function that shows its overlay; InstallDesktopServices then publishes the pointers.
 * RemovePlatformServices undoes this in the opposite order.
 */
#include "content/services/PlatformServiceSetup.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/Boot.h"
#include "content/services/HouseAdOverlay.h"
#include "content/services/ServiceDialogs.h"
#include "content/services/ServiceManagers.h"
#include "content/services/ShareNotice.h"
#include "platform/DesktopShareSheet.h"
#include "platform/Files.h"
#include "platform/HouseAdNetwork.h"
#include "platform/LocalGameService.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/SandboxStore.h"
#include "platform/Settings.h"
#include "progress/Definitions.h"

namespace lb {

namespace {

// The desktop services of this run; PlatformServices only points at them.
struct Installed {
    std::unique_ptr<AdNetwork> adA, adB;
    std::unique_ptr<StoreService> store;
    std::unique_ptr<GameService> game;
    std::unique_ptr<ShareSheet> share;
};

// The record is created on first use and then shared by installing and removing, so there is one
// set of desktop services at a time.
Installed& Current() {
    static Installed installed;
    return installed;
}

std::string DataFile(const char* name) {
    return (std::filesystem::path(Files::persistentDataPath()) / name).string();
}

// Every gem pack as the sandbox sells it.
std::vector<SandboxProduct> Catalogue() {
    std::vector<SandboxProduct> out;
    const std::shared_ptr<Definitions> defs = GameDefinitions();
    // Without definitions the catalogue is empty, and the store built from it has no packs to
    // sell. This is why the definitions must be set up before the services.
    if (!defs) return out;
    for (const auto& pack : defs->LIST_IAP_CONFIG_FILE) {
        if (!pack) continue;
        char price[32];
        // Two decimals are always written: a price of 5 becomes "$5.00".
        std::snprintf(price, sizeof price, "$%.2f", static_cast<double>(pack->fPriceDollar));
        char detail[64];
        // The bonus is only mentioned, not added to the amount: 500 gems with a sale of 20 reads
        // "+500 gems  (+20% bonus)".
        if (pack->iPrecentSale > 0)
            std::snprintf(detail, sizeof detail, "+%d gems  (+%d%% bonus)", pack->iValueToAdd, pack->iPrecentSale);
        else
            std::snprintf(detail, sizeof detail, "+%d gems", pack->iValueToAdd);
        // The icon is found by the enum's name, so renaming a kind of pack also means renaming its
        // sprite.
        std::string icon = "icons/";
        icon += EnumName(pack->eKindOfIap);
        out.push_back({pack->strIdOfStore, pack->strProductName, price, icon, detail});
    }
    return out;
}

void InstallDesktop(Installed& s) {
    for (const char* name : {"A", "B"}) {
        HouseAdConfig config;
        // This is set before FromSettings because the config is handed to it along with the key,
        // "HouseAds.A" or "HouseAds.B".
        config.loadsByItself = name[0] == 'B';  // B prepares its placements by itself
        std::string key = "HouseAds.";
        key += name;
        config = HouseAdConfig::FromSettings(key, config);
        auto net = std::make_unique<HouseAdNetwork>(name, config);
        net->SetPresenter(HouseAdOverlay::Present);
        net->SetBannerPresenter(HouseAdOverlay::PresentBanner);
        (name[0] == 'A' ? s.adA : s.adB) = std::move(net);
    }
    auto store = std::make_unique<SandboxStore>(Catalogue(), SandboxStoreConfig::FromSettings("SandboxStore"),
                                                DataFile(kSandboxPendingFile));
    store->SetDialog(ShowStoreDialog);
    s.store = std::move(store);
    auto game = std::make_unique<LocalGameService>(DataFile(LocalGameService::kFileName), kLeaderboardAndroid);
    game->SetPresenter(ShowLeaderboardPopup);
    s.game = std::move(game);
    auto share = std::make_unique<DesktopShareSheet>();
    share->SetNotice(ShowShareNotice);
    s.share = std::move(share);
}

}  // namespace

const char* ToString(ServiceChoice choice) {
    switch (choice) {
        case ServiceChoice::Desktop: return "desktop";
        case ServiceChoice::Scripted: return "scripted";
        case ServiceChoice::None: return "none";
    }
    return "none";
}

// The order of the tests matters. "none" wins even in a headless run, and a headless run with
// "desktop" still gets the scripted services. An empty setting means desktop without a log line;
// an unknown word means desktop with one.
ServiceChoice ChosenServices(bool headless) {
    const std::string value = Settings::GetString(kServicesSettingKey);
    if (value == "none") return ServiceChoice::None;
    if (value == "scripted" || headless) return ServiceChoice::Scripted;
    if (!value.empty() && value != "desktop")
        Log::Debug("SERVICES: unknown choice '" + value + "', using the desktop services");
    return ServiceChoice::Desktop;
}

void InstallDesktopServices() {
    // The old set goes first, pointers included; otherwise filling the record would delete
    // services that PlatformServices still points at.
    RemovePlatformServices();
    Installed& s = Current();
    InstallDesktop(s);
    PlatformServices::SetAdNetwork(AdNetworkSlot::A, s.adA.get());
    PlatformServices::SetAdNetwork(AdNetworkSlot::B, s.adB.get());
    PlatformServices::SetStore(s.store.get());
    PlatformServices::SetGameService(s.game.get());
    PlatformServices::SetShareSheet(s.share.get());
    Log::Debug("SERVICES: desktop");
}

void RemovePlatformServices() {
    // The pointers are cleared before the record is emptied, so nobody can fetch a service that is
    // already deleted.
    PlatformServices::Clear();
    Current() = Installed{};
}

}  // namespace lb
