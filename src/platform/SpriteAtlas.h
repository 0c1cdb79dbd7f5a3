#pragma once
// One baked atlas: <assetRoot>/atlases/<atlas>.json (sprite rectangles, pivots, borders, and the
// pages that hold them) and its page pictures. The JSON is enough for sizes and pivots; a page's
// texture is made when the page is first needed and given back when no scene uses it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Sprite.h"
#include "platform/TexturePage.h"

namespace lb {

class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
public:
    // Parses the atlas index; page files are named relative to its folder. An index without
    // "pages" has one page, `defaultPng`. nullptr (with a log line) when missing or malformed.
    static std::shared_ptr<SpriteAtlas> LoadFromFiles(const std::string& name, const std::string& jsonFile,
                                                      const std::string& defaultPng);
    // Atlas "<name>" from the asset folder.
    static std::shared_ptr<SpriteAtlas> LoadFromAssets(const std::string& name);

    const std::string& name() const { return name_; }
    const Sprite* Find(const std::string& sprite) const;
    size_t spriteCount() const { return sprites_.size(); }
    size_t pageCount() const { return pages_.size(); }
    TexturePage& page(size_t i) const { return *pages_.at(i); }

private:
    std::string name_;
    std::vector<std::unique_ptr<TexturePage>> pages_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace lb
