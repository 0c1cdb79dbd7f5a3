#pragma once
// The battle's heads-up display on a canvas of the main camera, laid out on the 1920 × 1080
// reference: wave counter, boss bar and wave progress at the top, the defense bar at the top
// left, and the left strip (world x < -6, where touches never aim): pause, the weapon or
// support panel, the "1/2" switch, reload and the magazine display. Wires every reference of
// the controller and of the support manager.
namespace lb {

class Camera;
class MainCode_Gameplay;
class TheSupportManager;

inline constexpr float kHudStripX = -880;      // centre of the left strip's slot column
inline constexpr float kHudStripX2 = -740;     // its second column (switch, reload)
inline constexpr float kHudPanelTop = 400;     // top of the weapon and support panels
inline constexpr int kHudWeaponSlots = 5;      // the most weapons a loadout takes

void BuildBattleHud(Camera* _camera, MainCode_Gameplay& _gameplay, TheSupportManager& _supports);

}  // namespace lb
