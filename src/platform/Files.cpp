#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

namespace lb {

namespace fs = std::filesystem;

namespace {
// A browser keeps the data folder in memory and writes it back to its storage after each change.
bool Changed(bool ok) {
#ifdef __EMSCRIPTEN__
    if (ok) web::PersistFiles();
#endif
    return ok;
}
}  // namespace

void Files::SetPersistentDataPath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    dataPath_ = dir;
}

void Files::SetTemporaryCachePath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    cachePath_ = dir;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    return Changed(fs::remove(path, ec));
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return Changed(!ec);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::WriteAll(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (dir / (target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = !writeFaultForTest || writeFaultForTest(bytes.size());
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Changed(true);
}

}  // namespace lb
