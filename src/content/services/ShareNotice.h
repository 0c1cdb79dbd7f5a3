#pragma once
// The desktop share sheet's notice: where the screenshot went and the text to share with it,
// on the service overlay for a few seconds (real time) or until pressed.
#include <string>

#include "platform/Component.h"
#include "platform/DesktopShareSheet.h"

namespace lb {

class ShareNotice : public Component {
public:
    static constexpr float kSeconds = 5;
    static constexpr const char* kObjectName = "ShareNotice";

    float fLeft = kSeconds;  // real seconds until it goes

    // The notice DesktopShareSheet takes.
    static void Show(const std::string& filePath, const std::string& text, DesktopShareSheet::HandedOver how);

protected:
    // Every frame, in real time: counts down and goes.
    void Update(float dt) override;
};

void ShowShareNotice(const std::string& filePath, const std::string& text, DesktopShareSheet::HandedOver how);

}  // namespace lb
