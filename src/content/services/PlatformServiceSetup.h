#pragma once
// Which platform services the game runs with, installed in PlatformServices for the run:
//   desktop   the house advert networks A and B, the sandbox store, the local game service
//             and the desktop share sheet, with their overlays (the default of a windowed run)
//   scripted  the headless scripted versions (headless runs, bots, tests)
//   none      no services: the managers skip what they would have done
// The settings key "Services" picks one ("desktop", "scripted", "none"); a headless run never
// gets the desktop ones, whose overlays need a window.
#include <string>

namespace lb {

enum class ServiceChoice { Desktop, Scripted, None };

inline constexpr const char* kServicesSettingKey = "Services";
inline constexpr const char* kSandboxPendingFile = "sandbox_store.json";

ServiceChoice ChosenServices(bool headless);
// Creates and installs the desktop services (replacing any installed before). Call after the
// data folder, the settings and the definitions are set up. The scripted ones come from the
// headless backend (ScriptedServices), which the content layer does not link.
void InstallDesktopServices();
// Empties PlatformServices and deletes the desktop services (after the objects are gone).
void RemovePlatformServices();
const char* ToString(ServiceChoice choice);

}  // namespace lb
