#pragma once
// The pause popup (`pause`, battle only): resume, replay, back to level selection.
#include "platform/Component.h"

namespace lb {

class Button;

class Pause : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buBack = nullptr;  // resume
    Button* buReplay = nullptr;
    Button* buLevelSelection = nullptr;

    void SetButton(Button* _bu);

protected:
    // When created: wires the buttons.
    void Awake() override;
    // Whenever the popup shows: an interstitial when adverts exist, the music stops, and Escape
    // (a phone's back button) is the popup's.
    void OnEnable() override;
    // Every frame while shown: Escape resumes, as the resume button does.
    void Update(float dt) override;
    // When hidden: Escape goes back to what is under the popup.
    void OnDisable() override;
};

}  // namespace lb
