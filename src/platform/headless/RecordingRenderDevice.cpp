/*
 * Stands in for a renderer by appending each clip, clear and quad to calls_, and by handing out
 * texture ids that have only a size and perhaps a file name behind them. BeginFrame empties the
 * call list, but textures and measured texts carry over from frame to frame. Text measures a
 * string, then makes its image through CreateTexture and caches it, so textureSize answers for
 * text images too.
 */
#include "platform/headless/RecordingRenderDevice.h"

#include "platform/Font.h"
#include "platform/TextOutline.h"

#include <algorithm>

namespace lb {

void RecordingRenderDevice::BeginFrame() {
    ++framesBegun;
    calls_.clear();
}

// The pointers lead into calls_, so the next recorded call or BeginFrame may invalidate them.
// FindQuad's result has the same limit.
std::vector<const RecordingRenderDevice::Call*> RecordingRenderDevice::quads() const {
    std::vector<const Call*> out;
    for (const Call& c : calls_)
        if (c.kind == Kind::Quad) out.push_back(&c);
    return out;
}

std::vector<std::string> RecordingRenderDevice::quadNames() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.kind == Kind::Quad) out.push_back(c.name);
    return out;
}

const RecordingRenderDevice::Call* RecordingRenderDevice::FindQuad(const std::string& name) const {
    for (const Call& c : calls_)
        if (c.kind == Kind::Quad && c.name == name) return &c;
    return nullptr;
}

TextureId RecordingRenderDevice::LoadTexture(const std::string& file) {
    loadedFiles.push_back(file);
    // Loading the same file twice gives two ids, and heldFiles then lists it twice until one is
    // destroyed. Ids start at 1, so 0 is not handed out at first.
    const TextureId id = nextTexture_++;
    sizes_[id] = {};
    files_[id] = file;
    return id;
}

std::vector<std::string> RecordingRenderDevice::heldFiles() const {
    std::vector<std::string> held;
    for (const auto& [id, file] : files_) held.push_back(file);
    // The map has no defined order; sorting makes the list comparable in a test.
    std::sort(held.begin(), held.end());
    return held;
}

TextureId RecordingRenderDevice::CreateTexture(int w, int h, const uint8_t*) {
    const TextureId id = nextTexture_++;
    sizes_[id] = {w, h};
    return id;
}

TextureSize RecordingRenderDevice::textureSize(TextureId id) const {
    auto it = sizes_.find(id);
    return it == sizes_.end() ? TextureSize{} : it->second;
}

void RecordingRenderDevice::SetClip(const PixelRect* r) {
    Call c;
    c.kind = Kind::Clip;
    if (r) c.rect = *r;
    // The size before the push is the index this call will have in calls_.
    c.order = static_cast<int>(calls_.size());
    calls_.push_back(std::move(c));
}

void RecordingRenderDevice::Clear(const PixelRect& r, Color col) {
    Call c;
    c.kind = Kind::Clear;
    c.rect = r;
    c.color = col;
    c.order = static_cast<int>(calls_.size());
    calls_.push_back(std::move(c));
}

void RecordingRenderDevice::DrawQuad(const QuadDraw& q) {
    Call c;
    c.kind = Kind::Quad;
    c.name = std::string(q.name);
    c.texture = q.texture;
    c.corners = q.corners;
    c.source = q.source;
    c.color = q.color;
    c.flipX = q.flipX;
    c.flipY = q.flipY;
    c.order = static_cast<int>(calls_.size());
    calls_.push_back(std::move(c));
}

TextImage RecordingRenderDevice::Text(const TextRequest& req) {
    if (req.text.empty() || req.pixelSize <= 0) return {};
    // Integer rounding up: sizes 15 and 16 both give 8.
    const int charW = (req.pixelSize + 1) / 2;
    // Lines: split at '\n', then wrap words at wrapWidth.
    int lines = 0, widest = 0;
    size_t start = 0;
    // The <= lets a text ending in a newline count its last, empty line: "a\n" is two lines high.
    while (start <= req.text.size()) {
        size_t end = req.text.find('\n', start);
        if (end == std::string_view::npos) end = req.text.size();
        const std::string_view line = req.text.substr(start, end - start);
        int cur = 0;  // characters on the current wrapped line
        size_t i = 0;
        // Here too <= matters: a trailing space yields one more empty word, so "a " measures two
        // characters.
        while (i <= line.size()) {
            size_t sp = line.find(' ', i);
            if (sp == std::string_view::npos) sp = line.size();
            int word = 0;
            for (size_t k = i; k < sp; ++k)
                if ((static_cast<unsigned char>(line[k]) & 0xC0) != 0x80) ++word;  // count code points
            const int withWord = cur == 0 ? word : cur + 1 + word;
            // Breaks only when the line already holds something, so a word wider than wrapWidth
            // stays whole. Example: "ab cd" at size 10 has charW 5; with wrapWidth 20, "ab cd"
            // would need 25, so it becomes two lines and an image 10 wide and 20 high.
            if (req.wrapWidth > 0 && cur > 0 && withWord * charW > req.wrapWidth) {
                widest = std::max(widest, cur * charW);
                ++lines;
                cur = word;
            } else {
                cur = withWord;
            }
            i = sp + 1;
        }
        widest = std::max(widest, cur * charW);
        ++lines;
        start = end + 1;
    }
    const bool outlined = bakeOutlines && req.outlineWidth > 0 && req.outlineAlpha > 0;
    std::string key = std::to_string(req.font ? req.font->id() : 0) + "/" + std::to_string(req.pixelSize) + "/" +
                      std::to_string(req.wrapWidth) + "/" + std::string(req.text);
    // The outline is part of the key only when one is made, so the plain and outlined forms of a
    // text are cached apart.
    if (outlined) key += "/outline " + std::to_string(req.outlineWidth) + " " + std::to_string(req.outlineAlpha);
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    TextImage img;
    // A text of newlines alone measures 0 wide; the image still gets a width of 1.
    img.w = std::max(widest, 1);
    img.h = lines * req.pixelSize;
    img.texture = CreateTexture(img.w, img.h, nullptr);
    if (outlined) {
        img.outlinePad = OutlinePad(req.outlineWidth);
        img.outline = CreateTexture(img.w + 2 * img.outlinePad, img.h + 2 * img.outlinePad, nullptr);
    }
    texts_[key] = img;
    return img;
}

bool RecordingRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    w = w_;
    h = h_;
    // framePixels is used only if its length fits the current size, so after SetSize a buffer of
    // another length gives way to the opaque black frame.
    if (framePixels.size() == static_cast<size_t>(w_) * h_ * 4) {
        rgba = framePixels;
    } else {
        rgba.assign(static_cast<size_t>(w_) * h_ * 4, 0);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    }
    return true;
}

}  // namespace lb
