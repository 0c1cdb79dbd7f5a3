#pragma once
// The balance report's picture: gems and stars over the battles of each seed, and the
// first-attempt win rate of every level on each difficulty against the band the campaign aims
// for. Drawn on the atlas tools' picture with SDL_ttf for the labels.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace lb::balance {

class BalanceReport;

class BalancePlot {
public:
    explicit BalancePlot(const std::string& _fontPath);
    ~BalancePlot();
    BalancePlot(const BalancePlot&) = delete;
    BalancePlot& operator=(const BalancePlot&) = delete;

    // Throws std::runtime_error when the file cannot be written.
    void Write(const BalanceReport& _report, const std::string& _path) const;

private:
    TTF_Font* title_ = nullptr;
    TTF_Font* label_ = nullptr;
};

}  // namespace lb::balance
