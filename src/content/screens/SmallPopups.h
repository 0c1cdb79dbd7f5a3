#pragma once
// Builders of the small shared popups: settings, pause, rating prompt, about, message.
namespace lb {

class GameObject;

void BuildSettingPopup(GameObject& slot);
void BuildPausePopup(GameObject& slot);
void BuildRatePopup(GameObject& slot);
void BuildAboutUsPopup(GameObject& slot);
void BuildNotePopup(GameObject& slot);

}  // namespace lb
