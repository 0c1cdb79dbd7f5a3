#include "AtlasBuilder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "RectPacker.h"

namespace lb::atlas {

void AtlasBuilder::add(Sprite sprite) { sprites_.push_back(std::move(sprite)); }

namespace {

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

// How far along the edges each corner of `img` (top-left, top-right, bottom-right,
// bottom-left) can be cut at 45 degrees and keep kCutMargin clear pixels before the first
// visible one; each at most half the shorter side, so the cuts never meet.
std::array<int, 4> CornerCuts(const Image& img) {
    const int w = img.width(), h = img.height();
    std::array<int, 4> near{w + h, w + h, w + h, w + h};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (img.pixel(x, y)[3] == 0) continue;
            // The pixel's nearest point to each corner, in steps along both edges.
            near[0] = std::min(near[0], x + y);
            near[1] = std::min(near[1], (w - x - 1) + y);
            near[2] = std::min(near[2], (w - x - 1) + (h - y - 1));
            near[3] = std::min(near[3], x + (h - y - 1));
        }
    std::array<int, 4> cut{};
    for (size_t i = 0; i < 4; ++i) cut[i] = std::clamp(near[i] - AtlasBuilder::kCutMargin, 0, std::min(w, h) / 2);
    return cut;
}

}  // namespace

void AtlasBuilder::build(const std::string& atlasName) {
    // Sorting by name makes the layout independent of the order files were listed in.
    std::sort(sprites_.begin(), sprites_.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    std::set<std::string> seen;
    std::vector<Rect> cells, trims;
    cells.reserve(sprites_.size());
    trims.reserve(sprites_.size());
    for (const Sprite& s : sprites_) {
        if (!seen.insert(s.name).second) throw std::runtime_error(atlasName + ": sprite name repeats: " + s.name);
        if (s.pixels.empty()) throw std::runtime_error(atlasName + "/" + s.name + ": empty picture");
        const int w = s.pixels.width() + 2 * kPad, h = s.pixels.height() + 2 * kPad;
        if (w > kMaxSide || h > kMaxSide) {
            throw std::runtime_error(atlasName + "/" + s.name + ": " + std::to_string(s.pixels.width()) + "x" +
                                     std::to_string(s.pixels.height()) + " is larger than an atlas");
        }
        trims.push_back(TrimOf(s));
        cells.push_back({0, 0, trims.back().w + 2 * kPad, trims.back().h + 2 * kPad});
    }
    int width = 0, height = 0;
    const auto layout = RectPacker::packTight(cells, kMaxSide, width, height);
    if (!layout) {
        throw std::runtime_error(atlasName + ": sprites do not fit one " + std::to_string(kMaxSide) + "x" +
                                 std::to_string(kMaxSide) + " atlas; split the folder");
    }
    // Round up to a multiple of 4: some GPU upload paths like aligned rows.
    sheet_ = Image((width + 3) / 4 * 4, (height + 3) / 4 * 4);
    index_ = nlohmann::json{{"ppu", kPixelsPerUnit},
                            {"size", {sheet_.width(), sheet_.height()}},
                            {"sprites", nlohmann::json::object()}};
    for (size_t i = 0; i < sprites_.size(); ++i) {
        Sprite& s = sprites_[i];
        const Rect& cell = (*layout)[i];
        const Rect& t = trims[i];
        // Bled before the cut, so the stored pixels are the very ones an untrimmed sprite has.
        s.pixels.bleedColour(kPad + 2);
        const bool trimmed = t.w != s.pixels.width() || t.h != s.pixels.height();
        const auto& bd = s.meta.border;
        const bool sliced = bd[0] || bd[1] || bd[2] || bd[3];  // nine-sliced: its corners are drawn as cells
        const Image stored = trimmed ? s.pixels.crop(t.x, t.y, t.w, t.h) : s.pixels;
        const int x = cell.x + kPad, y = cell.y + kPad;
        sheet_.blitExtruded(stored, x, y, kPad);
        nlohmann::json entry = {
            {"x", x},
            {"y", y},
            {"w", t.w},
            {"h", t.h},
            {"pivot", {s.meta.pivot[0], s.meta.pivot[1]}},
            {"border", {s.meta.border[0], s.meta.border[1], s.meta.border[2], s.meta.border[3]}},
        };
        if (trimmed) {
            entry["trim"] = {t.x, t.y};
            entry["size"] = {s.pixels.width(), s.pixels.height()};
        }
        if (stored.fullyOpaque()) entry["opaque"] = true;
        const std::array<int, 4> cut = sliced ? std::array<int, 4>{} : CornerCuts(stored);
        if (cut[0] || cut[1] || cut[2] || cut[3]) entry["cut"] = {cut[0], cut[1], cut[2], cut[3]};
        index_["sprites"][s.name] = std::move(entry);
    }
}

void AtlasBuilder::write(const std::string& dir, const std::string& atlasName) const {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    const fs::path png = fs::path(dir) / (atlasName + ".png");
    const fs::path json = fs::path(dir) / (atlasName + ".json");
    const fs::path pngTmp = png.string() + ".tmp";
    const fs::path jsonTmp = json.string() + ".tmp";
    sheet_.save(pngTmp.string());
    {
        std::ofstream out(jsonTmp, std::ios::binary | std::ios::trunc);
        out << index_.dump(1) << '\n';
        if (!out) throw std::runtime_error(jsonTmp.string() + ": cannot write");
    }
    fs::rename(pngTmp, png);
    fs::rename(jsonTmp, json);
}

}  // namespace lb::atlas
