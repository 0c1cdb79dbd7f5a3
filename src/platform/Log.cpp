#include "platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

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
    g_file = nullptr;
    if (path.empty()) return;
    // A rename moves a link itself, not what it points at; whatever stood at the name is then
    // the previous log, and the new one must be a file of our own.
    std::rename(path.c_str(), (path + ".1").c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    g_file = ::fdopen(fd, "w");
    if (!g_file) ::close(fd);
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
