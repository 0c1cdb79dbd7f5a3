#pragma once
// The persistent data folder, the temporary cache folder and whole-file operations.
// Replace-whole writes go through a temporary file in the same folder, flushed to disk, then an
// atomic rename, so a failed or interrupted write leaves the old file whole.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lb {

class Files {
public:
    static const std::string& persistentDataPath() { return dataPath_; }
    static const std::string& temporaryCachePath() { return cachePath_; }
    // Both folders are created if missing.
    static void SetPersistentDataPath(const std::string& dir);
    static void SetTemporaryCachePath(const std::string& dir);

    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);  // replaces `to`
    static std::optional<std::string> ReadAll(const std::string& path);
    // Atomic replace; false on any failure, with the old file untouched.
    static bool WriteAll(const std::string& path, std::string_view bytes);

    // Test hook: when set, called with the number of bytes about to be written to the temporary
    // file; answering false makes the write fail at that point (as a full disk would).
    static inline std::function<bool(size_t)> writeFaultForTest;

private:
    static inline std::string dataPath_ = ".";
    static inline std::string cachePath_ = ".";
};

}  // namespace lb
