#pragma once
// One day slot of the check-in popup: day label, reward icon and amount, and the highlight of
// the claimable day.
namespace lb {

class Button;
class CheckIn;
class GameObject;
class Image;
class RewardData;
class Text;

class Track {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    GameObject* objNote = nullptr;  // marker on the claimable day
    GameObject* objRay = nullptr;   // rays behind the claimable day
    Image* imaIcon = nullptr;
    Text* txtValue = nullptr;
    Text* txtDay = nullptr;
    Button* buGetReward = nullptr;
    CheckIn* m_checkIn = nullptr;   // the popup that holds this slot

    // ---- state ---------------------------------------------------------------------------------
    int iDay = 0;                   // zero-based day shown
    const RewardData* m_reward = nullptr;

    // Fills the slot for day `_day`.
    void Init(int _day);
    // Claims the slot's reward when it is the claimable day.
    void GetReward();
};

}  // namespace lb
