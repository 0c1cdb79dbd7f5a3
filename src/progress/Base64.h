#pragma once
// Standard Base64 (alphabet with "+" and "/", "=" padding), written without line breaks.
#include <optional>
#include <string>
#include <string_view>

namespace lb {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict about the alphabet and the padding; ASCII white space between characters is
    // skipped, as the platform decoders the save files have always met do. Empty on bad input.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace lb
