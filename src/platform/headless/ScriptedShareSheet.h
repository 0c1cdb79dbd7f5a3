#pragma once
// A headless share sheet: records what would have been shared, and whether the file was there.
#include <string>
#include <vector>

#include "platform/ShareSheet.h"

namespace lb {

class ScriptedShareSheet : public ShareSheet {
public:
    ScriptedShareSheet() = default;
    ScriptedShareSheet(const ScriptedShareSheet&) = delete;
    ScriptedShareSheet& operator=(const ScriptedShareSheet&) = delete;
    // Leaves PlatformServices.
    ~ScriptedShareSheet() override;

    struct Shared {
        std::string file, subject, text;
        bool fileExisted = false;
    };
    std::vector<Shared> shared;

    void Share(const std::string& filePath, const std::string& subject, const std::string& text) override;
};

}  // namespace lb
