#include "platform/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lb {

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromFiles(const std::string& name, const std::string& jsonFile,
                                                        const std::string& pngFile) {
    const auto text = Files::ReadAll(jsonFile);
    if (!text) {
        Log::Debug("atlas " + name + ": cannot read " + jsonFile);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = name;
    atlas->pngFile_ = pngFile;
    try {
        const auto doc = nlohmann::json::parse(*text);
        const float ppu = doc.value("ppu", Sprite::kDefaultPixelsPerUnit);
        for (const auto& [key, v] : doc.at("sprites").items()) {
            Sprite s;
            s.name = name + "/" + key;
            s.rect = {v.at("x").get<float>(), v.at("y").get<float>(), v.at("w").get<float>(), v.at("h").get<float>()};
            if (v.contains("size")) {
                // Stored trimmed: x, y, w, h are the kept part; the whole picture lies around it.
                const float tx = v.contains("trim") ? v["trim"].at(0).get<float>() : 0;
                const float ty = v.contains("trim") ? v["trim"].at(1).get<float>() : 0;
                s.trim = s.rect;
                s.rect = {s.trim.x - tx, s.trim.y - ty, v["size"].at(0).get<float>(), v["size"].at(1).get<float>()};
            }
            s.opaque = v.value("opaque", false);
            if (v.contains("cut"))
                for (size_t i = 0; i < 4; ++i) s.cut[i] = v["cut"].at(i).get<float>();
            if (v.contains("pivot")) s.pivot = {v["pivot"].at(0).get<float>(), v["pivot"].at(1).get<float>()};
            if (v.contains("border"))
                for (size_t i = 0; i < 4; ++i) s.border[i] = v["border"].at(i).get<float>();
            s.pixelsPerUnit = ppu > 0 ? ppu : Sprite::kDefaultPixelsPerUnit;
            s.atlas_ = atlas.get();
            atlas->sprites_.emplace(key, std::move(s));
        }
    } catch (const std::exception& e) {
        Log::Debug("atlas " + name + ": bad index " + jsonFile + ": " + e.what());
        return nullptr;
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromAssets(const std::string& name) {
    const auto base = Resources::AssetPath("atlases/" + name);
    return LoadFromFiles(name, base.string() + ".json", base.string() + ".png");
}

const Sprite* SpriteAtlas::Find(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

TextureId SpriteAtlas::texture() const {
    Backend* backend = Engine::Get().backend();
    RenderDevice* dev = backend ? backend->renderDevice() : nullptr;
    if (!dev) return 0;
    if (dev != textureDevice_) {
        textureDevice_ = dev;
        texture_ = dev->LoadTexture(pngFile_);
        if (!texture_) Log::Debug("atlas " + name_ + ": cannot load " + pngFile_);
    }
    return texture_;
}

}  // namespace lb
