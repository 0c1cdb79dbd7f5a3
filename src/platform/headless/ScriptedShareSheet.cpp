/*
 * Logs share requests and unregisters itself when destroyed.
 */
#include "platform/headless/ScriptedShareSheet.h"

#include <filesystem>

#include "platform/PlatformServices.h"

namespace lb {

ScriptedShareSheet::~ScriptedShareSheet() {
    if (PlatformServices::shareSheet() == this) PlatformServices::SetShareSheet(nullptr);
}

void ScriptedShareSheet::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
    std::error_code ec;
    // Checked at the call, so deleting the file later changes nothing; with ec, a failed check
    // gives false instead of throwing.
    shared.push_back({filePath, subject, text, std::filesystem::is_regular_file(filePath, ec)});
}

}  // namespace lb
