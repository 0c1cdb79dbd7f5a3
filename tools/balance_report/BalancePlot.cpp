/*
 * Draws a balance report as one PNG with three stacked charts: gems per battle, stars per battle
 * and first-attempt win rates per level. The constructor starts SDL_ttf and opens two sizes of one
 * font, which Write() needs for its labels and the destructor gives back. Write() finds the data's
 * maxima first, since a Panel's scale must be known before anything is plotted; it then draws each
 * frame and lays the data over it.
 */
#include "BalancePlot.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "BalanceReport.h"
#include "Image.h"

namespace lb::balance {

namespace {

using atlas::Image;

constexpr int kWidth = 1600;
constexpr int kPanelHeight = 380;
// The margins hold titles and axis labels and leave 1600 - 90 - 30 = 1480 by 380 - 50 - 40 = 290
// pixels for data in each panel.
constexpr int kMarginLeft = 90, kMarginRight = 30, kMarginTop = 50, kMarginBottom = 40;
constexpr std::uint32_t kPaper = 0xf2dfb4ff;
constexpr std::uint32_t kInk = 0x1d1a24ff;
constexpr std::uint32_t kGrid = 0xd8c49aff;
constexpr std::uint32_t kBand = 0xe3f0c8ff;
constexpr std::uint32_t kSeedColours[] = {0x9b1b1bff, 0x3f6fb5ff, 0x4d8f1fff, 0xff6a1aff,
                                          0x7d5a8cff, 0x2a9d9dff, 0xb58a1fff, 0x5a5a5aff};
// Indexed like the order array in Write(); the two must stay in step or the legend names the wrong
// colour.
constexpr std::uint32_t kDifficultyColours[] = {0x4d8f1fff, 0xff6a1aff, 0x7d5a8cff};

void Dot(Image& img, int x, int y, int r, std::uint32_t c) { img.fillRect(x - r, y - r, 2 * r + 1, 2 * r + 1, c); }

void Line(Image& img, int x0, int y0, int x1, int y1, std::uint32_t c, int thick) {
    // One step per pixel along the longer axis leaves no gaps. The minimum of 1 avoids dividing by
    // zero when both ends coincide.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        img.fillRect(x - thick / 2, y - thick / 2, thick, thick, c);
    }
}

// A plotting area: data ranges mapped onto a rectangle of the picture.
struct Panel {
    int x = 0, y = 0, w = 0, h = 0;
    double xMax = 1, yMax = 1;
    int Px(double v) const { return x + static_cast<int>(std::lround(v / xMax * w)); }
    // Picture rows grow downward, so the value is subtracted from the bottom: 0 lands on y + h and
    // yMax on y. Both maxima must be non-zero; values beyond them fall outside the panel.
    int Py(double v) const { return y + h - static_cast<int>(std::lround(v / yMax * h)); }
};

// Rounds the raw step up to 1, 2, 5 or 10 times a power of ten. A range of 230 in 10 ticks gives
// 23, the power is 10, and 50 is the first step that reaches it. The range must be positive for
// the logarithm.
double NiceStep(double range, int ticks) {
    const double raw = range / ticks;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
}

}  // namespace

BalancePlot::BalancePlot(const std::string& fontPath) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    title_ = TTF_OpenFont(fontPath.c_str(), 22);
    label_ = TTF_OpenFont(fontPath.c_str(), 14);
    if (!title_ || !label_) throw std::runtime_error(fontPath + ": cannot open font: " + TTF_GetError());
}

BalancePlot::~BalancePlot() {
    if (title_) TTF_CloseFont(title_);
    if (label_) TTF_CloseFont(label_);
    // Comes last, because the fonts have to be closed while SDL_ttf is still running.
    TTF_Quit();
}

void BalancePlot::Write(const BalanceReport& report, const std::string& path) const {
    Image img(kWidth, 3 * kPanelHeight);
    img.fillRect(0, 0, img.width(), img.height(), kPaper);

    // x is the text's centre for align 0, its right end for a positive align and its left end for
    // a negative one; y is its middle row.
    const auto text = [&](const std::string& s, TTF_Font* font, int x, int y, int align) {
        SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{0x1d, 0x1a, 0x24, 0xff});
        // Text that cannot be rendered is left out and the rest of the chart is still drawn.
        if (!surf) return;
        const Image t = Image::fromSurface(surf);
        SDL_FreeSurface(surf);
        img.drawOver(t, x - (align == 0 ? t.width() / 2 : align > 0 ? t.width() : 0), y - t.height() / 2);
    };
    const auto frame = [&](int row, const std::string& title, double xMax, double yMax, const std::string& xName,
                           const std::string& yName, bool percent) {
        Panel p;
        p.x = kMarginLeft;
        p.y = row * kPanelHeight + kMarginTop;
        p.w = kWidth - kMarginLeft - kMarginRight;
        p.h = kPanelHeight - kMarginTop - kMarginBottom;
        // At least 1, so a report without data still gives a usable scale for Px(), Py() and
        // NiceStep().
        p.xMax = std::max(xMax, 1.0);
        p.yMax = std::max(yMax, 1.0);
        text(title, title_, kWidth / 2, row * kPanelHeight + 20, 0);
        const double yStep = NiceStep(p.yMax, 5), xStep = NiceStep(p.xMax, 10);
        // Adding the step repeatedly gathers rounding error; the small allowance keeps the top
        // grid line from being dropped.
        for (double v = 0; v <= p.yMax + 1e-9; v += yStep) {
            img.fillRect(p.x, p.Py(v), p.w, 1, kGrid);
            text(percent ? std::to_string(static_cast<int>(v * 100)) + " %" : std::to_string(static_cast<int>(v)), label_, p.x - 8,
                 p.Py(v), 1);
        }
        for (double v = 0; v <= p.xMax + 1e-9; v += xStep) text(std::to_string(static_cast<int>(v)), label_, p.Px(v), p.y + p.h + 14, 0);
        img.fillRect(p.x, p.y, 2, p.h, kInk);
        img.fillRect(p.x, p.y + p.h, p.w, 2, kInk);
        text(xName, label_, p.x + p.w, p.y + p.h + 30, 1);
        text(yName, label_, p.x + 6, p.y - 12, -1);
        return p;
    };
    const auto seedLines = [&](const Panel& p, const std::function<double(const CampaignRecord::Battle&)>& value) {
        for (size_t s = 0; s < report.runs().size(); ++s) {
            // py = -1 marks that there is no earlier point yet, so a run's first battle only sets
            // the start of its line.
            int px = p.Px(0), py = -1;
            for (const CampaignRecord::Battle& b : report.runs()[s].battles) {
                const int x = p.Px(b.index), y = p.Py(value(b));
                // Colours repeat from the ninth run on.
                if (py >= 0) Line(img, px, py, x, y, kSeedColours[s % 8], 2);
                px = x;
                py = y;
            }
        }
    };

    // Gems and stars over the battles.
    double battles = 1, gems = 1, stars = 1, cost = 0;
    for (const CampaignRecord& r : report.runs()) {
        cost = std::max(cost, static_cast<double>(r.starCostOfAll));
        for (const CampaignRecord::Battle& b : r.battles) {
            battles = std::max(battles, static_cast<double>(b.index));
            gems = std::max(gems, static_cast<double>(b.gemsAfter));
            stars = std::max(stars, static_cast<double>(b.stars));
        }
    }
    const Panel g = frame(0, "Gems after each battle, one line per seed", battles, gems * 1.05, "battle", "gems", false);
    seedLines(g, [](const CampaignRecord::Battle& b) { return b.gemsAfter; });
    // The axis covers the upgrade cost as well as the stars, so the dashed line stays inside the
    // panel even when no run comes near it.
    const Panel s = frame(1, "Stars after each battle, one line per seed (dashes: every star upgrade on at once)", battles,
                          std::max(stars, cost) * 1.05, "battle", "stars", false);
    for (int x = s.x; x < s.x + s.w; x += 16) img.fillRect(x, s.Py(cost), 8, 2, kInk);
    seedLines(s, [](const CampaignRecord::Battle& b) { return b.stars; });

    // First-attempt win rate per level.
    const int levels = std::max(report.levels(), 1);
    // The axis runs to levels + 1, which keeps the first and last bars clear of both ends.
    const Panel w = frame(2, "First-attempt win rate per level: easy (bars), normal, nightmare (shaded: 50-95 %)", levels + 1, 1.0,
                          "level", "won", true);
    // Py(0.95) is the upper edge, as higher rates have smaller rows. The band is painted before
    // the bars and lines so that they stay visible on it.
    img.fillRect(w.x + 2, w.Py(0.95), w.w - 2, w.Py(0.5) - w.Py(0.95), kBand);
    // A bar takes 60 % of a level's slot: with 19 levels that is 1480 / 20 * 0.6 = 44.4 pixels.
    const double barWidth = static_cast<double>(w.w) / (levels + 1) * 0.6;
    const DIFFICUFT order[] = {DIFFICUFT::easy, DIFFICUFT::normal, DIFFICUFT::nightmare};
    // Easy goes first, so the lines of the other two lie over its bars.
    for (int d = 0; d < 3; ++d) {
        int px = -1, py = -1;
        for (int level = 1; level <= levels; ++level) {
            const BalanceReport::LevelRow r = report.Level(level, order[d]);
            // A level nobody tried has no rate to show; the line then joins the levels on either
            // side of it.
            if (r.attempts == 0) continue;
            const int x = w.Px(level), y = w.Py(r.FirstWinRate());
            if (d == 0) {
                img.fillRect(x - static_cast<int>(barWidth / 2), y, static_cast<int>(barWidth), w.Py(0) - y, kDifficultyColours[0]);
                continue;
            }
            if (px >= 0) Line(img, px, py, x, y, kDifficultyColours[d], 2);
            Dot(img, x, y, 3, kDifficultyColours[d]);
            px = x;
            py = y;
        }
    }
    for (int d = 0; d < 3; ++d) {
        // Three entries of 110 pixels fill the last 330 before the panel's right edge.
        const int x = w.x + w.w - 330 + d * 110;
        img.fillRect(x, w.y - 20, 16, 12, kDifficultyColours[d]);
        text(std::string(EnumName(order[d])), label_, x + 22, w.y - 14, -1);
    }
    img.save(path);
}

}  // namespace lb::balance
