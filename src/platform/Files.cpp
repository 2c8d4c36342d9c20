#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// Drops trailing slashes but keeps a lone "/".
std::string TrimTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the new directory entry is only durable once the folder
// itself is synced; failure here costs durability, not correctness.
void SyncFolderOf(const std::string& path) {
    std::string dir = ExtractDir(path);
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void SetError(int* error, int value) {
    if (error) *error = value;
}

const char kTemporaryMark[] = ".tmp-";

bool IsAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Six letters or digits, the way mkstemp picks them.
std::string RandomSuffix() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No random source: the clock, which differs from try to try.
        struct timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t value = static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(now.tv_sec);
        for (uint8_t& byte : bytes) {
            byte = static_cast<uint8_t>(value);
            value = value >> 8 | value << 56;
        }
    }
    std::string suffix;
    for (uint8_t byte : bytes) suffix += kChars[byte % (sizeof kChars - 1)];
    return suffix;
}

// The process that made a temporary file of ours, from its name; 0 when the
// name is not one of ours.
pid_t TemporaryOwner(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + sizeof kTemporaryMark - 1);
    const std::size_t dash = rest.find('-');
    const std::string digits = rest.substr(0, dash);
    if (digits.empty() || digits.size() > 9) return 0;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    if (dash != std::string::npos) {
        const std::string suffix = rest.substr(dash + 1);
        if (suffix.size() != 6 || !std::all_of(suffix.begin(), suffix.end(), IsAlnum)) return 0;
    }
    return static_cast<pid_t>(std::stol(digits));
}

bool ProcessRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// A new temporary file beside path holding the bytes, synced and closed,
// with the permission bits given (a negative value leaves the user's
// umask's). Its name goes to temp; on failure nothing is left.
bool WriteTemporary(const std::string& path, const uint8_t* data, std::size_t size, int permissions, std::string& temp,
                    int* error) {
    const int fd = CreateTemporaryBeside(path, temp);
    if (fd < 0) {
        SetError(error, errno);
        return false;
    }
    // The first step that fails says why; the later ones still run, so the
    // descriptor is closed whatever happened.
    int failure = 0;
    if (permissions >= 0 && ::fchmod(fd, static_cast<mode_t>(permissions)) != 0) failure = errno;
    if (failure == 0 && !WriteAll(fd, data, size)) failure = errno;
    if (::fsync(fd) != 0 && failure == 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        ::unlink(temp.c_str());
        SetError(error, failure);
        return false;
    }
    return true;
}

bool WriteBytesAtomic(const std::string& path, const uint8_t* data, std::size_t size, int* error) {
    std::string temp;
    return WriteTemporary(path, data, size, -1, temp, error) && RenameIntoPlace(temp, path, error);
}

bool DeleteTree(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    // A link to a folder is removed as a link; its target is left alone.
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    bool ok = true;
    for (const std::string& name : ReadDir(path)) ok = DeleteTree(path + "/" + name) && ok;
    return ::rmdir(path.c_str()) == 0 && ok;
}

}  // namespace

int FileType(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

PathEntry InspectPath(const std::string& path) {
    PathEntry entry;
    struct stat st;
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
        const int failure = path.empty() ? ENOENT : errno;
        if (failure != ENOENT) {
            entry.kind = ENTRY_UNKNOWN;
            entry.error = failure;
        }
        return entry;
    }
    if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n > 0) entry.linkTarget.assign(target, static_cast<std::size_t>(n));
        if (::stat(path.c_str(), &st) != 0) {
            entry.kind = ENTRY_DANGLING_LINK;
            entry.error = errno;
            return entry;
        }
    }
    entry.permissions = st.st_mode & 0777;
    if (S_ISREG(st.st_mode))
        entry.kind = ENTRY_FILE;
    else if (S_ISDIR(st.st_mode))
        entry.kind = ENTRY_DIR;
    else if (S_ISFIFO(st.st_mode))
        entry.kind = ENTRY_FIFO;
    else if (S_ISSOCK(st.st_mode))
        entry.kind = ENTRY_SOCKET;
    else
        entry.kind = ENTRY_DEVICE;
    return entry;
}

long long FileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, int* error) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        SetError(error, path.empty() ? ENOENT : errno);
        return std::nullopt;
    }
    // Nothing but a regular file is read: a pipe or a device could block
    // or never end. The open does not wait either, should a pipe have taken
    // the file's place since it was looked at, and what was opened is
    // looked at again.
    if (!S_ISREG(st.st_mode)) {
        SetError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, errno);
        return std::nullopt;
    }
    int failure = 0;
    if (::fstat(fd, &st) != 0)
        failure = errno;
    else if (!S_ISREG(st.st_mode))
        failure = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    while (failure == 0) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errno;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (failure != 0) {
        SetError(error, failure);
        return std::nullopt;
    }
    return bytes;
}

int CreateTemporaryBeside(const std::string& path, std::string& tempPath) {
    tempPath.clear();
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    const std::string stem = path + kTemporaryMark + std::to_string(::getpid()) + "-";
    // A name that is taken (by chance, or by something planted there) is
    // never opened; another is drawn.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = stem + RandomSuffix();
        // O_EXCL refuses anything already there, a link too, even one that
        // points nowhere; 0666 lets the user's umask decide the bits, as
        // for any new file.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool RenameIntoPlace(const std::string& tempPath, const std::string& path, int* error) {
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        SetError(error, errno);
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool RenameNoReplace(const std::string& from, const std::string& to, int* error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        int failure = errno;
        // A file system that cannot rename this way can still make a second
        // name for the file, which is refused as well where one stands.
        if (failure == EINVAL || failure == ENOSYS) {
            failure = ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
            if (failure == 0) ::unlink(from.c_str());
        }
        if (failure != 0) {
            SetError(error, failure);
            return false;
        }
    }
    SyncFolderOf(to);
    return true;
}

bool WriteFileNew(const std::string& path, const std::vector<uint8_t>& bytes, unsigned permissions, int* error) {
    std::string temp;
    if (!WriteTemporary(path, bytes.data(), bytes.size(), static_cast<int>(permissions & 0777), temp, error))
        return false;
    if (RenameNoReplace(temp, path, error)) return true;
    ::unlink(temp.c_str());
    return false;
}

String ErrorText(int error) {
    char buffer[256];
    // The GNU strerror_r, which may hand back a text of its own instead of
    // filling the buffer.
    return FromUtf8(::strerror_r(error, buffer, sizeof buffer));
}

int RemoveLeftoverTemporaries(const std::string& folder, const std::function<bool(const std::string& name)>& ours) {
    if (folder.empty()) return 0;
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    for (const std::string& name : ReadDir(folder)) {
        const pid_t owner = TemporaryOwner(name);
        // Another copy of the game that is still running may be writing it;
        // a name like ours on a file the game never writes is the player's.
        if (owner <= 0 || !ours(name.substr(0, name.rfind(kTemporaryMark))) || ProcessRuns(owner)) continue;
        const std::string path = prefix + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, int* error) {
    return WriteBytesAtomic(path, bytes.data(), bytes.size(), error);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, int* error) {
    return WriteBytesAtomic(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

std::vector<std::string> ReadDir(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = path.empty() ? nullptr : ::opendir(path.c_str());
    if (!dir) return names;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    // std::string compares as unsigned bytes, so the order does not depend
    // on the file system or the locale.
    std::sort(names.begin(), names.end());
    return names;
}

bool CreateDir(const std::string& path, bool recurse) {
    if (path.empty()) return false;
    const std::string target = TrimTrailingSlashes(path);
    if (FileType(target) == FILETYPE_DIR) return true;
    if (recurse) {
        const std::string parent = ExtractDir(target);
        if (!parent.empty() && parent != target && !CreateDir(parent, true)) return false;
    }
    // 0777 less the umask: the same bits the user's shell would give.
    if (::mkdir(target.c_str(), 0777) == 0) return true;
    return errno == EEXIST && FileType(target) == FILETYPE_DIR;
}

bool DeleteFile(const std::string& path) {
    if (FileType(path) != FILETYPE_FILE) return false;
    return ::unlink(path.c_str()) == 0;
}

bool DeleteDir(const std::string& path, bool recurse) {
    if (FileType(path) != FILETYPE_DIR) return false;
    const std::string target = TrimTrailingSlashes(path);
    if (recurse) return DeleteTree(target);
    return ::rmdir(target.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to) {
    auto bytes = ReadWholeFile(from);
    if (!bytes) return false;
    return WriteFileAtomic(to, *bytes);
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (!path.empty() && ::realpath(path.c_str(), resolved)) return resolved;
    // A path that does not exist (yet) is made absolute and tidied by text.
    std::string full = path;
    if (!IsAbsolute(full.c_str())) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return path;
        full = std::string(cwd) + "/" + full;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        std::string part = full.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string ExtractDir(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string StripDir(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractExt(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return path.substr(dot + 1);
}

std::string StripExt(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string ExecutableDir() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    return ExtractDir(std::string(buffer, static_cast<std::size_t>(n)));
}

std::string UserDataHome() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored;
    // so is a relative HOME, which would put the data under the current
    // folder of whoever started the game.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(xdg)) return TrimTrailingSlashes(xdg);
    std::string home;
    const char* env = std::getenv("HOME");
    if (IsAbsolute(env)) {
        home = env;
    } else if (const struct passwd* pw = ::getpwuid(::getuid()); pw && IsAbsolute(pw->pw_dir)) {
        home = pw->pw_dir;
    }
    if (home.empty()) return "";
    home = TrimTrailingSlashes(home);
    return (home == "/" ? "" : home) + "/.local/share";
}

}  // namespace platform
