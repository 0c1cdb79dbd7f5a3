/*
 * Hands a file to the player by asking the backend to offer it first and, if that fails, to open
 * the file's folder, then reports the outcome through the notice. Without a backend the outcome
 * stays Kept and the notice still runs; a missing file ends the call before either.
 */
#include "platform/DesktopShareSheet.h"

#include <cstdio>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"

namespace lb {

DesktopShareSheet::~DesktopShareSheet() {
    // A sheet registered after this one stays in place.
    if (PlatformServices::shareSheet() == this) PlatformServices::SetShareSheet(nullptr);
}

std::string DesktopShareSheet::FolderUrl(const std::string& folder) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(folder).generic_string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            url += buf;
        }
    }
    return url;
}

void DesktopShareSheet::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
    // With the error_code overload a failed lookup reads as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) {
        Log::Debug("SHARE SHEET: no file " + filePath);
        return;
    }
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    Log::Debug("SHARE SHEET: " + subject + ": " + text + " [" + filePath + "]");
    Backend* backend = Engine::Get().backend();
    HandedOver how = HandedOver::Kept;
    if (backend && backend->OfferFile(filePath))
        how = HandedOver::Downloaded;
    else if (backend && backend->OpenLink(FolderUrl(folder)))
        how = HandedOver::FolderOpened;
    if (notice_) notice_(filePath, text, how);
}

}  // namespace lb
