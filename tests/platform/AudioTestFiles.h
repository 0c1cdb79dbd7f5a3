#pragma once
// Small sound files written on the fly for the audio tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace lb::test {

// A folder under the temporary directory, unique per test, removed afterwards.
inline std::filesystem::path FreshTestDir(const std::string& prefix) {
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void PutLE(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// 16-bit PCM mono sine of `seconds` at `rate`.
inline void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    PutLE(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, static_cast<uint32_t>(rate), 4);
    PutLE(out, static_cast<uint32_t>(rate) * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out.write("data", 4);
    PutLE(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        const double s = std::sin(2 * 3.14159265358979 * 440.0 * i / rate) * 8000.0;
        PutLE(out, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xffff, 2);
    }
}

}  // namespace lb::test
