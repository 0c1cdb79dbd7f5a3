#pragma once
// Key-value settings store with integer and string values, kept in one small file in the data
// folder. Flush replaces the file atomically; Open reads it back.
#include <map>
#include <string>
#include <variant>

namespace lb {

class Settings {
public:
    // Reads the store from `file` (a missing or unreadable file gives an empty store).
    static void Open(const std::string& file);
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file; false when the write failed (the old file stays whole).
    static bool Flush();
    static const std::string& file() { return file_; }

private:
    using Value = std::variant<int, std::string>;
    static inline std::map<std::string, Value> values_;
    static inline std::string file_;
};

}  // namespace lb
