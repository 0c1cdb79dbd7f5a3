#pragma once
// The game-over popup (`gameover`): shop, level selection, replay.
#include "platform/Component.h"

namespace lb {

class Button;

class Gameover : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buShop = nullptr;
    Button* buLevelSelection = nullptr;
    Button* buReplay = nullptr;

    void SetButton(Button* _bu);

protected:
    // When created: wires the buttons.
    void Awake() override;
    // Whenever the popup shows: the game-over sound, music off.
    void OnEnable() override;
};

}  // namespace lb
