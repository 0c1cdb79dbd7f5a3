/*
 * Keeps a snapshot of the frame that held the most texture memory and prints what filled it. Track
 * is meant to run after each frame and updates state shared by the whole process; Print writes the
 * snapshot and clears it, so a peak covers the span between two prints. The largest single texture
 * is never cleared.
 */
#include "TextureReport.h"

#include <algorithm>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/RenderDevice.h"
#include "platform/SceneAssets.h"

namespace lb::loadbench {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

RenderDevice* Device() {
    Backend* b = Engine::Get().backend();
    return b ? b->renderDevice() : nullptr;
}

// The figures at the frame that held the most, since the last print.
struct Snapshot {
    size_t held = 0, pages = 0, sounds = 0;
    std::string list;
};
Snapshot peak;
TextureSize largest;

}  // namespace

void TextureReport::Track() {
    const RenderDevice* dev = Device();
    if (!dev) return;
    const TextureSize l = dev->largestTexture();
    // Widened before multiplying, so the area is not computed in int.
    if (static_cast<long>(l.w) * l.h > static_cast<long>(largest.w) * largest.h) largest = l;
    // An equal total passes, so the latest of several equal frames is kept.
    if (dev->textureBytes() < peak.held) return;
    const SceneAssets& assets = SceneAssets::Get();
    peak.held = dev->textureBytes();
    peak.pages = assets.loadedBytes("texture");
    peak.sounds = assets.loadedBytes("sound");
    peak.list.clear();
    for (const Resident* r : assets.residents())
        if (r->loaded() && r->bytes() > 0 && std::string(r->category()) == "texture") {
            // snprintf cuts an entry to 95 characters, so a long label can lose its size.
            char item[96];
            std::snprintf(item, sizeof item, " %s %.1f", r->label().c_str(), r->bytes() / kMiB);
            peak.list += item;
        }
}

void TextureReport::Print(const std::string& when) {
    if (!Device()) return;
    std::printf("textures %s: peak %.1f MiB (atlas pages %.1f, text and others %.1f), largest so far %dx%d, "
                "late texture loads so far %d, decoded sounds %.1f MiB\n",
                when.c_str(), peak.held / kMiB, peak.pages / kMiB, (peak.held - peak.pages) / kMiB, largest.w,
                largest.h, SceneAssets::Get().lateLoads("texture"), peak.sounds / kMiB);
    std::printf("textures %s pages (MiB):%s\n", when.c_str(), peak.list.c_str());
    peak = Snapshot{};
}

}  // namespace lb::loadbench
