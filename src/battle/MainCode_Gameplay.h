#pragma once
// The battle scene's controller: creates the level, owns the battle status every battle
// component consults, the touch mode (fire or place a support), the HUD and its three buttons,
// and turns victory and defeat into their popups. Popups stop game time while they are open.
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Button;
class ButtonChooseWeapon;
class GameObject;
class GunData;
class Image;
class Slider;
class Sprite;
class Text;
class Zombie;

class MainCode_Gameplay : public Component {
public:
    // Set to the new controller when none is live; cleared when that one is destroyed.
    static inline MainCode_Gameplay* Instance = nullptr;

    enum class GAME_STATUS { loading, playing, pause, victory, gameover, resume };
    enum class INPUT_TYPE { shooting, using_support };

    // Share of the level's zombies spawned so far.
    struct ZombieWaveBar {
        Slider* m_Sldier = nullptr;
        void Init();
        void UpdateBar(float _factor);
    };

    // The boss's health; hidden until a boss comes.
    struct BossHpBar {
        GameObject* objBarObject = nullptr;
        Image* imaBar = nullptr;
        void Init();
        void ShowBar(float _factor);
        void SetActive(bool _active);
    };

    // Magazine of the current weapon: its shell sprite, filled by the rounds left.
    struct WeaponShell {
        Image* imaShellBlack = nullptr;
        Image* imaBar = nullptr;
        void ChangeShell(const Sprite* _spr);
        void ShowBar(float _factor);
    };

    // ---- set in the scene ----------------------------------------------------------------------
    WeaponShell m_WeaponShell;
    Button* buPause = nullptr;
    Button* buResetGun = nullptr;
    Button* buCallSupport = nullptr;      // its child label reads "1/2" or "2/2"
    GameObject* PANEL_SUPPORT = nullptr;
    GameObject* PANEL_WEAPON = nullptr;
    Text* txtWave = nullptr;
    Text* txtTestMode = nullptr;          // visible only in the data manager's Debug mode
    Text* txtHp = nullptr;
    Image* imaHpBar = nullptr;
    GameObject* objLastWave = nullptr;
    BossHpBar m_BossHpBar;
    ZombieWaveBar m_ZombieWaveBar;
    GameObject* objFrozen = nullptr;      // the freeze's tint and its label, shown while time is frozen
    Text* txtNotice = nullptr;            // a short message over the field ("no rounds")

    // ---- state ---------------------------------------------------------------------------------
    GAME_STATUS eGameStatus = GAME_STATUS::loading;
    INPUT_TYPE eInputType = INPUT_TYPE::shooting;
    float fTimeScale = 0;                 // scale saved by the Space freeze toggle
    bool bFrozen = false;                 // the Space freeze holds game time
    float fNoticeLeft = 0;                // real seconds the notice stays up
    // Once the battle was won, an emptied defense line no longer turns it into a defeat
    // (a shot still in flight could otherwise stack both popups).
    bool bWon = false;

    // The only status setter with side effects (log, events, popups).
    void SetGameStartus(GAME_STATUS _gameStatus);
    // Creates "Levels/Level_<_level>", or "Levels/Level_1" when that one is missing.
    void LoadLevel(int _level);
    // Click handler shared by the pause, reload and panel buttons.
    void SetButtonUI(Button* _bu);
    void HandleShowTextWave();
    // Defense bar fill and its "current/total" text.
    void ShowHpBar(float _factor, const std::string& _string);
    void HandlePauseGame(POP_UP _popup);
    void HandleResumeGame(POP_UP _popup);
    void HandleChangedWeapon(GunData* _gundata);
    void HandleZombieBorn(Zombie* _zombie);
    void HandleZombieDie(Zombie* _zombie);

    // Desktop keys, through the same handlers as the buttons: Escape pause, R reload, 1-9 the
    // weapon buttons (whichever page of the strip shows). Space is the freeze toggle.
    void HandleKeys();
    // The Space freeze: only a playing battle freezes; a popup that opens ends the freeze, so the
    // two never hold time together.
    void ToggleFreeze();
    void EndFreeze();
    // Whether a press at the button's centre would reach it (nothing lies over it).
    static bool Reachable(const Button* _bu);
    // Shows `_text` over the field for a moment.
    void ShowNotice(const std::string& _text);

    static constexpr float kNoticeSeconds = 2.0f;

protected:
    // When created: 60 fps target, Instance, popup camera, a fresh music track, bars reset.
    void Awake() override;
    // When active: the six event handlers.
    void OnEnable() override;
    // Before the first frame: the level, the wave text, the button handlers, then playing.
    void Start() override;
    // Every frame: the desktop keys and the Space freeze toggle.
    void Update(float dt) override;
    // When the scene is left: saves the record, then drops the handlers.
    void OnDisable() override;
    // When destroyed: forgets Instance.
    void OnDestroy() override;

private:
    bool bSubscribed_ = false;
    std::vector<ButtonChooseWeapon*> weaponButtons_;  // the strip's slots, for the number keys
    const GunData* noticeGun_ = nullptr;              // the dry weapon the notice is up for
};

}  // namespace lb
