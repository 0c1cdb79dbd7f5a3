#pragma once
// The weapons tab: a scrolling list of weapon rows and the detail panel of the row shown, with
// upgrade, ammunition and unlock buttons and the damage, next-level, rate-of-fire and range bars.
#include <vector>

#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class ScrollView;
class Template;
class Text;
class TrackWeapon;
class Transform;

class MainPanelWeapon : public Component {
public:
    static constexpr float kDamageScale = 420;    // damage that fills the damage bars
    static constexpr float kFireRateScale = 80;   // shots per second that fill the rate bar
    static constexpr float kRangeScale = 2.0f;    // range of a shot (world units) that fills the range bar

    // ---- set in the scene ----------------------------------------------------------------------
    ScrollView* m_ScrollRect = nullptr;
    const Template* objPrefab = nullptr;  // one weapon row
    Transform* GROUP_CONTAIN = nullptr;
    Button* buUpgrade = nullptr;
    Button* buBuyAmmo = nullptr;
    Button* buUnlockNow = nullptr;
    Text* txtUnlocked = nullptr;
    Text* txtWeaponName = nullptr;
    Text* txtAmmo = nullptr;
    Text* txtPriceToUpgrade = nullptr;
    Text* txtPriceToBuyAmmo = nullptr;
    Text* txtPriceToUnlock = nullptr;
    Image* imaWeaponIcon = nullptr;
    Image* imaBarOfDamage = nullptr;
    Image* imaBarOfDamage_NextLevel = nullptr;
    Image* imaBarOfFireRate = nullptr;
    Image* imaBarOfRange = nullptr;   // how far from where a shot lands it still hurts
    Image* imaLevelOfWeapon = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    std::vector<TrackWeapon*> LIST_TRACK;  // registry order
    TrackWeapon* CURRENT_TRACK = nullptr;

    // One row per weapon of the registry, the first shown, the list at its top.
    void Init();
    void ShowTrack(TrackWeapon* _trackweapon);
    void StateOfButtons(TrackWeapon* _track);
    void Upgrade();   // gated
    void BuyAmmo();   // gated
    void UnlockNow();  // the current row's
    // Switches vertical scrolling of the list (offered to authored actions).
    void UnlockScrollRect(bool _active);
};

}  // namespace lb
