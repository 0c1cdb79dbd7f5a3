#pragma once
// Texture memory as the render device holds it: by atlas page, in all, and the largest texture.
#include <string>

namespace lb::loadbench {

class TextureReport {
public:
    // Call every frame: keeps the figures of the frame that held the most since the last Print.
    static void Track();
    // Prints two "textures <when>" lines: the peak since the last print (all textures, atlas
    // pages, the rest), the largest texture, late loads so far, the decoded sounds; then each
    // atlas page held at that peak.
    static void Print(const std::string& when);
};

}  // namespace lb::loadbench
