#pragma once
// A font face by name. The game has two: "title" (Bebas Neue: titles, numbers, buttons) and
// "body" (Roboto Condensed Bold, cut to sit beside Bebas Neue), baked to <assetRoot>/fonts/title.otf and body.ttf.
// Resources::Load<Font>("Fonts/title") finds them once the render loaders are installed.
#include <memory>
#include <string>

namespace lb {

class Font {
public:
    Font(std::string name, std::string file);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }  // may be empty for a measuring-only font
    int id() const { return id_; }                     // unique per Font object, for caches

    // The baked font <assetRoot>/fonts/<name>.otf or .ttf, or nullptr if neither exists.
    static std::shared_ptr<Font> LoadFromAssets(const std::string& name);
    // "Fonts/title" and "Fonts/body" through Resources (nullptr when not baked).
    static const Font* Title();
    static const Font* Body();

private:
    std::string name_;
    std::string file_;
    int id_;
};

}  // namespace lb
