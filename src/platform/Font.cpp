/*
 * Finds a baked font file by name and wraps its path in a Font; the face itself is not opened
 * here, and Title and Body go through Resources instead of calling the loader directly.
 */
#include "platform/Font.h"

#include <filesystem>

#include "platform/Resources.h"

namespace lb {

namespace {
// Counts up and never hands a number back, so a cache keyed by id cannot mistake a new font for a
// destroyed one.
int g_nextFontId = 1;
}

Font::Font(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)), id_(g_nextFontId++) {}

std::shared_ptr<Font> Font::LoadFromAssets(const std::string& name) {
    for (const char* ext : {".otf", ".ttf"}) {
        const auto path = Resources::AssetPath("fonts/" + name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return std::make_shared<Font>(name, path.string());
    }
    return nullptr;
}

const Font* Font::Title() { return Resources::Load<Font>("Fonts/title"); }
const Font* Font::Body() { return Resources::Load<Font>("Fonts/body"); }

}  // namespace lb
