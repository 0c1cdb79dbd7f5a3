#pragma once
// Holds all sound while the window is in the background and lets it go on return.
#include "platform/Engine.h"

namespace lb {

class AudioFocus : public EngineSystem {
public:
    static AudioFocus& Get();
    // Every frame, in the render step: compares the backend's focus with the device's hold.
    void OnRender() override;
};

}  // namespace lb
