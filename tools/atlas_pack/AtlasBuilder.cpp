#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "ConvexOutline.h"
#include "RectPacker.h"

namespace lb::atlas {

namespace {

// Rounds up to a multiple of 4: some GPU upload paths like aligned rows.
int Aligned(int v) { return (v + 3) / 4 * 4; }

// The part of a sprite's picture to store: its visible pixels and a clear margin, or the whole
// picture for a nine-sliced sprite (its borders are measured from the picture's edges) and for
// one with nothing visible.
Rect TrimOf(const AtlasBuilder::Sprite& s) {
    const Rect whole{0, 0, s.pixels.width(), s.pixels.height()};
    const auto& b = s.meta.border;
    if (b[0] || b[1] || b[2] || b[3]) return whole;
    int x = 0, y = 0, w = 0, h = 0;
    if (!s.pixels.opaqueBounds(x, y, w, h)) return whole;
    const int m = AtlasBuilder::kTrimMargin;
    const int x0 = std::max(0, x - m), y0 = std::max(0, y - m);
    const int x1 = std::min(whole.w, x + w + m), y1 = std::min(whole.h, y + h + m);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Stores sprite `s` (its part `t`) at (x, y) of `sheet` and answers its index entry.
nlohmann::json Store(AtlasBuilder::Sprite& s, const Rect& t, Image& sheet, int page, int x, int y) {
    // Bled before the cut, so the stored pixels are the very ones an untrimmed sprite has.
    s.pixels.bleedColour(AtlasBuilder::kPad + 2);
    const bool trimmed = t.w != s.pixels.width() || t.h != s.pixels.height();
    const auto& bd = s.meta.border;
    const bool sliced = bd[0] || bd[1] || bd[2] || bd[3];  // nine-sliced: its corners are drawn as cells
    const Image stored = trimmed ? s.pixels.crop(t.x, t.y, t.w, t.h) : s.pixels;
    sheet.blitExtruded(stored, x, y, AtlasBuilder::kPad);
    nlohmann::json entry = {
        {"page", page},
        {"x", x},
        {"y", y},
        {"w", t.w},
        {"h", t.h},
        {"pivot", {s.meta.pivot[0], s.meta.pivot[1]}},
        {"border", {bd[0], bd[1], bd[2], bd[3]}},
    };
    if (trimmed) {
        entry["trim"] = {t.x, t.y};
        entry["size"] = {s.pixels.width(), s.pixels.height()};
    }
    if (stored.fullyOpaque()) entry["opaque"] = true;
    if (!sliced) {
        const auto outline = ConvexOutline::Fit(stored, AtlasBuilder::kCutMargin, AtlasBuilder::kMaxOutlinePoints,
                                                AtlasBuilder::kTriangleCostPerSide);
        // Thousandths of a pixel: far inside the margin, and the index stays short.
        auto rounded = [](double v) { return std::round(v * 1000) / 1000; };
        for (const auto& p : outline) entry["outline"].push_back({rounded(p.x), rounded(p.y)});
    }
    return entry;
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
        std::vector<Rect> cells, trims;
        for (size_t i = first; i < end; ++i) {
            trims.push_back(TrimOf(sprites_[i]));
            cells.push_back({0, 0, trims.back().w + 2 * kPad, trims.back().h + 2 * kPad});
        }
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
                index_["sprites"][s.name] =
                    Store(s, trims[plan.members[k]], page.sheet, pageIndex, cell.x + kPad, cell.y + kPad);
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
