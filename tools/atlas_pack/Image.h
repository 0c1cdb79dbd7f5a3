#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lb::atlas {

// A straight-alpha RGBA8 picture in memory, rows top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* pixel(int x, int y) { return &rgba_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    const std::vector<std::uint8_t>& bytes() const { return rgba_; }

    // PNG reading through SDL2_image, writing through libpng (unfiltered rows, which decode fast);
    // both throw std::runtime_error naming the file.
    static Image load(const std::string& path);
    // Copies any SDL surface (converted to RGBA); throws when SDL cannot convert it.
    static Image fromSurface(SDL_Surface* surface);
    void save(const std::string& path) const;

    // Gives fully transparent pixels the colour of their opaque neighbours (alpha stays 0), so
    // linear filtering at sprite edges blends towards the sprite's own colour, not black.
    void bleedColour(int passes);

    // Copies `src` with its top-left at (x, y) and repeats its edge pixels `pad` pixels outward,
    // corners included, so a sampler that strays past the edge still reads the sprite.
    void blitExtruded(const Image& src, int x, int y, int pad);

    // The smallest rectangle holding every pixel with alpha above 0; false when there is none.
    bool opaqueBounds(int& x, int& y, int& w, int& h) const;
    // True when every pixel has full alpha.
    bool fullyOpaque() const;

    // Copies the w×h rectangle at (x, y) out of this picture.
    Image crop(int x, int y, int w, int h) const;

    // Area-averaged shrink to exactly w×h (w, h ≤ the current size), weighting by alpha.
    Image shrunk(int w, int h) const;

    // Nearest-neighbour enlargement by a whole factor (≥ 1), for inspecting small sprites.
    Image grown(int factor) const;

    // Draws `src` over this picture at (x, y) with ordinary "over" blending.
    void drawOver(const Image& src, int x, int y);

    // Paints a rectangle (clipped) with one colour given as 0xRRGGBBAA.
    void fillRect(int x, int y, int w, int h, std::uint32_t rgba);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace lb::atlas
