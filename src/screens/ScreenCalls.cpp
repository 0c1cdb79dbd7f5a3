/*
 * Passes short requests from the screens on to the manager singletons. Instance is tested at each
 * call and not stored, so a manager may appear or go away between calls. With no manager an action
 * does nothing and the game info lookup answers null.
 */
#include "screens/ScreenCalls.h"

#include "framework/MusicManager.h"
#include "framework/TheSoundManager.h"
#include "framework/TheUiManager.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "progress/TheDataManager.h"

namespace lb::screens {

void Sfx(SOUND _sound) {
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(_sound);
}

// An empty path answers null without asking Resources.
const Sprite* SpriteAt(const std::string& _path) { return _path.empty() ? nullptr : Resources::Load<Sprite>(_path); }

void ShowPopup(POP_UP _popup) {
    if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(_popup);
}

void HidePopup(POP_UP _popup) {
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(_popup);
}

void LoadScene(SCENE _scene) {
    if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(_scene);
}

void LoadLink(const std::string& _link) {
    if (TheUiManager::Instance) TheUiManager::Instance->LoadLink(_link);
}

void ReportEmail() {
    if (TheUiManager::Instance) TheUiManager::Instance->ReportEmail();
}

void PlayMusic() {
    if (MusicManager::Instance) MusicManager::Instance->Play();
}

void StopMusic() {
    if (MusicManager::Instance) MusicManager::Instance->Stop();
}

// Null without a data manager, so callers test the result before they read a field.
const InfoGame* GameInfo() { return TheDataManager::Instance ? TheDataManager::Instance->GAME_INFO() : nullptr; }

}  // namespace lb::screens
