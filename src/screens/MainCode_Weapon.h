#pragma once
// The armory screen (scene Weapon): three tabs (weapons, defenses, explosives), the equipped
// weapon and defense slots, back to the level selection and start of the battle.
#include <vector>

#include "platform/Component.h"
#include "screens/PanelManager.h"

namespace lb {

class Button;
class GunData;
class MainEquipedDefense;
class MainEquipedWeapon;
class MainPanelDefense;
class MainPanelSupport;
class MainPanelWeapon;
class Sprite;

class MainCode_Weapon : public Component {
public:
    enum class PANEL { weapon = 0, defense = 1, exploisives = 2 };

    static inline MainCode_Weapon* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    std::vector<PanelManager> LIST_PANEL_MANAGER;  // in PANEL order
    MainPanelWeapon* m_MainPanelWeapon = nullptr;
    MainPanelDefense* m_MainPanelDefense = nullptr;
    MainPanelSupport* m_MainPanelSupport = nullptr;
    MainEquipedWeapon* m_mainEquitpedWeapon = nullptr;
    MainEquipedDefense* m_mainEquitpedDefense = nullptr;
    Button* buBack = nullptr;
    Button* buStart = nullptr;
    // Level badge per ITEM_LEVEL (7 entries), used by the weapon and defense panels.
    std::vector<const Sprite*> LIST_STAR_SPRITE_FOR_WEAPON_LEVEL;

    // The badge of a level; none when the list is short.
    const Sprite* LevelBadge(int _level) const;

    // Wires the tabs and selects the weapons tab.
    void Init_PanelManager();
    // While the weapon tutorial runs, only the weapons tab opens and its list does not scroll;
    // both come free as soon as it is done or if it never begins.
    void HoldForTutorial();
    // Fills the slots: equipped weapons in list order, then every equipped defense.
    void SetupEquipList();
    // Back and start (gated). The first start with an equipped weapon that has no rounds warns
    // instead (a note naming it); pressing start again goes to the battle all the same.
    void SetButton(Button* _bu);
    // The first equipped weapon with no rounds left (the default weapon never runs dry), or none.
    static const GunData* DryEquippedWeapon();

    bool bWarnedNoRounds = false;  // the no-rounds warning was shown on this visit

protected:
    // When created: publishes Instance (if none) and hands the main camera to the popup canvas.
    void Awake() override;
    // Before the first frame: tabs, buttons, the three panels, the slots.
    void Start() override;
    // Every frame: the tutorial hold follows the weapon tutorial.
    void Update(float dt) override;
    // When the scene is left: saves the record.
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool bHeldForTutorial = false;  // the other tabs and the list's scrolling are held
};

}  // namespace lb
