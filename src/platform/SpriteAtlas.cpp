/*
 * Reads an atlas index into texture pages and named sprites, and looks sprites up. Pages are built
 * first because each sprite takes a pointer to its page by index; a missing required field, a
 * wrong type or a bad page number throws and drops the whole atlas rather than leaving it half
 * filled. The sprites point into pages the atlas owns, so the atlas has to outlive their use.
 */
#include "platform/SpriteAtlas.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace lb {

namespace {
// An index's outline (points in pixels of the stored part) as fractions of it. One the device
// could not draw (too few or too many points) is left out: the whole quad is drawn instead.
void ReadOutline(const nlohmann::json& points, const Rect& stored, QuadOutline& out) {
    // Cleared first, so the early return leaves a count of 0, which DrawSpriteRegion takes as no
    // outline.
    out = {};
    if (!points.is_array() || points.size() < 3 || points.size() > QuadOutline::kMaxPoints || stored.w <= 0 || stored.h <= 0)
        return;
    for (const auto& p : points) {
        out.points[static_cast<size_t>(out.count++)] = {Clamp01(p.at(0).get<float>() / stored.w),
                                                        Clamp01(p.at(1).get<float>() / stored.h)};
    }
    // Shoelace sum, twice the signed area: the points (0,0), (1,0), (0,1) sum to 1, so the area is
    // 0.5 of the stored part. The abs makes the winding direction irrelevant.
    float twice = 0;
    for (int i = 0; i < out.count; ++i) {
        const Vec2 a = out.points[static_cast<size_t>(i)], b = out.points[static_cast<size_t>((i + 1) % out.count)];
        twice += a.x * b.y - a.y * b.x;
    }
    out.area = std::abs(twice) * 0.5f;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFromFiles(const std::string& name, const std::string& jsonFile,
                                                        const std::string& defaultPng) {
    const auto text = Files::ReadAll(jsonFile);
    if (!text) {
        Log::Debug("atlas " + name + ": cannot read " + jsonFile);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = name;
    try {
        const auto doc = nlohmann::json::parse(*text);
        const std::filesystem::path dir = std::filesystem::path(jsonFile).parent_path();
        if (doc.contains("pages")) {
            for (const auto& p : doc.at("pages")) {
                const std::string file = p.at("file").get<std::string>();
                // A page is a plain file beside the index, never a path elsewhere.
                if (file.empty() || std::filesystem::path(file).filename() != std::filesystem::path(file))
                    throw std::runtime_error("page file '" + file + "' is not a plain file name");
                // Pages of a group get a name of their own: atlas "ui" with group "menu" gives
                // "ui.menu".
                const std::string group = p.value("group", "");
                atlas->pages_.push_back(std::make_unique<TexturePage>(
                    group.empty() ? name : name + "." + group, (dir / file).string(), p.at("size").at(0).get<int>(),
                    p.at("size").at(1).get<int>()));
            }
        } else {
            // Without a size the page is given 0 by 0.
            const auto size = doc.value("size", std::vector<int>{0, 0});
            atlas->pages_.push_back(
                std::make_unique<TexturePage>(name, defaultPng, size.size() > 0 ? size[0] : 0, size.size() > 1 ? size[1] : 0));
        }
        const float ppu = doc.value("ppu", Sprite::kDefaultPixelsPerUnit);
        for (const auto& [key, v] : doc.at("sprites").items()) {
            Sprite s;
            s.name = name + "/" + key;
            s.rect = {v.at("x").get<float>(), v.at("y").get<float>(), v.at("w").get<float>(), v.at("h").get<float>()};
            if (v.contains("size")) {
                // Stored trimmed: x, y, w, h are the kept part; the whole picture lies around it.
                const float tx = v.contains("trim") ? v["trim"].at(0).get<float>() : 0;
                const float ty = v.contains("trim") ? v["trim"].at(1).get<float>() : 0;
                // trim takes the stored rectangle before rect is overwritten. Stored at (100, 50)
                // with a trim of 8 and 4, the whole picture starts at (92, 46); that margin may
                // lie over other sprites or off the page, so only storedRect is drawn.
                s.trim = s.rect;
                s.rect = {s.trim.x - tx, s.trim.y - ty, v["size"].at(0).get<float>(), v["size"].at(1).get<float>()};
            }
            s.opaque = v.value("opaque", false);
            // Runs after trim is set, since storedRect depends on it.
            if (v.contains("outline")) ReadOutline(v["outline"], s.storedRect(), s.outline);
            if (v.contains("pivot")) s.pivot = {v["pivot"].at(0).get<float>(), v["pivot"].at(1).get<float>()};
            if (v.contains("border"))
                for (size_t i = 0; i < 4; ++i) s.border[i] = v["border"].at(i).get<float>();
            // Sprite::size divides by this, so zero or less falls back to the default.
            s.pixelsPerUnit = ppu > 0 ? ppu : Sprite::kDefaultPixelsPerUnit;
            s.page_ = atlas->pages_.at(v.value("page", size_t{0})).get();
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

// Looks up by the key alone, without the atlas name that Sprite::name carries. The pointer is into
// the map and lives no longer than the atlas.
const Sprite* SpriteAtlas::Find(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace lb
