#pragma once
// Builder of the daily check-in popup: four day slots on a page and the 36-day track.
namespace lb {

class GameObject;

void BuildCheckInPopup(GameObject& slot);

}  // namespace lb
