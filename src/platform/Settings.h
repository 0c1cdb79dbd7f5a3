#pragma once
// Key-value settings store with integer and string values, kept in one small file in the data
// folder. Flush replaces the file atomically; Open reads it back, keeping whatever it can of a
// damaged file and saying so.
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace lb {

class Settings {
public:
    // How the file was found by the last Open.
    enum class OpenState {
        missing,  // no file: a store never written
        read,     // read whole, every value an integer or a text
        damaged,  // there, but not all of it could be read; the readable values are kept
    };
    // Larger than any settings file the game writes by far.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // Reads the store from `file` and removes temporary files an interrupted flush left.
    static OpenState Open(const std::string& file);
    static OpenState openState() { return state_; }
    // What was wrong with a damaged file, in plain words; empty otherwise.
    static const std::string& problem() { return problem_; }

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    // Whether `key` holds an integer (a text or nothing answers false).
    static bool HasInt(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file; false when the write failed (the old file stays whole).
    static bool Flush();
    static const std::string& file() { return file_; }

    // While set, the file is neither written nor cleaned: a run that must leave the player's
    // files as they are (a bot battle, a replay) keeps its changes in memory.
    static void SetReadOnly(bool on) { readOnly_ = on; }
    static bool readOnly() { return readOnly_; }

private:
    using Value = std::variant<int, std::string>;
    static inline std::map<std::string, Value> values_;
    static inline std::string file_;
    static inline OpenState state_ = OpenState::missing;
    static inline std::string problem_;
    static inline bool readOnly_ = false;
};

}  // namespace lb
