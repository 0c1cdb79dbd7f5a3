#pragma once
// The debug log: stderr with --verbose, a log file in the data folder, and a memory sink for tests.
#include <string>
#include <string_view>
#include <vector>

namespace lb {

class Log {
public:
    // Writes one line.
    static void Debug(std::string_view line);
    static void SetVerbose(bool v) { verbose_ = v; }
    // Starts this run's log file at `path`; an empty path closes it. The previous run's log is
    // kept as `path` + ".1" (so the log of a run that crashed survives the next start), and the
    // new file is created afresh, never through a link placed there.
    static void SetFile(const std::string& path);
    // The memory sink keeps every line written since it was enabled (tests assert on it).
    static void EnableMemorySink(bool on);
    static const std::vector<std::string>& lines() { return lines_; }
    static bool Contains(std::string_view text);
    static void ClearMemory() { lines_.clear(); }

private:
    static inline bool verbose_ = false;
    static inline bool memory_ = false;
    static inline std::vector<std::string> lines_;
};

}  // namespace lb
