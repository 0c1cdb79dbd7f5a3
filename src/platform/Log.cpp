#include "platform/Log.h"

#include <cstdio>

namespace lb {

namespace {
FILE* g_file = nullptr;
}

void Log::Debug(std::string_view line) {
    if (verbose_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (g_file) {
        std::fwrite(line.data(), 1, line.size(), g_file);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
    if (memory_) lines_.emplace_back(line);
}

void Log::SetFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
}

void Log::EnableMemorySink(bool on) {
    memory_ = on;
    if (!on) lines_.clear();
}

bool Log::Contains(std::string_view text) {
    for (auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace lb
