#pragma once
// A render device that draws nothing and remembers every call of the current frame, so tests can
// check what was drawn, where, in which colour and in which order. Text is measured by a fixed
// rule: every character is half the pixel size wide (rounded up), every line the pixel size tall.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/RenderDevice.h"

namespace lb {

class RecordingRenderDevice : public RenderDevice {
public:
    enum class Kind : uint8_t { Quad, Clear, Clip };
    struct Call {
        Kind kind = Kind::Quad;
        std::string name;          // sprite name or text of a quad
        TextureId texture = 0;
        std::array<Vec2, 4> corners{};
        Rect source{};
        Color color{};
        bool flipX = false, flipY = false;
        PixelRect rect{};          // Clear and Clip (a Clip of w = h = 0 lifts the limit)
        int order = 0;             // position in the frame
    };

    RecordingRenderDevice(int w = 1280, int h = 720) : w_(w), h_(h) {}
    void SetSize(int w, int h) { w_ = w; h_ = h; }

    // ---- what was drawn ---------------------------------------------------------------------
    const std::vector<Call>& calls() const { return calls_; }  // of the last (or current) frame
    std::vector<const Call*> quads() const;
    std::vector<std::string> quadNames() const;
    const Call* FindQuad(const std::string& name) const;  // the first quad of that name
    int framesBegun = 0;
    int framesEnded = 0;
    std::vector<std::string> loadedFiles;  // every LoadTexture request
    // The files of the textures made by LoadTexture that have not been destroyed, sorted.
    std::vector<std::string> heldFiles() const;

    // Texts asked for with an outline come with an outline image of the padded size, as from a
    // device that bakes outlines; false: none, so outlines are drawn as eight copies.
    bool bakeOutlines = false;

    // Pixels ReadPixels answers (w*h*4 bytes); empty = a black frame of the device's size.
    std::vector<uint8_t> framePixels;

    void BeginFrame() override;
    void EndFrame() override { ++framesEnded; }
    int width() const override { return w_; }
    int height() const override { return h_; }
    TextureId LoadTexture(const std::string& file) override;
    TextureId CreateTexture(int w, int h, const uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override {
        sizes_.erase(id);
        files_.erase(id);
    }
    TextureSize textureSize(TextureId id) const override;
    void SetClip(const PixelRect* r) override;
    void Clear(const PixelRect& r, Color c) override;
    void DrawQuad(const QuadDraw& q) override;
    TextImage Text(const TextRequest& req) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;

private:
    int w_, h_;
    std::vector<Call> calls_;
    std::unordered_map<TextureId, TextureSize> sizes_;
    std::unordered_map<TextureId, std::string> files_;
    std::unordered_map<std::string, TextImage> texts_;
    TextureId nextTexture_ = 1;
};

}  // namespace lb
