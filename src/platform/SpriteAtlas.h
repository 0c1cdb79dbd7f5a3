#pragma once
// One baked atlas: <assetRoot>/atlases/<atlas>.json (sprite rectangles, pivots, borders) and its
// .png. The JSON is enough for sizes and pivots; the texture loads on first draw.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Sprite.h"

namespace lb {

class SpriteAtlas : public std::enable_shared_from_this<SpriteAtlas> {
public:
    // Parses the atlas index; nullptr (with a log line) when missing or malformed.
    static std::shared_ptr<SpriteAtlas> LoadFromFiles(const std::string& name, const std::string& jsonFile,
                                                      const std::string& pngFile);
    // Atlas "<name>" from the asset folder.
    static std::shared_ptr<SpriteAtlas> LoadFromAssets(const std::string& name);

    const std::string& name() const { return name_; }
    const Sprite* Find(const std::string& sprite) const;
    size_t spriteCount() const { return sprites_.size(); }
    // Loads the PNG through the current backend's render device the first time (0 without one).
    TextureId texture() const;

private:
    std::string name_;
    std::string pngFile_;
    std::unordered_map<std::string, Sprite> sprites_;
    mutable TextureId texture_ = 0;
    mutable const RenderDevice* textureDevice_ = nullptr;  // the device the texture belongs to
};

}  // namespace lb
