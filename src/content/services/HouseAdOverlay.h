#pragma once
// The house adverts on screen. An interstitial is the game's poster over the whole window with a
// close button; a rewarded video is the battle picture in a screen frame, slowly drawing nearer,
// with a five-second countdown, a progress bar and a skip button (skipping forfeits the reward).
// Both run in real time, so they also play over the paused battle.
#include <string>

#include "platform/AdNetwork.h"
#include "platform/Component.h"
#include "platform/HouseAdNetwork.h"
#include "platform/SceneAssets.h"

namespace lb {

class Button;
class Image;
class Text;
class Transform;

class HouseAdOverlay : public Component {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kEarnedSeconds = 0.8f;   // "reward earned" shown before it closes
    static constexpr float kSceneZoom = 0.06f;       // how much nearer the picture draws

    AdFormat format = AdFormat::Interstitial;
    HouseAdNetwork::EndFn end;
    float fElapsed = 0;            // real seconds since it showed
    bool bEnded = false;
    bool bShown = false;           // its pictures are in and it is on screen
    SceneAssets::Hold pictures;    // its pictures, loaded while it is up and released after

    // Video parts (empty for the poster).
    Text* txtCountdown = nullptr;
    Image* imaProgress = nullptr;
    Button* buSkip = nullptr;
    Transform* tranScene = nullptr;

    // The presenter HouseAdNetwork takes: builds the overlay for one advert.
    static void Present(AdFormat format, const std::string& networkName, HouseAdNetwork::EndFn end);
    // The banner presenter: a strip along the bottom of the window.
    static void PresentBanner(bool shown, const std::string& networkName);

    // Ends the advert once, with this outcome, and takes the overlay away.
    void Finish(HouseAdNetwork::Ending ending);

protected:
    // Every frame, in real time: first, once its pictures are in, it shows; then the countdown,
    // the bar and the picture's drift.
    void Update(float dt) override;
    // Taken away before it ended (a reset of the game): a video counts as skipped.
    void OnDestroy() override;
};

}  // namespace lb
