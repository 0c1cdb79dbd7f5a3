#pragma once
// The openssl command line as an independent AES/Base64 path for save-file tests.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace lb::test {

inline bool HaveOpensslCli() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// Hex of the first 16 bytes of the key text.
inline std::string KeyHex(const std::string& keyText) {
    std::string hex;
    char buf[3];
    for (size_t i = 0; i < 16 && i < keyText.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(keyText[i]));
        hex += buf;
    }
    return hex;
}

// openssl enc with AES-128-ECB (PKCS7 padding is its default) and one-line Base64.
inline bool OpensslEnc(bool decrypt, const std::string& keyText, const std::string& in, const std::string& out) {
    const std::string cmd = std::string("openssl enc ") + (decrypt ? "-d " : "") + "-aes-128-ecb -K " +
                            KeyHex(keyText) + " -a -A -in '" + in + "' -out '" + out + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace lb::test
