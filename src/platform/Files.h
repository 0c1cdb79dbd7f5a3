#pragma once
// The persistent data folder, the temporary cache folder and whole-file operations.
// Replace-whole writes go through a temporary file in the same folder, flushed to disk, then an
// atomic rename, so a failed or interrupted write leaves the old file whole.
// Every read has a size limit: a file that is not what it should be (a link to a device, a
// runaway log) is refused instead of filling the memory.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lb {

class Files {
public:
    // The limit of a read that names none.
    static constexpr size_t kReadLimit = size_t{64} << 20;

    struct ReadResult {
        enum class Status { ok, missing, notAFile, unreadable, tooLarge };
        Status status = Status::missing;
        std::string bytes;    // the whole file when ok
        std::string problem;  // what went wrong, in plain lower-case words ("is a folder")
        bool ok() const { return status == Status::ok; }
    };

    static const std::string& persistentDataPath() { return dataPath_; }
    static const std::string& temporaryCachePath() { return cachePath_; }
    // Both folders are created if missing.
    static void SetPersistentDataPath(const std::string& dir);
    static void SetTemporaryCachePath(const std::string& dir);

    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);  // replaces `to`
    // The whole file, at most `maxBytes` of it: a longer one is refused as tooLarge.
    static ReadResult Read(const std::string& path, size_t maxBytes);
    // The same, answering only the bytes.
    static std::optional<std::string> ReadAll(const std::string& path, size_t maxBytes = kReadLimit);
    // Atomic replace; false on any failure, with the old file untouched and, when asked, what
    // went wrong in `problem` ("no space left on device").
    static bool WriteAll(const std::string& path, std::string_view bytes, std::string* problem = nullptr);
    // Removes the temporary files an interrupted WriteAll of `path` left beside it.
    static void RemoveTemporaries(const std::string& path);
    // "64 KiB", "1 MiB", "300 bytes": a size limit in a message.
    static std::string SizeText(size_t bytes);

    // Test hook: when set, called with the number of bytes about to be written to the temporary
    // file; answering false makes the write fail at that point, as a full disk would.
    static inline std::function<bool(size_t)> writeFaultForTest;

private:
    static inline std::string dataPath_ = ".";
    static inline std::string cachePath_ = ".";
};

}  // namespace lb
