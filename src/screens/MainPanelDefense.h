#pragma once
// The defenses tab: one row per defense piece and the detail panel of the row shown, with the
// defense and next-level bars, the upgrade and unlock buttons and the repair button.
#include <vector>

#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class Template;
class Text;
class TrackDefense;
class Transform;

class MainPanelDefense : public Component {
public:
    static constexpr float kDefenseScale = 400;  // defense value that fills the bars

    // ---- set in the scene ----------------------------------------------------------------------
    const Template* objPrefab = nullptr;  // one defense row
    Transform* GROUP_CONTAIN = nullptr;
    Button* buUpgrade = nullptr;
    Button* buFix = nullptr;
    Button* buUnlockNow = nullptr;
    Text* txtWeaponName = nullptr;
    Text* txtPriceToUpgrade = nullptr;
    Text* txtPriteToUnlock = nullptr;
    Text* txtUnlockState = nullptr;
    Image* imaWeaponIcon = nullptr;
    Image* imaBarOfDefense = nullptr;
    Image* imaBarOfDefenseNextLevel = nullptr;
    Image* imaLevelOfDefense = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    std::vector<TrackDefense*> LIST_TRACK;  // registry order
    TrackDefense* CURRENT_TRACK = nullptr;

    void Init();
    void ShowTrack(TrackDefense* _track);
    void StateOfButtons(TrackDefense* _track);
    void Upgrade();    // gated
    void UnlockNow();  // gated; the current row's
    // The repair button: only the tutorial gate.
    void Fix();
};

}  // namespace lb
