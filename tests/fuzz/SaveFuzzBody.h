#pragma once
// One fuzz input through the save-file readers: as a save file (Base64, AES, XML), as the XML
// inside, and as plain text through the cipher. Whatever loads must survive a write and a read
// unchanged. Shared by the libFuzzer target and the corpus replay in the normal tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheEncryptionManager.h"

namespace lb::fuzz {

// The shipped key text, so that seeds made from real save files decode.
inline constexpr const char* kKeyText = "brizentolmaks56788765";

// False when a loaded record does not come back equal (a fault worth stopping for).
inline bool RoundTrips(const ThePlayerData& d) {
    const auto again = PlayerDataXml::Read(PlayerDataXml::Write(d));
    if (!again.data || !(*again.data == d)) return false;
    const auto file = SaveFile::Encode(d);
    if (!file) return false;
    const auto back = SaveFile::Decode(*file);
    return back.ok() && *back.data == d;
}

inline bool SaveFuzzOne(const uint8_t* data, size_t size) {
    TheEncryptionManager::KEY_FOR_ENCRYPTION = kKeyText;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const SaveFile::Decoded asFile = SaveFile::Decode(input);
    if (asFile.ok() && !RoundTrips(*asFile.data)) return false;
    if (!asFile.ok() && asFile.error.empty()) return false;  // every failure names its step

    const PlayerDataXml::ReadResult asXml = PlayerDataXml::Read(input);
    if (asXml.data && !RoundTrips(*asXml.data)) return false;

    const auto encrypted = TheEncryptionManager::EncryptData(input);
    if (!encrypted || TheEncryptionManager::DecryptData(*encrypted) != input) return false;
    return true;
}

}  // namespace lb::fuzz
