#pragma once
// The video-reward popup: four support gift packs, one rewarded video each, offered in order,
// at most once each per run.
#include <array>

#include "platform/Component.h"

namespace lb {

class Button;

class VideoReward : public Component {
public:
    static constexpr int kGifts = 4;

    // The gift on offer, 1 to 4; past 4 every gift of this run is taken. Not saved.
    static inline int iIndex = 1;

    Button* buClose = nullptr;
    Button* buWacthAds1 = nullptr;  // each gift button's first child is its highlight image
    Button* buWacthAds2 = nullptr;
    Button* buWacthAds3 = nullptr;
    Button* buWacthAds4 = nullptr;

    // Highlights the gift on offer when a video is ready; greys the rest.
    void SetUp();
    void ButtonWatchAds(int _index);
    void SetButton(Button* _bu);

protected:
    // When created: wires the five buttons.
    void Awake() override;
    // Whenever it becomes active: SetUp.
    void OnEnable() override;

private:
    std::array<Button*, kGifts> Gifts() const { return {buWacthAds1, buWacthAds2, buWacthAds3, buWacthAds4}; }
};

}  // namespace lb
