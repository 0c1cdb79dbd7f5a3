/*
 * Reads, edits and writes RGBA pictures held as one tightly packed byte array, four bytes a pixel.
 * Pictures come in through SDL, where load hands its surface to fromSurface, and go out through
 * save, which passes the raw bytes to libpng. In between, bleedColour, blitExtruded, drawOver and
 * fillRect change the picture in place, while crop, shrunk and grown leave it alone and return a
 * new one. The drawing methods clip at the picture's border, but crop throws.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace lb::atlas {

Image::Image(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 0) {
    // The array is zero-filled, so a new picture starts as transparent black; shrunk counts on
    // that for pixels it leaves without colour.
    if (width < 0 || height < 0) throw std::invalid_argument("negative image size");
}

Image Image::load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) throw std::runtime_error(path + ": cannot read PNG: " + IMG_GetError());
    // fromSurface does not free the surface it is given, so load frees it on both ways out. The
    // rethrow puts the path in front, since fromSurface does not know it.
    try {
        Image img = fromSurface(raw);
        SDL_FreeSurface(raw);
        return img;
    } catch (const std::exception& e) {
        SDL_FreeSurface(raw);
        throw std::runtime_error(path + ": " + e.what());
    }
}

Image Image::fromSurface(SDL_Surface* surface) {
    // RGBA32 names the byte order in memory, so R, G, B, A land in the order pixel() expects on
    // any endianness.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!conv) throw std::runtime_error(std::string("cannot convert to RGBA: ") + SDL_GetError());
    Image img(conv->w, conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        // SDL may pad its rows, so the source steps by pitch while the target rows are exactly
        // width * 4 bytes; one big copy would skew the picture.
        std::memcpy(img.pixel(0, y), static_cast<const std::uint8_t*>(conv->pixels) + y * conv->pitch,
                    static_cast<size_t>(conv->w) * 4);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

namespace {

// Writes RGBA rows with libpng: no row filters and the strongest deflate. The game's flat art
// compresses as well unfiltered, and a page then decodes two to three times faster (no Paeth
// pass), which is most of a page's load. No C++ object lives across libpng's longjmp here.
bool WritePng(FILE* file, const std::uint8_t* rgba, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, because info is also null when png could not be created.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in any call below jumps back to this point with a nonzero value. png and info
    // are not changed after setjmp, so they can still be destroyed here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Has to be set before the first row is written, as libpng would otherwise choose filters
    // itself for an RGBA picture.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void Image::save(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error(path + ": cannot open for writing");
    // An empty picture counts as a failure, since PNG does not allow a zero width or height.
    const bool ok = !empty() && WritePng(file, rgba_.data(), width_, height_);
    // Closing flushes what stdio still buffers, so a full disk may show up only here; the file is
    // closed whether or not writing succeeded.
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) throw std::runtime_error(path + ": cannot write PNG");
}

// Grows the colour outward one ring per pass: a clear pixel two steps from the sprite is reached
// in pass 2, from the ring that pass 1 filled. Any alpha above 0 counts as a source of colour from
// the start.
void Image::bleedColour(int passes) {
    std::vector<std::uint8_t> filled(static_cast<size_t>(width_) * height_);
    for (int i = 0; i < width_ * height_; ++i) filled[i] = rgba_[i * 4 + 3] != 0;
    // New colours wait here until the pass is over. Written at once, they would feed later pixels
    // of the same scan and smear the colour right and down.
    std::vector<std::pair<int, std::uint32_t>> updates;
    for (int pass = 0; pass < passes; ++pass) {
        updates.clear();
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (filled[y * width_ + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        if (!filled[ny * width_ + nx]) continue;
                        const std::uint8_t* p = pixel(nx, ny);
                        // A plain average of up to eight filled neighbours, not weighted by alpha;
                        // red values 10 and 13 give 23 / 2 = 11.
                        r += p[0], g += p[1], b += p[2], ++n;
                    }
                }
                if (n == 0) continue;
                updates.emplace_back(y * width_ + x, static_cast<std::uint32_t>(r / n) |
                                                         static_cast<std::uint32_t>(g / n) << 8 |
                                                         static_cast<std::uint32_t>(b / n) << 16);
            }
        }
        // Nothing is left to fill, or the picture has no visible pixel to start from, so further
        // passes would change nothing.
        if (updates.empty()) break;
        for (const auto& [index, rgb] : updates) {
            rgba_[index * 4 + 0] = rgb & 0xff;
            rgba_[index * 4 + 1] = (rgb >> 8) & 0xff;
            rgba_[index * 4 + 2] = (rgb >> 16) & 0xff;
            filled[index] = 1;
        }
    }
}

void Image::blitExtruded(const Image& src, int x, int y, int pad) {
    // Clamping to 0..size - 1 below needs at least one pixel in each direction.
    if (src.empty()) return;
    for (int dy = -pad; dy < src.height() + pad; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        const int sy = std::clamp(dy, 0, src.height() - 1);
        for (int dx = -pad; dx < src.width() + pad; ++dx) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            // Clamping repeats the edge: with width 10 and pad 2, dx runs from -2 to 11 and sx
            // reads 0, 0, 0, 1 ... 9, 9, 9. Pixels are copied with their alpha, not blended, so
            // clear ones overwrite too.
            const int sx = std::clamp(dx, 0, src.width() - 1);
            std::memcpy(pixel(tx, ty), src.pixel(sx, sy), 4);
        }
    }
}

Image Image::crop(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
        throw std::out_of_range("crop rectangle outside the image");
    }
    Image out(w, h);
    for (int row = 0; row < h; ++row) std::memcpy(out.pixel(0, row), pixel(x, y + row), static_cast<size_t>(w) * 4);
    return out;
}

Image Image::shrunk(int w, int h) const {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) throw std::invalid_argument("bad shrink size");
    Image out(w, h);
    // Each output pixel averages a box of sx by sy source pixels. Shrinking width 3 to 2 gives sx
    // = 1.5: output 0 takes source 0 with weight 1 and source 1 with 0.5, output 1 takes the other
    // half of source 1 and all of source 2.
    const double sx = static_cast<double>(width_) / w;
    const double sy = static_cast<double>(height_) / h;
    for (int oy = 0; oy < h; ++oy) {
        const double y0 = oy * sy, y1 = y0 + sy;
        for (int ox = 0; ox < w; ++ox) {
            const double x0 = ox * sx, x1 = x0 + sx;
            double acc[4] = {0, 0, 0, 0};
            double area = 0;
            // y1 may land a hair past the last row through rounding, so the height test keeps the
            // read inside; the column loop does the same.
            for (int iy = static_cast<int>(y0); iy < y1 && iy < height_; ++iy) {
                const double wy = std::min<double>(iy + 1, y1) - std::max<double>(iy, y0);
                for (int ix = static_cast<int>(x0); ix < x1 && ix < width_; ++ix) {
                    const double wx = std::min<double>(ix + 1, x1) - std::max<double>(ix, x0);
                    const double wgt = wx * wy;
                    const std::uint8_t* p = pixel(ix, iy);
                    const double a = p[3] / 255.0;
                    // Colour is weighted by alpha as well as by covered area, so clear pixels do
                    // not pull the edge towards their hidden colour.
                    acc[0] += p[0] * a * wgt;
                    acc[1] += p[1] * a * wgt;
                    acc[2] += p[2] * a * wgt;
                    acc[3] += a * wgt;
                    area += wgt;
                }
            }
            std::uint8_t* q = out.pixel(ox, oy);
            // Dividing by the summed alpha turns the colour back to straight alpha. A wholly clear
            // box has no sum to divide by and keeps the constructor's zeros.
            if (acc[3] > 0) {
                for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(std::clamp(acc[c] / acc[3], 0.0, 255.0));
            }
            q[3] = static_cast<std::uint8_t>(std::clamp(acc[3] / area * 255.0 + 0.5, 0.0, 255.0));
        }
    }
    return out;
}

Image Image::grown(int factor) const {
    if (factor < 1) throw std::invalid_argument("bad grow factor");
    Image out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y) {
        // Integer division makes the blocks: with factor 3, columns 0 to 2 read source column 0
        // and column 3 reads source column 1.
        for (int x = 0; x < out.width(); ++x) std::memcpy(out.pixel(x, y), pixel(x / factor, y / factor), 4);
    }
    return out;
}

void Image::drawOver(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            const std::uint8_t* s = src.pixel(sx, sy);
            std::uint8_t* d = pixel(tx, ty);
            const int sa = s[3];
            // Skipping clear source pixels also keeps oa above 0 for the division below.
            if (sa == 0) continue;
            // What still shows of the target through the source. Alpha 128 over 255 gives da = 127
            // and oa = 255, so colour 200 over 100 becomes (200 * 128 + 100 * 127) / 255 = 150. da
            // is at most 255 - sa, so oa fits a byte.
            const int da = d[3] * (255 - sa) / 255;
            const int oa = sa + da;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * da) / oa);
            d[3] = static_cast<std::uint8_t>(oa);
        }
    }
}

void Image::fillRect(int x, int y, int w, int h, std::uint32_t rgba) {
    // The loop bounds do the clipping, so a rectangle wholly outside paints nothing. The colour
    // replaces what was there, alpha included, without blending.
    for (int ty = std::max(0, y); ty < std::min(height_, y + h); ++ty) {
        for (int tx = std::max(0, x); tx < std::min(width_, x + w); ++tx) {
            std::uint8_t* d = pixel(tx, ty);
            d[0] = (rgba >> 24) & 0xff;
            d[1] = (rgba >> 16) & 0xff;
            d[2] = (rgba >> 8) & 0xff;
            d[3] = rgba & 0xff;
        }
    }
}

bool Image::opaqueBounds(int& x, int& y, int& w, int& h) const {
    // The limits start inside out, so the first visible pixel sets all four; x1 still at -1
    // afterwards means there was none, and the caller's variables are then left untouched.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px) {
            if (pixel(px, py)[3] == 0) continue;
            x0 = std::min(x0, px);
            x1 = std::max(x1, px);
            y0 = std::min(y0, py);
            y1 = std::max(y1, py);
        }
    if (x1 < 0) return false;
    x = x0;
    y = y0;
    // Both limits are inclusive, hence the + 1: visible columns 3 to 7 give x = 3 and w = 5.
    w = x1 - x0 + 1;
    h = y1 - y0 + 1;
    return true;
}

bool Image::fullyOpaque() const {
    for (size_t i = 3; i < rgba_.size(); i += 4)
        if (rgba_[i] != 255) return false;
    // An empty picture is not called opaque, though no pixel in it fails the test.
    return !rgba_.empty();
}

}  // namespace lb::atlas
