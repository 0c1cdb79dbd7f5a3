#pragma once
// Builders of the end-of-battle popups and the reward popup.
namespace lb {

class GameObject;

void BuildVictoryPopup(GameObject& slot);
void BuildRewardPopup(GameObject& slot);
void BuildGameoverPopup(GameObject& slot);

}  // namespace lb
