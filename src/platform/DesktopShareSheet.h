#pragma once
// The desktop's share sheet: there is no system sheet, so it opens the folder holding the file
// with the desktop's file manager (through the backend, no shell) and leaves the sharing to the
// player. The subject and text go to the log and to the notice the content layer may show.
#include <functional>
#include <string>

#include "platform/ShareSheet.h"

namespace lb {

class DesktopShareSheet : public ShareSheet {
public:
    // How the file reached the player.
    enum class HandedOver { Kept, FolderOpened, Downloaded };
    // Told where the file is, with what text and how it was handed over, to put a notice on
    // screen; may be empty.
    using Notice = std::function<void(const std::string& filePath, const std::string& text, HandedOver how)>;

    DesktopShareSheet() = default;
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;
    // Leaves PlatformServices.
    ~DesktopShareSheet() override;

    void SetNotice(Notice n) { notice_ = std::move(n); }
    // The file:// URL of a folder, with the characters a URL cannot hold escaped.
    static std::string FolderUrl(const std::string& folder);

    void Share(const std::string& filePath, const std::string& subject, const std::string& text) override;

private:
    Notice notice_;
};

}  // namespace lb
