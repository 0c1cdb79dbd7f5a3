#pragma once
// The save file's cipher: record XML <-> Base64 text of its AES ciphertext.
#include <optional>
#include <string>
#include <string_view>

#include "progress/AesCipher.h"

namespace lb {

class TheEncryptionManager {
public:
    // Key text of the save-file cipher; its first 16 UTF-8 bytes are the AES key. Set at start-up
    // from the game configuration ("Config/Game"). Files written with one key text can only be
    // read with the same text.
    static inline std::string KEY_FOR_ENCRYPTION;

    // The key text is long enough to give a 16-byte key.
    static bool HasUsableKey() { return KEY_FOR_ENCRYPTION.size() >= AesCipher::kKeyBytes; }

    // Base64 (no line breaks) of the encrypted UTF-8 text; empty without a usable key.
    static std::optional<std::string> EncryptData(std::string_view toEncrypt);
    // The text back; empty when the Base64, the ciphertext or its padding is bad, or without a
    // usable key.
    static std::optional<std::string> DecryptData(std::string_view toDecrypt);
    // A cipher with the key taken from KEY_FOR_ENCRYPTION; empty when the key text is too short.
    static std::optional<AesCipher> CreateRijndaelManaged();
};

}  // namespace lb
