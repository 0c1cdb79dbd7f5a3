#pragma once
// The daily check-in popup (`check_in`): the 36-day track four days a page, the day to claim
// highlighted; tapping it hands its reward to the reward popup.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "screens/Track.h"

namespace lb {

class BoardAnimation;
class Button;
class RewardData;
class Text;

class CheckIn : public Component {
public:
    static inline CheckIn* Instance = nullptr;

    static constexpr int kDaysPerPage = 4;
    static constexpr float kRayStep = 0.3f;  // degrees per frame

    // ---- set in the scene ----------------------------------------------------------------------
    Text* txtCountPage = nullptr;
    Button* buClose = nullptr;
    Button* buNextPage = nullptr;
    Button* buBackPage = nullptr;
    BoardAnimation* m_animator = nullptr;
    std::vector<const RewardData*> LIST_REWARD;  // entry d: the reward of day d + 1
    std::vector<Track> LIST_TRACK;
    const class Sprite* sprDay = nullptr;           // slot faces: a later day,
    const class Sprite* sprDayClaimable = nullptr;  // the day to claim,
    const class Sprite* sprDayClaimed = nullptr;    // a day already taken

    // ---- state ---------------------------------------------------------------------------------
    int iCurrentDay = 0;  // the claimable day on the track
    int iTotalTrack = 0;
    Vec3 vEuler{};
    int iTotalReward = 0;
    int iMaxPage = 0;
    int iCurrentPage = 0;

    void ShowTrack(int _page);
    void SetButton(Button* _bu);

protected:
    // When created: publishes Instance, counts the slots and the track, wires the buttons.
    void Awake() override;
    // Whenever the popup shows: opens the page of the record's day.
    void OnEnable() override;
    // Every frame: turns the rays of the claimable day.
    void Update(float dt) override;
    void OnDestroy() override;
};

}  // namespace lb
