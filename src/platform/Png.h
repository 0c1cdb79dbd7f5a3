#pragma once
// A small PNG writer (8-bit RGBA, stored deflate blocks): big files but no library, so capture
// works on every backend. The SDL device compresses with SDL2_image instead.
#include <cstdint>
#include <string>

namespace lb {

class Png {
public:
    // `rgba`: w*h*4 bytes, rows top to bottom. Returns the whole file.
    static std::string Encode(const uint8_t* rgba, int w, int h);
};

}  // namespace lb
