#pragma once
// Shares a picture of the screen: captures the drawn frame, writes it as a PNG to the cache
// folder and hands it to the platform's share sheet (PlatformServices) with a short text.
#include <string>

#include "platform/Component.h"

namespace lb {

class ShareManager : public Component {
public:
    static inline ShareManager* Instance = nullptr;

    // ---- set in the scene ----------------------------------------------------------------------
    std::string screenshotName = "screenshot.png";
    std::string shareText = "Can you beat my score!!!";
    std::string shareSubject = "Share Via";
    std::string appUrl;  // the game's store page

    // ---- state ---------------------------------------------------------------------------------
    std::string ScreenshotPath;  // the last file CreateScreenshot asked for
    std::string AppUrl;          // appUrl as it was when created

    // Captures this frame once drawn, then opens the share sheet with it.
    void NativeShare();
    // Captures the screen to screenshotName in the data folder.
    void CreateScreenshot();
    void TwitterShare() {}
    void FacebookShare() {}

    // Where NativeShare writes its picture.
    std::string SharePath() const;

protected:
    // When created: the first one becomes Instance, survives scene loads and copies appUrl; a
    // later one destroys its own object at once.
    void Awake() override;
    void OnDestroy() override;

private:
    Routine ieNativeShare();
};

}  // namespace lb
