#pragma once
// The battle's requests to the UI manager (popups after victory, defeat and the pause button,
// and the popup canvas's camera), passed on to TheUiManager. Every request is also kept, in
// order, so that tests see what reached the UI manager before the popups themselves exist.
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class Camera;

class BattlePopups {
public:
    struct Request {
        POP_UP popup;
        float delay;  // seconds of game time; 0: at once
    };

    static void ShowPopup(POP_UP _popup, float _delay = 0);
    static bool isShowing();
    static void SetCameraForPopupCanvas(Camera* _camera);

    static inline std::vector<Request> requests;
    static inline Camera* popupCamera = nullptr;
    static void Clear() {
        requests.clear();
        popupCamera = nullptr;
    }
};

}  // namespace lb
