#pragma once
// Registry of the star-priced upgrade definitions; battle code asks it whether an upgrade is
// active. The first instance is published; a later one takes over once the earlier one is gone.
#include <memory>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "progress/UpgradeData.h"

namespace lb {

class TheUpgradeManager : public Component {
public:
    static inline TheUpgradeManager* Instance = nullptr;

    std::vector<std::shared_ptr<UpgradeData>> LIST_UPGRADE_IN_GAME;

    // The first definition whose DATA has this key; nullptr when there is none.
    UpgradeData* GetUpgrade(KIND_OF_UPGRADE _upgrade) const;
    // Stars taken by the active upgrades.
    int GetTotalStarEquied() const;
    // Whether the upgrade has a definition and is active (false while there is no registry).
    static bool IsActive(KIND_OF_UPGRADE _upgrade);
    // Binds every definition to the player record of TheDataManager, in list order.
    void Init();

protected:
    // When created: publishes itself unless an instance is already published; survives scene loads.
    void Awake() override;
    // When its object goes: hands Instance to the oldest other live instance, if any.
    void OnDestroy() override;

private:
    static inline std::vector<TheUpgradeManager*> live_;  // creation order
};

}  // namespace lb
