#pragma once
#include <string>
#include <vector>

#include "Image.h"

typedef struct _TTF_Font TTF_Font;

namespace lb::atlas {

// Lays out every sprite of a set of baked atlases on one picture, each on a grey checker with
// its name, size and pivot marked, so artists and engineers can see what exists.
class ContactSheet {
public:
    ContactSheet(const std::string& fontPath);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Reads <dir>/<atlas>.json and .png and adds one section for it.
    void addAtlas(const std::string& dir, const std::string& atlas);

    // Composes the sections and writes the PNG.
    void write(const std::string& path) const;

private:
    struct Cell {
        std::string name;
        std::string info;  // "w×h" plus the shrink factor when shrunk
        Image thumb;
        float pivotX = 0, pivotY = 0;  // in thumb pixels, top-left origin
        int span = 1;                  // columns taken
    };
    struct Section {
        std::string title;
        std::vector<Cell> cells;
    };

    Image text(const std::string& s, TTF_Font* font, std::uint32_t rgba, int maxWidth) const;

    TTF_Font* title_ = nullptr;
    TTF_Font* label_ = nullptr;
    TTF_Font* small_ = nullptr;
    std::vector<Section> sections_;
};

}  // namespace lb::atlas
