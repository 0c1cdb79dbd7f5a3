#pragma once
// The UI manager, music and data-manager calls of the title screen, level selection and the
// popups, each skipped while its manager does not exist.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class InfoGame;
class Sprite;

namespace screens {

void Sfx(SOUND _sound);
// The sprite at "<atlas>/<sprite>", or none.
const Sprite* SpriteAt(const std::string& _path);
void ShowPopup(POP_UP _popup);
void HidePopup(POP_UP _popup);
void LoadScene(SCENE _scene);
void LoadLink(const std::string& _link);
void ReportEmail();
void PlayMusic();
void StopMusic();
// The current game info record (links, logo, address), or none.
const InfoGame* GameInfo();

}  // namespace screens
}  // namespace lb
