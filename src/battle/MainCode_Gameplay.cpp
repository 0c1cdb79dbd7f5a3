/*
 * Runs the battle screen: it loads the level, keeps the game status and turns game events into
 * bars, labels, sounds and popups. Awake puts the display in its starting state, OnEnable
 * subscribes the handlers, and Start creates the level before it fills the wave label. Button
 * clicks and their matching keys meet in SetButtonUI. Popup events and the freeze key both write
 * the time scale, so a freeze has to end before a popup takes the scale over. Update polls the
 * keys and counts the notice down.
 */
#include "battle/MainCode_Gameplay.h"

#include <cstdio>
#include <string>

#include "battle/BattlePopups.h"
#include "battle/BattleSound.h"
#include "battle/ButtonChooseWeapon.h"
#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "framework/MusicManager.h"
#include "framework/TheTutorialManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/UiInput.h"
#include "platform/UiRect.h"
#include "progress/GunData.h"
#include "progress/LevelData.h"
#include "progress/TheDataManager.h"
#include "progress/WeData.h"
#include "progress/ZombieData.h"


namespace lb {

// ---- display records -----------------------------------------------------------------------

void MainCode_Gameplay::ZombieWaveBar::Init() { UpdateBar(0); }

// Moves the slider without raising its change event, so its listeners don't take this for player
// input.
void MainCode_Gameplay::ZombieWaveBar::UpdateBar(float _factor) {
    if (m_Sldier) m_Sldier->SetValueWithoutNotify(_factor);
}

void MainCode_Gameplay::BossHpBar::Init() {
    // Filled while still hidden, so the bar is already full when HandleZombieBorn reveals it for a
    // boss.
    ShowBar(1);
    SetActive(false);
}

void MainCode_Gameplay::BossHpBar::ShowBar(float _factor) {
    if (imaBar) imaBar->fillAmount = _factor;
}

void MainCode_Gameplay::BossHpBar::SetActive(bool _active) {
    if (objBarObject) objBarObject->SetActive(_active);
}

void MainCode_Gameplay::WeaponShell::ChangeShell(const Sprite* _spr) {
    if (imaShellBlack) imaShellBlack->sprite = _spr;
    if (imaBar) imaBar->sprite = _spr;
}

void MainCode_Gameplay::WeaponShell::ShowBar(float _factor) {
    if (imaBar) imaBar->fillAmount = _factor;
}

// ---- life ----------------------------------------------------------------------------------

void MainCode_Gameplay::Awake() {
    Time::SetTargetFrameRate(60);
    // The first instance keeps the slot; OnDestroy empties it only when it belongs to the object
    // being destroyed.
    if (!Instance) Instance = this;
    BattlePopups::SetCameraForPopupCanvas(Camera::main());
    // Every battle starts on a freshly drawn track.
    if (MusicManager::Instance) {
        MusicManager::Instance->Stop();
        MusicManager::Instance->Play();
    }
    m_BossHpBar.Init();
    m_ZombieWaveBar.Init();
    const bool debug = TheDataManager::Instance && TheDataManager::Instance->eMode == MODE::Debug;
    if (txtTestMode && !debug) txtTestMode->gameObject->SetActive(false);
    if (objFrozen) objFrozen->SetActive(false);
    if (txtNotice) txtNotice->gameObject->SetActive(false);
}

void MainCode_Gameplay::OnEnable() {
    // The flag pairs each Add with one Remove, so a repeated call can't register the handlers
    // twice.
    if (bSubscribed_) return;
    bSubscribed_ = true;
    TheEventManager::OnStartNewWave.Add(this, &MainCode_Gameplay::HandleShowTextWave);
    TheEventManager::OnShowPopup.Add(this, &MainCode_Gameplay::HandlePauseGame);
    TheEventManager::OnHidePopup.Add(this, &MainCode_Gameplay::HandleResumeGame);
    TheEventManager::OnChangedWeapon.Add(this, &MainCode_Gameplay::HandleChangedWeapon);
    TheEventManager::OnZombieBorn.Add(this, &MainCode_Gameplay::HandleZombieBorn);
    TheEventManager::OnZombieDie.Add(this, &MainCode_Gameplay::HandleZombieDie);
}

void MainCode_Gameplay::OnDisable() {
    if (!bSubscribed_) return;
    bSubscribed_ = false;
    // Leaving the battle screen by any route that disables this component also saves the player's
    // data.
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
    TheEventManager::OnStartNewWave.Remove(this, &MainCode_Gameplay::HandleShowTextWave);
    TheEventManager::OnShowPopup.Remove(this, &MainCode_Gameplay::HandlePauseGame);
    TheEventManager::OnHidePopup.Remove(this, &MainCode_Gameplay::HandleResumeGame);
    TheEventManager::OnChangedWeapon.Remove(this, &MainCode_Gameplay::HandleChangedWeapon);
    TheEventManager::OnZombieBorn.Remove(this, &MainCode_Gameplay::HandleZombieBorn);
    TheEventManager::OnZombieDie.Remove(this, &MainCode_Gameplay::HandleZombieDie);
}

void MainCode_Gameplay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainCode_Gameplay::Start() {
    // iCurrentLevel counts from 0 and the level templates from 1: a stored 0 loads Levels/Level_1,
    // a stored 4 loads Levels/Level_5.
    const int level = TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iCurrentLevel : 0;
    LoadLevel(level + 1);
    if (objLastWave) objLastWave->SetActive(false);
    // Called by hand to fill the label without waiting for a wave event; it needs the level
    // created above and does nothing without one.
    HandleShowTextWave();
    if (buPause) buPause->onClick.AddListener([this] { SetButtonUI(buPause); });
    if (buResetGun) buResetGun->onClick.AddListener([this] { SetButtonUI(buResetGun); });
    if (buCallSupport) buCallSupport->onClick.AddListener([this] { SetButtonUI(buCallSupport); });
    if (PANEL_WEAPON) PANEL_WEAPON->GetComponentsInChildren<ButtonChooseWeapon>(weaponButtons_, true);
    SetGameStartus(GAME_STATUS::playing);
}

void MainCode_Gameplay::LoadLevel(int _level) {
    const Template* level = Resources::Load<Template>("Levels/Level_" + std::to_string(_level));
    // A level number without a template falls back to the first level.
    if (!level) level = Resources::Load<Template>("Levels/Level_1");
    if (level) Instantiate(*level);
}

// ---- status --------------------------------------------------------------------------------

void MainCode_Gameplay::SetGameStartus(GAME_STATUS _gameStatus) {
    // Asking for the current status again does nothing, so its events and popup aren't repeated.
    if (eGameStatus == _gameStatus) return;
    // A shot still in flight after the last wave must not turn a won battle into a lost one.
    if (_gameStatus == GAME_STATUS::gameover && bWon) return;
    // Stored before the events go out, so a handler that reads the status sees the new one.
    eGameStatus = _gameStatus;
    switch (_gameStatus) {
        case GAME_STATUS::victory:
            // Kept apart from eGameStatus, because a later pause or resume overwrites the status
            // while the win has to stay known.
            bWon = true;
            Log::Debug("VICTORY");
            TheEventManager::PostEvent_OnGameWin();
            BattlePopups::ShowPopup(POP_UP::victory, 1.5f);
            break;
        case GAME_STATUS::gameover:
            Log::Debug("GAME OVER");
            TheEventManager::PostEvent_OnGameover();
            BattlePopups::ShowPopup(POP_UP::gameover, 1.0f);
            break;
        case GAME_STATUS::resume:
            // Resume is only a request: the stored status becomes playing, which the pause button
            // and the freeze key test for.
            eGameStatus = GAME_STATUS::playing;
            break;
        default:
            break;
    }
    // Shortest form of the scale: "1", "0", "0.5".
    char scale[32];
    std::snprintf(scale, sizeof scale, "%g", static_cast<double>(Time::timeScale()));
    Log::Debug(std::string("TIME SCALE: ") + scale);
}

void MainCode_Gameplay::SetButtonUI(Button* _bu) {
    if (!_bu) return;
    // A tutorial step waiting for a touch elsewhere drops the click.
    if (TheTutorialManager::Instance && !TheTutorialManager::Instance->IsCheckRightInput()) return;
    if (_bu == buPause) {
        if (eGameStatus != GAME_STATUS::playing) return;
        BattleSound::Play(SOUND::ui_click_next);
        // Written directly, so a SetGameStartus(pause) from HandlePauseGame finds the status
        // already set and returns. Time itself is stopped by that handler, not here.
        eGameStatus = GAME_STATUS::pause;
        BattlePopups::ShowPopup(POP_UP::pause);
    } else if (_bu == buResetGun) {
        TheEventManager::PostEvent_OnResetMagazinBullet();
    } else if (_bu == buCallSupport) {
        BattleSound::Play(SOUND::ui_click_next);
        Text* label = buCallSupport->gameObject->GetComponentInChildren<Text>(true);
        // Read before either panel changes, since both panels and the label follow from it. With
        // the support panel hidden, it is shown, the weapon panel goes away and the label reads
        // "2/2".
        const bool supportShown = PANEL_SUPPORT && PANEL_SUPPORT->activeSelf();
        if (PANEL_SUPPORT) PANEL_SUPPORT->SetActive(!supportShown);
        if (PANEL_WEAPON) PANEL_WEAPON->SetActive(supportShown);
        if (label) label->text = supportShown ? "1/2" : "2/2";
    }
}

void MainCode_Gameplay::HandleShowTextWave() {
    TheLevel* level = TheLevel::Instance;
    if (!level || !level->LEVEL_DATA) return;
    const int total = level->LEVEL_DATA->iTotalWave;
    // -1 means no wave has begun yet.
    if (level->iCurrentWave == -1) {
        if (txtWave) txtWave->text = "WAVE: 0/" + std::to_string(total);
        return;
    }
    // iCurrentWave counts from 0: with 5 waves in total, index 4 is the last one, sounds the drum
    // and shows as "WAVE: 5/5".
    if (level->iCurrentWave == total - 1) {
        BattleSound::Play(SOUND::sfx_drum);
        if (objLastWave) objLastWave->SetActive(true);
        if (MusicManager::Instance) {
            MusicManager::Instance->Stop();
            MusicManager::Instance->Play();
        }
    }
    if (txtWave) txtWave->text = "WAVE: " + std::to_string(level->iCurrentWave + 1) + "/" + std::to_string(total);
}

void MainCode_Gameplay::ShowHpBar(float _factor, const std::string& _string) {
    if (imaHpBar) imaHpBar->fillAmount = _factor;
    if (txtHp) txtHp->text = _string;
}

void MainCode_Gameplay::HandlePauseGame(POP_UP /*_popup*/) {
    // Must come before the scale is zeroed: EndFreeze puts back the scale saved by the freeze, and
    // in the reverse order the battle would run on beneath the popup.
    EndFreeze();
    Time::SetTimeScale(0);
    SetGameStartus(GAME_STATUS::pause);
}

void MainCode_Gameplay::HandleResumeGame(POP_UP /*_popup*/) {
    // With another popup still open, time stays stopped; the last one to close starts it again.
    if (BattlePopups::isShowing()) return;
    Time::SetTimeScale(1);
    SetGameStartus(GAME_STATUS::resume);
}

void MainCode_Gameplay::HandleChangedWeapon(GunData* _gundata) {
    if (!_gundata) return;
    m_WeaponShell.ChangeShell(Resources::Load<Sprite>(_gundata->spriteOfWeaponShell));
    const WeData* record = _gundata->DATA();
    HandOfWeapon* current = Soldier::Instance ? Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON : nullptr;
    // The bar is empty when the weapon has no record, no rounds in stock or no soldier to hold it.
    m_WeaponShell.ShowBar(record && record->iCurrentAmmo > 0 && current ? current->GetFactorBullet() : 0.0f);
    // Once per dry weapon while the notice is up: a dry fall-back is chosen again at every trigger pull.
    if (record && record->iCurrentAmmo <= 0 && noticeGun_ != _gundata) {
        // Remembered until Update ends the notice. A different dry weapon replaces it and shows
        // its own text at once.
        noticeGun_ = _gundata;
        ShowNotice(_gundata->strNAME + ": NO ROUNDS LEFT");
    }
}

void MainCode_Gameplay::HandleZombieBorn(Zombie* _zombie) {
    // Only a boss brings up the bar; ordinary zombies leave it as it is.
    if (_zombie && _zombie->DATA && _zombie->DATA->bIsBoss) m_BossHpBar.SetActive(true);
}

void MainCode_Gameplay::HandleZombieDie(Zombie* _zombie) {
    if (_zombie && _zombie->DATA && _zombie->DATA->bIsBoss) m_BossHpBar.SetActive(false);
}

// ---- keys ----------------------------------------------------------------------------------

void MainCode_Gameplay::HandleKeys() {
    if (Input::GetKeyDown(Key::Space)) ToggleFreeze();
    // Escape is the pause button's key, and like a finger it only reaches the button when nothing
    // lies over the battle (a popup's or an advert's own cancel button takes it there).
    if (Input::GetKeyDown(Key::Escape) && Reachable(buPause)) SetButtonUI(buPause);
    if (Input::GetKeyDown(Key::R)) SetButtonUI(buResetGun);
    for (ButtonChooseWeapon* slot : weaponButtons_) {
        const int index = slot->iIndexOfWeapon;
        // Index 0 answers to Num1 and index 8 to the key eight codes further on, so those Key
        // values must stay consecutive. The range test keeps other indexes off unrelated keys.
        if (index >= 0 && index <= 8 && Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Num1) + index)))
            slot->ChooseByKey();
    }
}

// Asks the UI which control lies at the centre of the button's rectangle and accepts only the
// button itself. A null, disabled or rectless button counts as out of reach.
bool MainCode_Gameplay::Reachable(const Button* _bu) {
    const UiRect* rect = _bu ? _bu->gameObject->GetComponent<UiRect>() : nullptr;
    if (!rect || !_bu->isActiveAndEnabled()) return false;
    return UiInput::Get().SelectableAt(rect->ScreenRect().Centre()) == _bu;
}

void MainCode_Gameplay::ToggleFreeze() {
    // Tested before the conditions below, because a frozen battle has a time scale of 0 and they
    // would refuse to release it.
    if (bFrozen) {
        EndFreeze();
        return;
    }
    // Under a popup (or before and after the fight) the key does nothing: time is the popup's.
    if (eGameStatus != GAME_STATUS::playing || BattlePopups::isShowing() || Time::timeScale() == 0) return;
    // Saved before time stops, so EndFreeze returns to the speed in force, for example 0.5, and
    // not simply to 1.
    fTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    bFrozen = true;
    if (objFrozen) objFrozen->SetActive(true);
}

void MainCode_Gameplay::EndFreeze() {
    // Lets HandlePauseGame call this unconditionally: without a freeze, the old fTimeScale is not
    // written back.
    if (!bFrozen) return;
    bFrozen = false;
    Time::SetTimeScale(fTimeScale);
    if (objFrozen) objFrozen->SetActive(false);
}

void MainCode_Gameplay::ShowNotice(const std::string& _text) {
    if (!txtNotice) return;
    if (txtNotice->text != _text) txtNotice->text = _text;
    txtNotice->gameObject->SetActive(true);
    // Each call restarts the full display time, even for the same text.
    fNoticeLeft = kNoticeSeconds;
}

void MainCode_Gameplay::Update(float /*dt*/) {
    HandleKeys();
    // Real time: a notice read under the freeze still goes away.
    if (fNoticeLeft > 0) {
        fNoticeLeft -= Time::unscaledDeltaTime();
        if (fNoticeLeft <= 0) {
            // Forgetting the weapon lets the same dry one raise its notice again.
            noticeGun_ = nullptr;
            if (txtNotice) txtNotice->gameObject->SetActive(false);
        }
    }
}

}  // namespace lb
