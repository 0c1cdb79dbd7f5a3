/*
 * Chains the steps between save-file text and a player record: Base64, then AES, then XML, and the
 * reverse for encoding. Decoding stops at the first step that fails and puts that step's message
 * in error; encoding reports failure only as an empty result.
 */
#include "progress/SaveFile.h"

#include "progress/Base64.h"
#include "progress/PlayerDataXml.h"
#include "progress/TheEncryptionManager.h"

namespace lb {

SaveFile::Decoded SaveFile::DecodeXml(std::string_view fileText) {
    Decoded out;
    const auto cipher = TheEncryptionManager::CreateRijndaelManaged();
    if (!cipher) {
        out.error = "no key text of at least 16 bytes is set";
        return out;
    }
    const auto bytes = Base64::Decode(fileText);
    if (!bytes) {
        out.error = "not Base64 text";
        return out;
    }
    // Checked ahead of Decrypt so that a cut-off file, say 20 bytes, is reported by its size and
    // not as bad padding.
    if (bytes->empty() || bytes->size() % AesCipher::kBlockBytes != 0) {
        out.error = "the ciphertext is " + std::to_string(bytes->size()) + " bytes, not a positive multiple of 16";
        return out;
    }
    out.xml = cipher->Decrypt(*bytes);
    if (!out.xml) out.error = "does not decrypt with this key (bad padding)";
    return out;
}

SaveFile::Decoded SaveFile::Decode(std::string_view fileText) {
    Decoded out = DecodeXml(fileText);
    if (!out.xml) return out;
    PlayerDataXml::ReadResult read = PlayerDataXml::Read(*out.xml);
    if (!read.data) {
        // xml stays set here, so a caller can still show the decrypted text of a record that did
        // not load.
        out.error = "XML: " + read.error;
        return out;
    }
    out.data = std::move(read.data);
    return out;
}

std::optional<std::string> SaveFile::EncodeXml(std::string_view xml) { return TheEncryptionManager::EncryptData(xml); }

std::optional<std::string> SaveFile::Encode(const ThePlayerData& data) { return EncodeXml(PlayerDataXml::Write(data)); }

}  // namespace lb
