#include "platform/data/IniFile.h"

#include "platform/Errors.h"
#include "platform/data/IniDocument.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tresilva {
namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The settings file as it stands: kAbsent when there is none; kUnusable when
// it is not a regular file, is larger than the cap or cannot be read. Both
// read as a missing file; an unusable one is never written over. The type is
// checked on the opened descriptor, which the open cannot block on (a FIFO),
// so nothing can be swapped in between.
struct FileContent {
    enum { kRead, kAbsent, kUnusable } state;
    std::string bytes;
    struct stat st {};
};

FileContent ReadSettingsFile(const fs::path& path) {
    FileContent content{FileContent::kUnusable, {}, {}};
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) content.state = FileContent::kAbsent;
        return content;
    }
    if (::fstat(fd.Get(), &content.st) != 0 || !S_ISREG(content.st.st_mode) ||
        static_cast<std::uintmax_t>(content.st.st_size) > TIniFile::kMaxFileSize) {
        return content;
    }
    // The size may change while it is read: the cap holds whatever it says.
    std::string bytes(static_cast<std::size_t>(content.st.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > TIniFile::kMaxFileSize) return content;
            bytes.resize(std::min(bytes.size() * 2, TIniFile::kMaxFileSize + 1));
        }
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return content;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    content.bytes = std::move(bytes);
    content.state = FileContent::kRead;
    return content;
}

// Follows symbolic links to the file they finally name, which may not exist yet.
std::optional<fs::path> ResolveLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const auto status = fs::symlink_status(path, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) return std::nullopt;
        if (!fs::is_symlink(status)) return path;
        fs::path target = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;  // a loop of links
}

// Write access as the user would expect it: the system must allow it and, so
// that a read-only mark holds even for the superuser, some write bit must be set.
bool MayWrite(const fs::path& path, const struct stat& st) {
    return ::access(path.c_str(), W_OK) == 0 && (st.st_mode & 0222) != 0;
}

mode_t NewFileMode() {
    mode_t mask = 022;
    if (std::ifstream status("/proc/self/status"); status) {
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) == 0) {
                mask = static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
                break;
            }
        }
    }
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens the one temporary file of `target`, ".<name>.tmp" beside it, created
// or left over from a save that was killed, and holds it under an exclusive
// lock, so two saves never write it at once. A save that waited for the lock
// finds the name renamed away or removed by the save before it, and opens it
// afresh. Gives -1 when it cannot.
int OpenTemporary(const fs::path& temporary) {
    using namespace std::chrono_literals;
    constexpr auto kLockWait = 3s;  // saves take milliseconds; a stuck one must not hang a close
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    bool removed = false;
    // Something at the name that is no temporary file of ours (a link, a FIFO,
    // a file we may not open) is removed once, so that it cannot stop every save.
    const auto removeOnce = [&] { return !removed && ::unlink(temporary.c_str()) == 0 && (removed = true); };
    while (std::chrono::steady_clock::now() < until) {
        Descriptor fd(::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
        if (fd.Get() < 0) {
            if (errno != ENOENT && removeOnce()) continue;
            return -1;
        }
        struct stat held {}, named {};
        if (::fstat(fd.Get(), &held) != 0) return -1;
        if (!S_ISREG(held.st_mode)) {
            if (removeOnce()) continue;
            return -1;
        }
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return -1;
            std::this_thread::sleep_for(5ms);
            continue;
        }
        if (::lstat(temporary.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            return fd.Release();
        }
    }
    return -1;
}

// Replaces the file at target by bytes, atomically, through the temporary
// file held open (and locked) as fd. False when it could not; the target is
// then as it was.
bool ReplaceFile(int fd, const fs::path& temporary, const fs::path& target, const std::string& bytes,
                 const struct stat* old) {
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    bool ok = ::ftruncate(fd, 0) == 0 && WriteAll(fd, bytes);
    if (ok) {
        if (old) {
            ok = ::fchmod(fd, old->st_mode & 07777) == 0;
            if (ok && (old->st_uid != ::geteuid() || old->st_gid != ::getegid())) {
                [[maybe_unused]] int ignored = ::fchown(fd, old->st_uid, old->st_gid);  // best effort
            }
        } else {
            ok = ::fchmod(fd, NewFileMode()) == 0;
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) return false;
    // Make the rename itself durable; the file is already complete either way.
    if (const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

fs::path ConfigDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return fs::path(home ? home : ".") / ".config";
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
    const fs::path given(fileName_);
    path_ = given.has_parent_path() ? given : ConfigDirectory() / given;
    FileContent file = ReadSettingsFile(path_);
    if (file.state == FileContent::kRead) document_ = TIniDocument(std::move(file.bytes));
}

bool TIniFile::Unusable() const {
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0) return false;  // nothing there
    // A link that names nothing yet is usable (a save creates its target);
    // one that cannot be followed (a loop) never will be.
    if (::stat(path_.c_str(), &st) != 0) return errno != ENOENT;
    return !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize;
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const {
    for (auto change = pending_.rbegin(); change != pending_.rend(); ++change) {
        if (document_.SameName(change->section, section) && document_.SameName(change->key, key)) {
            return document_.AsRead(change->value);
        }
    }
    return document_.Find(section, key);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Value(section, key).has_value();
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    auto value = Value(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    return ParseIniInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::Write(Change change) {
    if (updateDepth_ > 0) pending_.push_back(std::move(change));
    else Replace({std::move(change)});
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Write({std::string(section), std::string(key), std::string(value), false, std::nullopt});
}

void TIniFile::WriteStringIfUnchanged(std::string_view section, std::string_view key, std::string_view value,
                                      const std::optional<std::string>& seen) {
    Write({std::string(section), std::string(key), std::string(value), true, seen});
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::BeginUpdate() { ++updateDepth_; }

void TIniFile::EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    const std::vector<Change> changes = std::move(pending_);
    pending_.clear();
    if (!changes.empty()) Replace(changes);
}

void TIniFile::Replace(const std::vector<Change>& changes) {
    const auto fail = [this]() -> void { throw EIniFileException(fileName_); };

    const auto target = ResolveLinks(path_);
    if (!target) fail();
    const fs::path dir = target->parent_path().empty() ? fs::path(".") : target->parent_path();
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) fail();
    }
    struct stat dirStat {};
    if (::stat(dir.c_str(), &dirStat) != 0 || !S_ISDIR(dirStat.st_mode) || !MayWrite(dir, dirStat)) fail();

    // From here the save holds the lock: the file is read as it is now, and no
    // other save can change it before the rename.
    const fs::path temporary = dir / ("." + target->filename().string() + ".tmp");
    Descriptor lock(OpenTemporary(temporary));
    if (lock.Get() < 0) fail();
    const auto failLocked = [&]() -> void {
        ::unlink(temporary.c_str());  // still under the lock: no other save is using the name
        fail();
    };

    // What cannot be read as a settings file is never written over.
    FileContent file = ReadSettingsFile(*target);
    if (file.state == FileContent::kUnusable) failLocked();
    const bool exists = file.state == FileContent::kRead;
    if (exists && !MayWrite(*target, file.st)) failLocked();

    TIniDocument document(std::move(file.bytes));
    try {
        for (const Change& change : changes) {
            if (change.conditional && document.Find(change.section, change.key) != change.seen) continue;
            document.Set(change.section, change.key, change.value);
        }
    } catch (const std::length_error&) {
        failLocked();
    }
    // The next start would read a larger file as missing.
    if (document.Bytes().size() > kMaxFileSize) failLocked();
    if (!ReplaceFile(lock.Get(), temporary, *target, document.Bytes(), exists ? &file.st : nullptr)) failLocked();
    document_ = std::move(document);
}

}  // namespace tresilva
