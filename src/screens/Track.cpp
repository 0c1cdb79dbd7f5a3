/*
 * Paints one day of the check-in list and hands out its reward. Init compares its day with the
 * current day of m_checkIn to choose the look, so m_checkIn must be set before Init is called.
 * GetReward makes the same comparison again on a click, then opens the reward popup and hides the
 * check-in screen.
 */
#include "screens/Track.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "progress/RewardData.h"
#include "screens/CheckIn.h"
#include "screens/ScreenCalls.h"
#include "screens/ServiceHooks.h"
#include "screens/VictoryReward.h"

namespace lb {

namespace {

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Track::Init(int _day) {
    if (buGetReward) {
        buGetReward->onClick.RemoveAllListeners();
        buGetReward->onClick.AddListener([this] { GetReward(); });
    }
    iDay = _day;
    const auto& rewards = m_checkIn->LIST_REWARD;
    // A day outside the reward list gets no reward; the value text then stays empty and the icon
    // keeps its sprite.
    m_reward = _day >= 0 && _day < static_cast<int>(rewards.size()) ? rewards[_day] : nullptr;

    const bool claimable = iDay == m_checkIn->iCurrentDay;
    if (objNote) objNote->SetActive(claimable);
    if (objRay) objRay->SetActive(claimable);
    if (imaIcon) imaIcon->color = claimable ? Color::White() : kDimmed;
    if (buGetReward) {
        // The claimable day is drawn slightly larger than the others.
        const float s = claimable ? 1.1f : 0.98f;
        buGetReward->gameObject->transform.localScale = {s, s, 1};
        // With iCurrentDay 2, day 1 gets the claimed face, day 2 the claimable one and day 3 the
        // plain one.
        const Sprite* face = claimable                    ? m_checkIn->sprDayClaimable
                             : iDay < m_checkIn->iCurrentDay ? m_checkIn->sprDayClaimed
                                                           : m_checkIn->sprDay;
        if (auto* img = buGetReward->gameObject->GetComponent<Image>(); img && face) img->sprite = face;
    }
    // Days count from 0 inside, so iDay 0 reads "Day 1".
    if (txtDay) txtDay->text = "Day " + std::to_string(iDay + 1);
    if (txtValue) {
        txtValue->text.clear();
        if (m_reward) txtValue->text.append("+").append(std::to_string(m_reward->iValue));
    }
    if (imaIcon && m_reward) imaIcon->sprite = screens::SpriteAt(m_reward->sprIcon);
}

void Track::GetReward() {
    if (!ServiceHooks::TutorialAllows()) return;
    // The button is wired on every day, so past and future days are turned away here.
    if (iDay != m_checkIn->iCurrentDay) return;
    screens::ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(m_reward);
    m_checkIn->gameObject->SetActive(false);
    Log::Debug("Get reward me!");
}

}  // namespace lb
