#include "platform/AudioFocus.h"

#include "platform/AudioDevice.h"

namespace lb {

AudioFocus& AudioFocus::Get() {
    static AudioFocus focus;
    return focus;
}

void AudioFocus::OnRender() {
    Backend* backend = Engine::Get().backend();
    const bool focused = !backend || backend->hasFocus();
    AudioDevice& device = CurrentAudioDevice();
    // Nothing else holds the whole device, so its state is the one to compare with.
    if (focused && device.allPaused())
        device.ResumeAll();
    else if (!focused && !device.allPaused())
        device.PauseAll();
}

}  // namespace lb
