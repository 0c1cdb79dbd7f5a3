#pragma once
// One picture of an atlas. Its texture is made on the current render device when the page is
// first needed and given back when no scene, long-lived object or hold uses it any more (see
// SceneAssets); sprites keep pointing at the page either way.
#include <string>

#include "platform/RenderDevice.h"
#include "platform/SceneAssets.h"

namespace lb {

class TexturePage : public Resident {
public:
    // `label` names it in reports ("ui", "ui.hud"); `file` is the picture; w × h its size.
    TexturePage(std::string label, std::string file, int w, int h);
    ~TexturePage() override;

    // The texture to draw with, made now if it is not in (0 without a render device, or when the
    // file cannot be read: that is tried once per device).
    TextureId texture() {
        Need();
        return texture_;
    }
    // The texture if it is in; otherwise 0, having asked for it (it arrives a few frames later).
    TextureId TextureIfLoaded() {
        Want();
        return loaded() ? texture_ : 0;
    }
    const std::string& file() const { return file_; }
    int width() const { return w_; }
    int height() const { return h_; }

    bool loaded() const override;
    size_t bytes() const override { return texture_ ? static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4 : 0; }
    std::string label() const override { return label_; }
    const char* category() const override { return "texture"; }

protected:
    void StartReading() override;
    bool ReadingDone() const override;
    void CancelReading() override;
    void Load() override;
    void Release() override;

private:
    std::string label_;
    std::string file_;
    int w_, h_;
    TextureId texture_ = 0;
    const RenderDevice* device_ = nullptr;  // the device it was made on (compared only)
};

}  // namespace lb
