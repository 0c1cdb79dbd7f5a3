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
    // Whenever the popup shows: an interstitial when adverts exist, and the music stops.
    void OnEnable() override;
};

}  // namespace lb
