/*
 * Reads and writes whole files through POSIX calls, and does the simpler folder and name work
 * through std::filesystem with error codes. WriteAll fills a marked temporary file beside the
 * target, then renames it over the target; RemoveTemporaries finds leftovers by the same mark, so
 * the two must agree on it. Successful changes return through Changed, and a new operation that
 * alters files must do the same or a browser would not store its result.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

constexpr const char* kTemporaryMark = ".tmp-";

// strerror's words with a lower-case first letter, to sit inside a sentence.
std::string ErrorText(int error) {
    std::string s = std::strerror(error);
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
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

// False also when nothing was there: remove answers true just when it took something away, so a
// missing file starts no browser save.
bool Files::Delete(const std::string& path) {
    std::error_code ec;
    return Changed(fs::remove(path, ec));
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return Changed(!ec);
}

std::string Files::SizeText(size_t bytes) {
    // The largest unit that divides the size evenly wins, so nothing is rounded: 1048576 gives "1
    // MiB", 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

Files::ReadResult Files::Read(const std::string& path, size_t maxBytes) {
    ReadResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR counts as missing too: in "a.txt/b" a plain file stands where a folder is
        // needed, so b cannot exist.
        r.status = (error == ENOENT || error == ENOTDIR) ? ReadResult::Status::missing : ReadResult::Status::unreadable;
        r.problem = r.status == ReadResult::Status::missing ? "does not exist" : ErrorText(error);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        r.status = ReadResult::Status::notAFile;
        r.problem = "is a folder";
        return r;
    }
    // The size is a hint that saves regrowing the string; the loop below still counts the bytes
    // that arrive, since a file can grow meanwhile.
    if (S_ISREG(st.st_mode) && st.st_size > 0) r.bytes.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    // One byte past the limit tells a file of exactly the limit from a longer one.
    char chunk[64 * 1024];
    r.status = ReadResult::Status::ok;
    while (true) {
        // Room never reaches zero here, as a zero-byte read would look like the end. With a limit
        // of 10 and 10 bytes held it is 1: one more byte makes 11 and tooLarge, an end of file
        // leaves ok.
        const size_t room = maxBytes + 1 - r.bytes.size();
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, room));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadResult::Status::unreadable;
            r.problem = ErrorText(errno);
            break;
        }
        if (n == 0) break;
        r.bytes.append(chunk, static_cast<size_t>(n));
        if (r.bytes.size() > maxBytes) {
            r.status = ReadResult::Status::tooLarge;
            r.problem = "is larger than " + SizeText(maxBytes);
            break;
        }
    }
    ::close(fd);
    // A read that failed midway holds part of the file, which must not pass for its contents.
    if (!r.ok()) r.bytes.clear();
    return r;
}

std::optional<std::string> Files::ReadAll(const std::string& path, size_t maxBytes) {
    ReadResult r = Read(path, maxBytes);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

bool Files::WriteAll(const std::string& path, std::string_view bytes, std::string* problem) {
    const auto fail = [problem](int error) {
        if (problem) *problem = ErrorText(error);
        return false;
    };
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmpl = (dir / (target.filename().string() + kTemporaryMark + "XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail(errno);
    int error = 0;
    if (writeFaultForTest && !writeFaultForTest(bytes.size())) error = ENOSPC;
    size_t done = 0;
    while (!error && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno; counting it as a full disk keeps the loop from
        // spinning.
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename: otherwise a crash could leave the target's name on a file whose
    // bytes never reached the disk.
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(tmpl.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(tmpl.c_str());
        return fail(error);
    }
    // Make the rename itself durable.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Changed(true);
}

void Files::RemoveTemporaries(const std::string& path) {
    const fs::path file(path);
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + kTemporaryMark;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec, which ends the walk: one file that cannot be removed does not stop
        // the others from being tried.
        std::error_code fileEc;
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(fileEc)) fs::remove(it->path(), fileEc);
    }
}

}  // namespace lb
