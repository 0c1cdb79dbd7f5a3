/*
 * Sets up a camera that covers the full window, clears it to black and draws no world, with a
 * depth low enough to go first.
 */
#include "content/BlackCamera.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace lb {

void RegisterBlackCameraTemplate() {
    Resources::RegisterTemplate(kBlackCameraTemplate, [](GameObject& root) {
        auto* cam = root.AddComponent<Camera>();
        cam->drawsWorld = false;
        cam->clearFlags = Camera::ClearFlags::SolidColor;
        cam->backgroundColor = Color::Black();
        cam->rect = {0, 0, 1, 1};
        cam->depth = -100;  // before every camera of the game
    });
}

}  // namespace lb
