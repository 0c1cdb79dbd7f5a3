/*
 * Picks the device that audio code talks to, falling back to one shared silent device without a
 * backend device.
 */
#include "platform/AudioDevice.h"

#include "platform/Engine.h"
#include "platform/NullAudioDevice.h"

namespace lb {

AudioDevice& CurrentAudioDevice() {
    static NullAudioDevice silent;
    Backend* backend = Engine::Get().backend();
    AudioDevice* device = backend ? backend->audioDevice() : nullptr;
    return device ? *device : silent;
}

}  // namespace lb
