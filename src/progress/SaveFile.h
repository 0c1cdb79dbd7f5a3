#pragma once
// The save file's text, from the disk inwards: Base64 text of the AES ciphertext of the record's
// XML. Each step names its own failure, so logs and the save tool can say what is wrong.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "progress/ThePlayerData.h"

namespace lb {

class SaveFile {
public:
    // Appended to the persistent data folder path.
    static constexpr const char* kFileName = "/PlayerData.xml";
    // Far above any real save (a few kilobytes, as file or as XML); a longer file is not a save.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    struct Decoded {
        std::optional<std::string> xml;      // set once decryption worked
        std::optional<ThePlayerData> data;   // set once the XML loaded as a record
        std::string error;                   // the first step that failed
        bool ok() const { return data.has_value(); }
    };

    // Save-file text to XML text only (data stays empty).
    static Decoded DecodeXml(std::string_view fileText);
    // Save-file text to the record.
    static Decoded Decode(std::string_view fileText);
    // XML text to save-file text; empty without a usable key.
    static std::optional<std::string> EncodeXml(std::string_view xml);
    // The record to save-file text; empty without a usable key.
    static std::optional<std::string> Encode(const ThePlayerData& data);
};

}  // namespace lb
