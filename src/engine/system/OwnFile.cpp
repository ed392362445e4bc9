#include "engine/system/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

/// A folder on the way to the file, open.
class Held {
public:
    explicit Held(int number) : number_(number) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (number_ >= 0) ::close(number_);
    }
    int number() const { return number_; }
    void replace(int number) {
        if (number_ >= 0) ::close(number_);
        number_ = number;
    }

private:
    int number_;
};

std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

/// The names of the path after the folder's, where it lies in the folder.
std::vector<std::string> namesWithin(const std::string& folder, std::string_view path) {
    std::vector<std::string> names;
    if (!path.starts_with(folder)) return names;
    path.remove_prefix(folder.size());
    for (std::size_t end = 0; !path.empty(); path.remove_prefix(std::min(end + 1, path.size()))) {
        end = std::min(path.find('/'), path.size());
        const std::string_view name = path.substr(0, end);
        if (!name.empty() && name != ".") names.emplace_back(name);
    }
    return names;
}

/// What stands at the name, as the log says it.
std::string whatStands(int folder, const std::string& name) {
    struct stat about {};
    if (fstatat(folder, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) return "something";
    if (S_ISLNK(about.st_mode)) return "a link";
    if (S_ISDIR(about.st_mode)) return "a folder";
    if (S_ISFIFO(about.st_mode)) return "a FIFO";
    if (S_ISSOCK(about.st_mode)) return "a socket";
    if (S_ISREG(about.st_mode)) return "a file that another name shares";
    return "a device";
}

void moveAside(int folder, const std::string& folderPath, const std::string& name) {
    Files::moveAside(folderPath + name, whatStands(folder, name) + " stood where the game saves");
}

int flagsOf(OwnFile::Use use) {
    switch (use) {
        case OwnFile::Use::Read: return O_RDONLY;
        case OwnFile::Use::Append: return O_WRONLY | O_APPEND;
        // Emptied only once it is known to be the game's: a hard link's other name would lose its text too.
        case OwnFile::Use::Rewrite: return O_WRONLY | O_CREAT;
    }
    return O_RDONLY;
}

/// An open that failed because of what stands at the name rather than because nothing does or it may not be opened.
bool failedOnWhatStands() {
    // A link, a folder opened to write, or a FIFO or socket that nothing reads.
    return errno == ELOOP || errno == ENOTDIR || errno == EISDIR || errno == ENXIO;
}

bool isOwnPlainFile(int file) {
    struct stat about {};
    return fstat(file, &about) == 0 && S_ISREG(about.st_mode) && about.st_nlink == 1;
}

int openWithin(const std::string& folder, std::string_view path, OwnFile::Use use) {
    const std::vector<std::string> names = namesWithin(folder, path);
    if (names.empty()) return -1;
    Held here(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string walked = folder;
    for (std::size_t each = 0; each + 1 < names.size() && here.number() >= 0; ++each) {
        const std::string& name = names[each];
        if (name == "..") return -1;
        const int next = ::openat(here.number(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && failedOnWhatStands()) moveAside(here.number(), walked, name);
        here.replace(next);
        walked += name + '/';
    }
    if (here.number() < 0 || names.back() == "..") return -1;
    const std::string& name = names.back();
    const int file =
        ::openat(here.number(), name.c_str(), flagsOf(use) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (file < 0) {
        if (failedOnWhatStands()) moveAside(here.number(), walked, name);
        return -1;
    }
    if (!isOwnPlainFile(file)) {
        ::close(file);
        moveAside(here.number(), walked, name);
        return -1;
    }
    if (use == OwnFile::Use::Rewrite && ::ftruncate(file, 0) != 0) {
        ::close(file);
        return -1;
    }
    return file;
}

std::string shownName(const std::string& path) {
    const std::string folder = Files::writableFolder();
    return !folder.empty() && path.starts_with(folder) ? path.substr(folder.size()) : path;
}

/// The writable folder where the path lies in it, else the path's own folder.
std::string folderFor(std::string_view path) {
    const std::string writable = Files::writableFolder();
    return !writable.empty() && path.starts_with(writable) ? writable : Files::folderOf(path);
}

std::mutex& asides() {
    // Never destroyed: a worker may still read while the process exits.
    static auto* mutex = new std::mutex;
    return *mutex;
}

}  // namespace

OwnFile::OwnFile(std::string_view folder, std::string_view path, Use use)
    : number_(openWithin(withSlash(std::string(folder)), path, use)) {
    // What stood in the way of a file to be made has gone aside.
    if (!isOpen() && use == Use::Rewrite && Files::entryAt(path) == Files::Entry::None) {
        number_ = openWithin(withSlash(std::string(folder)), path, use);
    }
}

OwnFile::OwnFile(std::string_view path, Use use) : OwnFile(folderFor(path), path, use) {}

OwnFile::OwnFile(OwnFile&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
    if (this != &other) {
        if (isOpen()) ::close(number_);
        number_ = std::exchange(other.number_, -1);
    }
    return *this;
}

OwnFile::~OwnFile() {
    if (isOpen()) ::close(number_);
}

std::optional<std::string> OwnFile::readText(std::size_t maxBytes) const {
    return readWhole<std::string>(number_, maxBytes);
}

bool OwnFile::write(std::string_view text) const {
    while (isOpen() && !text.empty()) {
        const ssize_t wrote = ::write(number_, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return isOpen();
}

template <class Buffer>
std::optional<Buffer> readWhole(int file, std::size_t maxBytes) {
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return std::nullopt;
    Buffer buffer(status.st_size, 0);
    for (std::size_t done = 0; done < buffer.size();) {
        const ssize_t count = ::read(file, buffer.data() + done, buffer.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return buffer;
}

template std::optional<std::string> readWhole(int, std::size_t);
template std::optional<Bytes> readWhole(int, std::size_t);

void Files::moveAside(std::string_view path, std::string_view why) {
    std::string from(path);
    while (from.size() > 1 && from.ends_with('/')) from.pop_back();
    const std::lock_guard lock(asides());
    std::string aside = from + kAsideSuffix;
    for (int number = 2; entryAt(aside) != Entry::None; ++number) aside = from + kAsideSuffix + std::to_string(number);
    const std::string name = shownName(from);
    const std::string reason = why.empty() ? std::string("it stood where the game saves") : std::string(why);
    if (rename(from, aside)) {
        Log::error("Moved " + name + " aside to " + shownName(aside) + ": " + reason);
    } else {
        Log::error(name + " stands where the game saves, and cannot be moved aside: " + reason);
    }
}

}  // namespace engine
