/*
 * Encrypts and decrypts a whole text in one call through a shared helper, where a flag picks the
 * direction and an empty result stands for failure.
 */
#include "progress/AesCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace lb {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::optional<std::string> Run(const AesCipher::Key& key, std::string_view in, bool encrypt) {
    // OpenSSL takes and returns lengths as int, and padding can add up to a block, so input plus
    // one block must fit in an int.
    if (in.size() > size_t(INT_MAX) - AesCipher::kBlockBytes) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS7
    std::string out(in.size() + AesCipher::kBlockBytes, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(in.data()), int(in.size())) != 1)
        return std::nullopt;
    // Writes what Update held back, right after its n bytes. When decrypting, wrong padding fails
    // here, so nothing already decrypted is returned.
    if (EVP_CipherFinal_ex(ctx.get(), dst + n, &tail) != 1) return std::nullopt;
    out.resize(size_t(n) + size_t(tail));
    return out;
}

}  // namespace

std::optional<std::string> AesCipher::Encrypt(std::string_view plain) const { return Run(key_, plain, true); }

std::optional<std::string> AesCipher::Decrypt(std::string_view cipher) const {
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    return Run(key_, cipher, false);
}

}  // namespace lb
