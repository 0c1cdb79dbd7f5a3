/*
 * Decides whether a level is open, draws its button and starts the choice of difficulty. Init
 * derives the state from the stars in the player record, and the press handler relies on the level
 * and lock state that Init left behind. A press stores the chosen level in the player record and
 * then opens the difficulty popup.
 */
#include "screens/ButtonLevel.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/ScreenCalls.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

int TotalLevels() { return TheDataManager::Instance ? TheDataManager::Instance->TOTAL_LEVEL_IN_GAME : 0; }

}  // namespace

void ButtonLevel::Awake() {
    buButtonLevel = gameObject->GetComponent<Button>();
    face_ = gameObject->GetComponent<Image>();
    if (!txtLevel) txtLevel = gameObject->GetComponentInChildren<Text>(true);
    if (buButtonLevel) buButtonLevel->onClick.AddListener([this] { SetButton(buButtonLevel); });
}

// `iLevel` is zero-based: with 10 levels, index 9 is the last real one and index 10 is blank.
// Without a data manager the total is 0, so every level from 0 up is blank.
bool ButtonLevel::isBlank() const { return TotalLevels() < iLevel + 1; }

void ButtonLevel::Init(int _level) {
    iLevel = _level;
    // Restores the colour first, as an earlier Init may have dimmed the number for a locked level.
    if (txtLevel) txtLevel->color = Color::White();
    if (isBlank()) {
        Unlock = false;
        if (txtLevel) txtLevel->text.clear();
        return;
    }
    if (txtLevel) txtLevel->text = std::to_string(_level + 1);
    // The instance can be dereferenced here because, for a level index of 0 or more, a missing
    // data manager already returned as blank.
    const ThePlayerData& data = TheDataManager::Instance->thisPlayerData;
    iStar = data.GetStar(_level);
    const MainCode_LevelSelection* screen = MainCode_LevelSelection::Instance;
    const Sprite* face = nullptr;
    if (iStar >= 1) {
        Unlock = true;
        // One star uses sprite 0, three stars sprite 2. A star value beyond the list leaves `face`
        // null, so the current picture is kept.
        if (screen && iStar <= static_cast<int>(screen->SPRITE_OF_LEVEL.size())) face = screen->SPRITE_OF_LEVEL[iStar - 1];
    } else if (_level == 0 || data.GetStar(_level - 1) >= 1) {
        Unlock = true;
        if (screen) face = screen->sprCurrentLevelSprite;
    } else {
        Unlock = false;
        if (screen) face = screen->sprLockedLevelSprite;
        if (txtLevel) txtLevel->color = {0.75f, 0.75f, 0.75f, 0.75f};
    }
    if (face_ && face) face_->sprite = face;
}

void ButtonLevel::SetButton(Button*) {
    if (!ServiceHooks::TutorialAllows()) return;
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    // A button past the last level does nothing, in Debug mode too: there is no level to play.
    if (isBlank()) return;
    // Debug mode lets a locked level through to the popup.
    if (!Unlock && dm->eMode != MODE::Debug) {
        screens::Sfx(SOUND::ui_cannot);
        Log::Debug("LOCKED!");
        return;
    }
    screens::Sfx(SOUND::ui_click_next);
    dm->thisPlayerData.iCurrentLevel = iLevel;
    if (MainCode_LevelSelection::Instance) MainCode_LevelSelection::Instance->SetActiveDifficuftPopup(true);
}

}  // namespace lb
