#include "AtlasBuilder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "RectPacker.h"

namespace lb::atlas {

namespace {

// Rounds up to a multiple of 4: some GPU upload paths like aligned rows.
int Aligned(int v) { return (v + 3) / 4 * 4; }

nlohmann::json SpriteEntry(const AtlasBuilder::Sprite& s, int page, int x, int y) {
    return {
        {"page", page},
        {"x", x},
        {"y", y},
        {"w", s.pixels.width()},
        {"h", s.pixels.height()},
        {"pivot", {s.meta.pivot[0], s.meta.pivot[1]}},
        {"border", {s.meta.border[0], s.meta.border[1], s.meta.border[2], s.meta.border[3]}},
    };
}

}  // namespace

void AtlasBuilder::add(Sprite sprite) { sprites_.push_back(std::move(sprite)); }

std::string AtlasBuilder::PageFile(const std::string& atlasName, const std::string& group, int nth) {
    // Appended piece by piece: gcc 12 warns falsely on "." + std::string.
    std::string file = atlasName;
    if (!group.empty()) file.append(".").append(group);
    if (nth > 1) file.append("-").append(std::to_string(nth));
    return file.append(".png");
}

void AtlasBuilder::build(const std::string& atlasName) {
    // Sorting makes the layout independent of the order files were listed in; the atlas folder's
    // own group comes first.
    std::sort(sprites_.begin(), sprites_.end(), [](const Sprite& a, const Sprite& b) {
        return a.group != b.group ? a.group < b.group : a.name < b.name;
    });
    std::set<std::string> seen;
    for (const Sprite& s : sprites_) {
        if (!seen.insert(s.name).second) throw std::runtime_error(atlasName + ": sprite name repeats: " + s.name);
        if (s.pixels.empty()) throw std::runtime_error(atlasName + "/" + s.name + ": empty picture");
        if (s.pixels.width() + 2 * kPad > kMaxSide || s.pixels.height() + 2 * kPad > kMaxSide) {
            throw std::runtime_error(atlasName + "/" + s.name + ": " + std::to_string(s.pixels.width()) + "x" +
                                     std::to_string(s.pixels.height()) + " is larger than an atlas page");
        }
    }
    pages_.clear();
    index_ = nlohmann::json{{"ppu", kPixelsPerUnit}, {"pages", nlohmann::json::array()},
                            {"sprites", nlohmann::json::object()}};
    for (size_t first = 0; first < sprites_.size();) {
        const std::string group = sprites_[first].group;
        size_t end = first;
        while (end < sprites_.size() && sprites_[end].group == group) ++end;
        std::vector<Rect> cells;
        for (size_t i = first; i < end; ++i)
            cells.push_back({0, 0, sprites_[i].pixels.width() + 2 * kPad, sprites_[i].pixels.height() + 2 * kPad});
        const auto layout = RectPacker::packPages(cells, kMaxSide);
        if (!layout) throw std::runtime_error(atlasName + ": a sprite of group '" + group + "' fits no page");
        int nth = 0;
        for (const RectPacker::Page& plan : *layout) {
            Page page;
            page.group = group;
            page.file = PageFile(atlasName, group, ++nth);
            page.sheet = Image(Aligned(plan.w), Aligned(plan.h));
            const int pageIndex = static_cast<int>(pages_.size());
            for (size_t k = 0; k < plan.members.size(); ++k) {
                Sprite& s = sprites_[first + plan.members[k]];
                const Rect& cell = plan.rects[k];
                s.pixels.bleedColour(kPad + 2);
                const int x = cell.x + kPad, y = cell.y + kPad;
                page.sheet.blitExtruded(s.pixels, x, y, kPad);
                index_["sprites"][s.name] = SpriteEntry(s, pageIndex, x, y);
            }
            index_["pages"].push_back(
                {{"file", page.file}, {"group", group}, {"size", {page.sheet.width(), page.sheet.height()}}});
            pages_.push_back(std::move(page));
        }
        first = end;
    }
}

void AtlasBuilder::write(const std::string& dir, const std::string& atlasName) const {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    const fs::path json = fs::path(dir) / (atlasName + ".json");
    // The pages the last bake wrote, to remove the ones this layout no longer has.
    std::set<std::string> before;
    if (std::ifstream old(json); old) {
        const auto doc = nlohmann::json::parse(old, nullptr, false);
        if (doc.is_object() && doc.contains("pages") && doc["pages"].is_array())
            for (const auto& p : doc["pages"])
                if (p.contains("file") && p["file"].is_string()) before.insert(p["file"].get<std::string>());
    }
    std::vector<std::pair<fs::path, fs::path>> renames;
    for (const Page& page : pages_) {
        const fs::path png = fs::path(dir) / page.file;
        const fs::path tmp = png.string() + ".tmp";
        page.sheet.save(tmp.string());
        renames.emplace_back(tmp, png);
        before.erase(page.file);
    }
    const fs::path jsonTmp = json.string() + ".tmp";
    {
        std::ofstream out(jsonTmp, std::ios::binary | std::ios::trunc);
        out << index_.dump(1) << '\n';
        if (!out) throw std::runtime_error(jsonTmp.string() + ": cannot write");
    }
    for (const auto& [from, to] : renames) fs::rename(from, to);
    fs::rename(jsonTmp, json);
    for (const std::string& gone : before) {
        // Only plain file names of this folder, whatever an old index says.
        if (fs::path(gone).filename() != fs::path(gone) || fs::path(gone).extension() != ".png") continue;
        std::error_code ec;
        fs::remove(fs::path(dir) / gone, ec);
    }
}

}  // namespace lb::atlas
