#pragma once
// The whole scripted set for a headless run of the game (bots, smoke runs): both advert
// networks always filling (B ready from the start), a store, a game service and a share sheet
// that answer yes. Tests build their own scripted services instead.
#include <memory>

namespace lb {

class ScriptedAdNetwork;
class ScriptedStore;
class ScriptedGameService;
class ScriptedShareSheet;

class ScriptedServices {
public:
    // Creates the set and installs it in PlatformServices, replacing what was there.
    static void Install();
    // Takes it out and deletes it.
    static void Remove();
};

}  // namespace lb
