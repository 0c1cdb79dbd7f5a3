/*
 * Turns baked atlases into one picture of labelled thumbnails. Each addAtlas call reads an index
 * and its page pictures, cuts out the sprites, scales them and stores them as a section; write
 * then lays the stored sections out in rows, in the order they were added, and paints them.
 * Atlases must be added before write, which leaves the sections unchanged. The three fonts are
 * opened once by the constructor and are used while write paints titles and labels.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace lb::atlas {

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 224;     // thumbnail box of one column
constexpr int kGap = 12;
constexpr int kLabelH = 40;    // two text lines under each thumbnail
constexpr int kMargin = 24;
constexpr int kTitleH = 44;
// Colours are packed as red, green, blue, alpha from the highest byte down; text() takes them
// apart in the same order.
constexpr std::uint32_t kSheetColour = 0x24212bff;
constexpr std::uint32_t kCheckA = 0x7a7a7aff;
constexpr std::uint32_t kCheckB = 0x9a9a9aff;

// Squares at the right and bottom edges are cut to the box. A box 460 wide holds 57 full squares
// and a last one 4 pixels wide.
void checker(Image& img, int x, int y, int w, int h) {
    constexpr int sq = 8;
    for (int yy = 0; yy < h; yy += sq) {
        for (int xx = 0; xx < w; xx += sq) {
            const bool odd = ((xx / sq) + (yy / sq)) % 2 != 0;
            img.fillRect(x + xx, y + yy, std::min(sq, w - xx), std::min(sq, h - yy), odd ? kCheckA : kCheckB);
        }
    }
}

// The black strokes go down first and are one pixel larger on every side, so the coloured cross
// keeps a dark outline and shows on light and dark sprites alike.
void pivotMark(Image& img, int cx, int cy) {
    img.fillRect(cx - 6, cy - 1, 13, 3, 0x000000ff);
    img.fillRect(cx - 1, cy - 6, 3, 13, 0x000000ff);
    img.fillRect(cx - 5, cy, 11, 1, 0xff2bd6ff);
    img.fillRect(cx, cy - 5, 1, 11, 0xff2bd6ff);
}

TTF_Font* openFont(const std::string& path, int size) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) throw std::runtime_error(path + ": cannot open font: " + TTF_GetError());
    return f;
}

}  // namespace

ContactSheet::ContactSheet(const std::string& fontPath) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    title_ = openFont(fontPath, 24);
    label_ = openFont(fontPath, 13);
    small_ = openFont(fontPath, 11);
}

// Fonts are closed before TTF_Quit, as SDL_ttf must still be running when a font is released.
ContactSheet::~ContactSheet() {
    if (title_) TTF_CloseFont(title_);
    if (label_) TTF_CloseFont(label_);
    if (small_) TTF_CloseFont(small_);
    TTF_Quit();
}

Image ContactSheet::text(const std::string& s, TTF_Font* font, std::uint32_t rgba, int maxWidth) const {
    const SDL_Color c{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                      static_cast<Uint8>(rgba)};
    std::string shown = s;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, shown.c_str(), &w, &h);
    // Long names lose their middle, keeping the start and the distinctive end.
    while (w > maxWidth && shown.size() > 6) {
        const size_t mid = shown.size() / 2;
        // Three bytes around the middle give way to two dots, so each pass shortens the text by
        // one: 20 becomes 8 + 2 + 9 = 19. Later passes swallow the earlier dots, leaving a single
        // pair. At 6 bytes the loop ends even if the text is still too wide.
        shown = shown.substr(0, mid - 2) + ".." + shown.substr(mid + 1);
        TTF_SizeUTF8(font, shown.c_str(), &w, &h);
    }
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, shown.c_str(), c);
    if (!surf) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    Image img = Image::fromSurface(surf);
    SDL_FreeSurface(surf);
    return img;
}

void ContactSheet::addAtlas(const std::string& dir, const std::string& atlas) {
    const std::string jsonPath = dir + "/" + atlas + ".json";
    std::ifstream in(jsonPath);
    if (!in) throw std::runtime_error(jsonPath + ": cannot open");
    const nlohmann::json index = nlohmann::json::parse(in);
    std::vector<Image> pages;
    std::string sizes;
    // Pages are kept in index order because each sprite names its page by number.
    for (const auto& page : index["pages"]) {
        pages.push_back(Image::load(dir + "/" + page["file"].get<std::string>()));
        sizes += (sizes.empty() ? "" : ", ") + std::to_string(pages.back().width()) + "x" +
                 std::to_string(pages.back().height());
    }

    Section section;
    section.title = atlas + "  -  " + std::to_string(index["sprites"].size()) + " sprites, " +
                    (pages.size() == 1 ? "page " : std::to_string(pages.size()) + " pages ") + sizes;
    for (const auto& [name, r] : index["sprites"].items()) {
        const Image& sheet = pages.at(r["page"].get<size_t>());
        Cell cell;
        cell.name = name;
        // A trimmed sprite is shown whole: its stored part put back where it sits in the picture.
        const bool trimmed = r.contains("size");
        const int w = trimmed ? r["size"][0].get<int>() : r["w"].get<int>();
        const int h = trimmed ? r["size"][1].get<int>() : r["h"].get<int>();
        // Only a landscape sprite wider than 448 takes two columns: 1920x190 does, 500x600
        // doesn't.
        cell.span = w > 2 * kCell && w > h ? 2 : 1;
        const int boxW = cell.span * kCell + (cell.span - 1) * kGap;
        // The cap of 1.0 stops this step from enlarging. For 1920x190 in a 460 wide box the width
        // decides: 460 / 1920 is about 0.24, giving a thumbnail of 460x46.
        const double fit = std::min({1.0, static_cast<double>(boxW) / w, static_cast<double>(kCell) / h});
        Image full = sheet.crop(r["x"], r["y"], r["w"], r["h"]);
        if (trimmed) {
            Image whole(w, h);
            whole.drawOver(full, r["trim"][0], r["trim"][1]);
            full = std::move(whole);
        }
        // Tiny sprites (bullets, sparks) are enlarged by a whole factor so their drawing shows.
        const int grow = fit < 1.0 ? 1 : std::clamp(std::min(boxW / 2 / w, kCell / 2 / h), 1, 3);
        double scale = fit;
        if (grow > 1) {
            cell.thumb = full.grown(grow);
            scale = grow;
        } else if (fit < 1.0) {
            // Without the lower bound of 1, a very thin sprite could round to a side of zero.
            const int tw = std::max(1, static_cast<int>(std::lround(w * fit)));
            const int th = std::max(1, static_cast<int>(std::lround(h * fit)));
            cell.thumb = full.shrunk(tw, th);
        } else {
            cell.thumb = full;
        }
        cell.info = std::to_string(w) + "x" + std::to_string(h);
        if (scale != 1.0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "  (shown %.0f%%)", scale * 100);
            cell.info += buf;
        }
        const float px = r["pivot"][0], py = r["pivot"][1];
        cell.pivotX = px * cell.thumb.width();
        // The pivot is a fraction of the whole sprite with y counted from the bottom, so y is
        // flipped for the picture. Pivot (0.5, 0) on a 24x18 thumbnail lands at (12, 18), the
        // middle of its lower edge.
        cell.pivotY = (1.0f - py) * cell.thumb.height();
        section.cells.push_back(std::move(cell));
    }
    sections_.push_back(std::move(section));
}

void ContactSheet::write(const std::string& path) const {
    struct Placed {
        const Cell* cell;
        int x, y;
    };
    // Positions are worked out first because the picture's height is known only after the last
    // row. The entries point into sections_, which stays untouched during the call.
    std::vector<Placed> placed;
    std::vector<std::pair<const Section*, int>> titles;
    const int width = 2 * kMargin + kColumns * kCell + (kColumns - 1) * kGap;
    int y = kMargin;
    for (const Section& s : sections_) {
        titles.emplace_back(&s, y);
        y += kTitleH;
        int col = 0;
        for (const Cell& c : s.cells) {
            // A cell that doesn't fit starts a new row: a two-column cell at column 7 would need 9
            // of 8, so column 7 stays empty.
            if (col + c.span > kColumns) {
                col = 0;
                y += kCell + kLabelH + kGap;
            }
            placed.push_back({&c, kMargin + col * (kCell + kGap), y});
            col += c.span;
        }
        // Closes the section's last row, which the wrap above never counts. A section without
        // sprites still takes up one row.
        y += kCell + kLabelH + kGap + kGap;
    }
    const int height = y + kMargin;

    Image out(width, height);
    out.fillRect(0, 0, width, height, kSheetColour);
    for (const auto& [s, ty] : titles) {
        out.drawOver(text(s->title, title_, 0xf2dfb4ff, width - 2 * kMargin), kMargin, ty + 8);
        out.fillRect(kMargin, ty + kTitleH - 8, width - 2 * kMargin, 2, 0x5b3a1aff);
    }
    for (const Placed& p : placed) {
        const Cell& c = *p.cell;
        const int boxW = c.span * kCell + (c.span - 1) * kGap;
        checker(out, p.x, p.y, boxW, kCell);
        // Thumbnails sit centred in their box; the pivot mark follows.
        const int tx = p.x + (boxW - c.thumb.width()) / 2;
        const int ty = p.y + (kCell - c.thumb.height()) / 2;
        out.drawOver(c.thumb, tx, ty);
        pivotMark(out, tx + static_cast<int>(std::lround(c.pivotX)), ty + static_cast<int>(std::lround(c.pivotY)));
        out.drawOver(text(c.name, label_, 0xffffffff, boxW), p.x, p.y + kCell + 3);
        out.drawOver(text(c.info, small_, 0xb8b0c8ff, boxW), p.x, p.y + kCell + 21);
    }
    out.save(path);
}

}  // namespace lb::atlas
