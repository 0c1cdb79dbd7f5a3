/*
 * Turns the stars won on the record's current level into the difficulties that can be picked, and
 * writes the pick into the record's CURRENT_DIFFICUFT. ShowInfo copies the stars into iCurrentStar
 * and SetButton later tests that copy, so ShowInfo must run again whenever the current level or
 * its stars change. Init only adds the button listeners and belongs before the first press.
 * Picking a difficulty just stores it; the start button then loads the Weapon scene.
 */
#include "screens/DifficuftPopup.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "progress/LevelData.h"
#include "progress/TheDataManager.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/Note.h"
#include "screens/ScreenCalls.h"
#include "screens/ServiceHooks.h"

namespace lb {

namespace {

// A missing button, sprite or Image leaves the face as it was.
void SetFace(Button* _bu, const Sprite* _sprite) {
    if (!_bu || !_sprite) return;
    if (auto* img = _bu->gameObject->GetComponent<Image>()) img->sprite = _sprite;
}

bool DebugMode() { return TheDataManager::Instance && TheDataManager::Instance->eMode == MODE::Debug; }

}  // namespace

void DifficuftPopup::Init() {
    for (Button* bu : {buClose, buEasy, buNormal, buNightmare, buStart})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

// Star values count from 1 and the list from 0, so 3 stars give element 2. Zero, a negative value
// or one past the end of the list falls back to the zero-star sprite.
const Sprite* DifficuftPopup::GetSpriteOfStar(int _star) const {
    if (_star >= 1 && _star <= static_cast<int>(LIST_STAR_SPRITE.size())) return LIST_STAR_SPRITE[_star - 1];
    return SPRITE_OF_ZERO_STAR;
}

void DifficuftPopup::ShowInfo() {
    TheDataManager* dm = TheDataManager::Instance;
    if (!dm) return;
    ThePlayerData& data = dm->thisPlayerData;
    if (txtLevel) txtLevel->text = "LEVEL " + std::to_string(data.iCurrentLevel + 1);
    iCurrentStar = data.GetStar(data.iCurrentLevel);

    // Difficulties open one at a time: 1 star unlocks normal, 2 or 3 stars unlock nightmare as
    // well, and 0 or less locks both.
    if (iCurrentStar == 2 || iCurrentStar == 3) {
        SetFace(buNormal, sprButton_Normal);
        SetFace(buNightmare, sprButton_Nightmare);
    } else if (iCurrentStar == 1) {
        SetFace(buNormal, sprButton_Normal);
        SetFace(buNightmare, sprButton_Nightmare_lock);
    } else if (iCurrentStar <= 0) {
        SetFace(buNormal, sprButton_Normal_lock);
        SetFace(buNightmare, sprButton_Nightmare_lock);
    }

    // Preselects the hardest difficulty that is open, for example normal at 1 star. Choose also
    // writes the record, so merely showing the popup replaces the difficulty stored before.
    if (iCurrentStar == 2 || iCurrentStar == 3)
        Choose(DIFFICUFT::nightmare, buNightmare);
    else if (iCurrentStar == 1)
        Choose(DIFFICUFT::normal, buNormal);
    else
        Choose(DIFFICUFT::easy, buEasy);

    if (imaStarOfLevel) imaStarOfLevel->sprite = GetSpriteOfStar(iCurrentStar);

    // The record counts levels from 0 and the config names count from 1, so iCurrentLevel 4 loads
    // Level_5. If nothing is loaded, the pictures of the previous level stay.
    const std::string path = "Levels/Configs/Level_" + std::to_string(data.iCurrentLevel + 1);
    if (const LevelData* level = Resources::Load<LevelData>(path)) {
        if (sprBackgroundLevel) sprBackgroundLevel->sprite = screens::SpriteAt(level->sprBackground);
        if (sprFrameBackground) sprFrameBackground->sprite = screens::SpriteAt(level->sprBackgroundFrame);
    }
}

// The marker takes the button's position, so a missing marker or button still lets the difficulty
// be stored.
void DifficuftPopup::Choose(DIFFICUFT _difficuft, Button* _bu) {
    if (TheDataManager::Instance) TheDataManager::Instance->thisPlayerData.CURRENT_DIFFICUFT = _difficuft;
    if (m_tranOfButtonChoose && _bu) m_tranOfButtonChoose->SetPosition(_bu->gameObject->transform.position());
}

// Leaves CURRENT_DIFFICUFT and the marker alone, so the last valid pick still stands after a
// refusal.
void DifficuftPopup::Refuse(DIFFICUFT _difficuft) {
    screens::Sfx(SOUND::ui_cannot);
    screens::ShowPopup(POP_UP::note);
    const bool nightmare = _difficuft == DIFFICUFT::nightmare;
    // The game's refusal first, then what it takes, so the player knows the way on.
    Note::SetNote(std::string(EnumName(NOTE::no_enought_star)),
                  std::string(Note::TextOf(NOTE::no_enought_star)) +
                      (nightmare ? "\nNIGHTMARE needs 2 stars: win this level on NORMAL."
                                 : "\nNORMAL needs 1 star: win this level on EASY."));
    Log::Debug("LOCKED");
}

void DifficuftPopup::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows()) return;
    if (_bu == buClose) {
        screens::Sfx(SOUND::ui_click_back);
        if (MainCode_LevelSelection::Instance) MainCode_LevelSelection::Instance->SetActiveDifficuftPopup(false);
    } else if (_bu == buEasy) {
        screens::Sfx(SOUND::ui_click_next);
        Choose(DIFFICUFT::easy, buEasy);
    } else if (_bu == buNormal) {
        // Debug mode passes whatever the stars are, but the button keeps its lock face because
        // ShowInfo looks at the stars only.
        if (iCurrentStar >= 1 || DebugMode()) {
            screens::Sfx(SOUND::ui_click_next);
            Choose(DIFFICUFT::normal, buNormal);
        } else {
            Refuse(DIFFICUFT::normal);
        }
    } else if (_bu == buNightmare) {
        if (iCurrentStar >= 2 || DebugMode()) {
            screens::Sfx(SOUND::ui_click_next);
            Choose(DIFFICUFT::nightmare, buNightmare);
        } else {
            Refuse(DIFFICUFT::nightmare);
        }
    } else if (_bu == buStart) {
        Log::Debug("START");
        screens::Sfx(SOUND::sfx_gun_shotgun);
        screens::LoadScene(SCENE::Weapon);
    }
}

}  // namespace lb
