#pragma once
// The gem shop popup (Shop) and the video-reward popup (VideoReward), built into their slots of
// the popup canvas.
namespace lb {

class GameObject;

void BuildShopPopup(GameObject& slot);
void BuildVideoRewardPopup(GameObject& slot);

}  // namespace lb
