/*
 * Turns text into Base64 of its ciphertext and back, building a cipher from the current key text
 * on each call and giving an empty result as soon as one step fails.
 */
#include "progress/TheEncryptionManager.h"

#include <algorithm>

#include "progress/Base64.h"

namespace lb {

std::optional<AesCipher> TheEncryptionManager::CreateRijndaelManaged() {
    if (!HasUsableKey()) return std::nullopt;
    AesCipher::Key key{};
    // The length check has to come first, since copy_n checks no bounds and would read past a
    // shorter key text.
    std::copy_n(KEY_FOR_ENCRYPTION.begin(), key.size(), key.begin());
    return AesCipher(key);
}

std::optional<std::string> TheEncryptionManager::EncryptData(std::string_view toEncrypt) {
    const auto cipher = CreateRijndaelManaged();
    if (!cipher) return std::nullopt;
    auto encrypted = cipher->Encrypt(toEncrypt);
    if (!encrypted) return std::nullopt;
    return Base64::Encode(*encrypted);
}

std::optional<std::string> TheEncryptionManager::DecryptData(std::string_view toDecrypt) {
    const auto cipher = CreateRijndaelManaged();
    if (!cipher) return std::nullopt;
    const auto bytes = Base64::Decode(toDecrypt);
    if (!bytes) return std::nullopt;
    return cipher->Decrypt(*bytes);
}

}  // namespace lb
