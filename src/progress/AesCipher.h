#pragma once
// AES-128 in ECB mode with PKCS7 padding, through OpenSSL's EVP interface: the save file's
// cipher. ECB is what the file format has always used; changing it would orphan every save.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lb {

class AesCipher {
public:
    static constexpr size_t kKeyBytes = 16;
    static constexpr size_t kBlockBytes = 16;
    using Key = std::array<uint8_t, kKeyBytes>;

    explicit AesCipher(const Key& key) : key_(key) {}

    // The whole text in one piece, padded to the next multiple of 16 bytes (a full block when
    // it already is one). Empty only when OpenSSL fails.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // Empty when the length is not a positive multiple of 16 or the padding is wrong.
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    Key key_;
};

}  // namespace lb
