#pragma once
// The long-lived managers: created with the first scene, each on its own root object kept across
// scene loads. Every scene builder calls BootPersistentManagers() first (RegisterSceneBuilder does
// it), so whichever scene the game opens on, the managers exist once and only once.
#include <functional>
#include <memory>
#include <string>

namespace lb {

class Definitions;

// The definition data the managers are wired with. The app sets it after its content check;
// unset, the first boot loads <assets>/data itself (and logs the fault if that fails).
void SetGameDefinitions(std::shared_ptr<Definitions> defs);
std::shared_ptr<Definitions> GameDefinitions();

// Creates each manager whose object does not exist yet, in this order: TheDataManager,
// TheWeaponManager, TheUpgradeManager, TheUiManager (with the popup canvas), TheSoundManager,
// MusicManager, then the registered ones in registration order. Marks each persistent.
void BootPersistentManagers();

// A later long-lived manager (tutorial system, adverts, purchases, game services, sharing):
// `build` creates its root object named `objectName`; it runs only while no object of that name
// exists. Registered again under the same name, the builder is replaced.
void RegisterPersistentManager(const std::string& objectName, std::function<void()> build);

}  // namespace lb
