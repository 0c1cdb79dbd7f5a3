/*
 * Offers a fixed row of video gifts one after another. The static iIndex names the current gift
 * and is shared by every instance; SetUp draws the buttons from it, and ButtonWatchAds requests
 * the video, moves it on and closes the popup. The highlight is refreshed only when SetUp runs,
 * which OnEnable does.
 */
#include "screens/VideoReward.h"

#include <string>

#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"

namespace lb {

void VideoReward::Awake() {
    if (buClose) buClose->onClick.AddListener([this] { SetButton(buClose); });
    for (Button* bu : Gifts())
        if (bu) bu->onClick.AddListener([this, bu] { SetButton(bu); });
}

void VideoReward::OnEnable() { SetUp(); }

void VideoReward::SetUp() {
    // Once gift 4 is taken iIndex is 5, so no button is lit; the same happens while no video is
    // ready.
    const bool offer = ServiceHooks::RewardedVideoReady() && iIndex >= 1 && iIndex <= kGifts;
    const std::array<Button*, kGifts> gifts = Gifts();
    for (int k = 1; k <= kGifts; ++k) {
        Button* bu = gifts[static_cast<size_t>(k - 1)];
        if (!bu) continue;
        const bool lit = offer && k == iIndex;
        if (Image* img = screens::ImageOf(bu)) img->color = lit ? Color::White() : screens::kGrey;
        const Transform& t = bu->gameObject->transform;
        // The highlight child is optional, and a button without children only has its own image
        // tinted.
        if (t.childCount() > 0)
            if (auto* glow = t.GetChild(0)->gameObject->GetComponent<Image>())
                glow->color = lit ? Color::White() : screens::kTransparentWhite;
    }
}

void VideoReward::SetButton(Button* _bu) {
    if (!_bu) return;
    screens::PlaySound(SOUND::ui_click_next);
    if (_bu == buClose) {
        if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(POP_UP::video_reward);
        return;
    }
    const std::array<Button*, kGifts> gifts = Gifts();
    for (int k = 1; k <= kGifts; ++k)
        if (gifts[static_cast<size_t>(k - 1)] == _bu) ButtonWatchAds(k);
}

void VideoReward::ButtonWatchAds(int _index) {
    // A click on a gift that is not on offer is ignored and the popup stays open.
    if (_index != iIndex) return;
    if (ServiceHooks::RewardedVideoReady()) {
        ServiceHooks::WatchRewardedVideo(std::string("gift_").append(std::to_string(_index)));
        // Advances only when a video was requested: "gift_1" leaves 2 on offer. With no video
        // ready the popup still closes and the same gift waits.
        iIndex += 1;
    }
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(POP_UP::video_reward);
}

}  // namespace lb
