/*
 * Runs the daily check-in popup, which shows a cycle of rewards one page at a time. Awake counts
 * the slots and rewards and wires the buttons, and each OnEnable then works out the current day
 * and opens its page. ShowTrack assigns days to the slots, and Update keeps the rays turning.
 */
#include "screens/CheckIn.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/BoardAnimation.h"
#include "screens/ScreenCalls.h"
#include "screens/ServiceHooks.h"

namespace lb {

// ---- CheckIn --------------------------------------------------------------------------------------

void CheckIn::Awake() {
    if (!Instance) Instance = this;
    iTotalTrack = static_cast<int>(LIST_TRACK.size());
    iTotalReward = static_cast<int>(LIST_REWARD.size());
    iMaxPage = iTotalReward / kDaysPerPage;
    // Gives each slot its way back to this popup, set before OnEnable first initialises the slots.
    for (Track& t : LIST_TRACK) t.m_checkIn = this;
    for (Button* bu : {buClose, buNextPage, buBackPage})
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void CheckIn::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CheckIn::OnEnable() {
    const int day = TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iCurrentDay : 0;
    // Past the last day the track starts over.
    iCurrentDay = iTotalReward > 0 && day >= 0 ? day % iTotalReward : day;
    // Truncation gives the zero-based page: day 6 gives 1.5 and so page 1. The factor assumes four
    // days a page and has to change together with `kDaysPerPage`.
    iCurrentPage = static_cast<int>(static_cast<float>(iCurrentDay) * 0.25f);
    ShowTrack(iCurrentPage);
}

void CheckIn::Update(float) {
    // One shared angle keeps all rays turned alike; it falls by a fixed step at each update.
    vEuler.z -= kRayStep;
    for (Track& t : LIST_TRACK)
        if (t.objRay) t.objRay->transform.localRotation = vEuler.z;
}

void CheckIn::ShowTrack(int _page) {
    if (m_animator) m_animator->Play();
    if (txtCountPage) txtCountPage->text = std::to_string(_page + 1) + "/" + std::to_string(iMaxPage);
    // Slots on a page show consecutive days, starting at the page number times `kDaysPerPage`. The
    // page is zero-based here and shown from 1 in the text above.
    for (int i = 0; i < static_cast<int>(LIST_TRACK.size()); ++i) LIST_TRACK[i].Init(_page * kDaysPerPage + i);
}

void CheckIn::SetButton(Button* _bu) {
    if (!ServiceHooks::TutorialAllows()) return;
    if (_bu == buNextPage) {
        // Wraps from the last page to the first.
        if (++iCurrentPage > iMaxPage - 1) iCurrentPage = 0;
        ShowTrack(iCurrentPage);
    } else if (_bu == buBackPage) {
        // Wraps from the first page to the last; with no pages it stays at 0 instead of becoming
        // -1.
        if (--iCurrentPage < 0) iCurrentPage = iMaxPage > 0 ? iMaxPage - 1 : 0;
        ShowTrack(iCurrentPage);
    } else if (_bu == buClose) {
        screens::Sfx(SOUND::ui_click_back);
        gameObject->SetActive(false);
    }
}

}  // namespace lb
