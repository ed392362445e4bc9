#include "engine/system/OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/FileFaults.h"

namespace engine {
namespace {

/// A folder on the way to the file, open.
class OpenFolder {
public:
    explicit OpenFolder(int descriptor) : descriptor_(descriptor) {}
    OpenFolder(OpenFolder&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFolder& operator=(OpenFolder&&) = delete;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (isOpen()) ::close(descriptor_);
    }
    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    void replace(int descriptor) {
        if (isOpen()) ::close(descriptor_);
        descriptor_ = descriptor;
    }

private:
    int descriptor_;
};

/// What belongs at a name.
enum class Expected { File, Folder };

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
std::string whatStands(const struct stat& about, Expected expected) {
    if (S_ISLNK(about.st_mode)) return "a link";
    if (S_ISDIR(about.st_mode)) return "a folder";
    if (S_ISFIFO(about.st_mode)) return "a FIFO";
    if (S_ISSOCK(about.st_mode)) return "a socket";
    if (S_ISREG(about.st_mode)) return expected == Expected::Folder ? "a file" : "a file that another name shares";
    return "a device";
}

void moveAsideWhatStands(int folder, const std::string& folderPath, const std::string& name, Expected expected) {
    struct stat about {};
    const std::string what =
        fstatat(folder, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 ? whatStands(about, expected) : "something";
    OwnFile::moveAside(folderPath + name, what + " stood where the game saves");
}

std::mutex& asides() {
    // Never destroyed: a worker may still read while the process exits.
    static auto* mutex = new std::mutex;
    return *mutex;
}

/// The flags that open a file that stands there.
int flagsOf(OwnFile::Use use) {
    switch (use) {
        case OwnFile::Use::Read: return O_RDONLY;
        case OwnFile::Use::Append: return O_WRONLY | O_APPEND;
        // Emptied only once it is known to be the game's: a hard link's other name would lose its text too.
        case OwnFile::Use::Rewrite: return O_WRONLY;
    }
    return O_RDONLY;
}

/// The descriptor of the name in the folder, or -1. A file to rewrite is made where nothing stands at its name, and
/// `made` says so: a power cut takes a new file's name back until its folder is synced, but not an old file's.
int openAt(int folder, const std::string& name, OwnFile::Use use, OwnFile::Access access, bool& made) {
    constexpr int kNeverWaiting = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    made = false;
    if (use == OwnFile::Use::Rewrite) {
        const int file =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kNeverWaiting, static_cast<mode_t>(access));
        made = file >= 0;
        if (made || errno != EEXIST) return file;
    }
    return ::openat(folder, name.c_str(), flagsOf(use) | kNeverWaiting);
}

/// An open that failed because of what stands at the name rather than because nothing does or it may not be opened.
bool failedOnWhatStands() {
    // A link, a folder opened to write, or a FIFO or socket that nothing reads.
    return errno == ELOOP || errno == ENOTDIR || errno == EISDIR || errno == ENXIO;
}

bool isOwnPlainFile(const struct stat& about) {
    return S_ISREG(about.st_mode) && about.st_nlink == 1;
}

bool isOwnPlainFile(int file) {
    struct stat about {};
    return fstat(file, &about) == 0 && isOwnPlainFile(about);
}

/// The folder that holds the `count`-th of the names, each of those before it opened in the one before without
/// following a link. What stands at one of them and is not a folder goes aside, and ends the walk with nothing open, as
/// a name that is missing does. `walked` is then the path of the folder reached, with its closing slash.
OpenFolder walkTo(const std::string& folder, const std::vector<std::string>& names, std::size_t count,
                  std::string& walked) {
    OpenFolder here(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    walked = folder;
    for (std::size_t each = 0; each < count && here.isOpen(); ++each) {
        const std::string& name = names[each];
        if (name == "..") return OpenFolder(-1);
        const int next =
            ::openat(here.descriptor(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (next < 0 && failedOnWhatStands()) moveAsideWhatStands(here.descriptor(), walked, name, Expected::Folder);
        here.replace(next);
        walked += name + '/';
    }
    return here;
}

/// A file that stands there and may not be written would fail every write of its name, though the folder takes them.
bool mayNotBeWritten(OwnFile::Use use) {
    return use == OwnFile::Use::Rewrite && (errno == EACCES || errno == EPERM);
}

int openWithin(const std::string& folder, std::string_view path, OwnFile::Use use, OwnFile::Access access, bool& made) {
    made = false;
    const std::vector<std::string> names = namesWithin(folder, path);
    if (names.empty() || names.back() == "..") return -1;
    std::string walked;
    const OpenFolder here = walkTo(folder, names, names.size() - 1, walked);
    if (!here.isOpen()) return -1;
    const std::string& name = names.back();
    const int file = openAt(here.descriptor(), name, use, access, made);
    if (file < 0) {
        if (failedOnWhatStands()) {
            moveAsideWhatStands(here.descriptor(), walked, name, Expected::File);
        } else if (mayNotBeWritten(use)) {
            OwnFile::moveAside(walked + name, "a file that the game may not write stood where the game saves");
        }
        return -1;
    }
    if (!isOwnPlainFile(file)) {
        ::close(file);
        moveAsideWhatStands(here.descriptor(), walked, name, Expected::File);
        return -1;
    }
    if (use == OwnFile::Use::Rewrite && ::ftruncate(file, 0) != 0) {
        ::close(file);
        return -1;
    }
    return file;
}

/// The writable folder where the path lies in it, else the path's own folder.
std::string folderFor(std::string_view path) {
    if (FilePaths::isInWritableFolder(path)) return FilePaths::writableFolder();
    return FilePaths::folderOf(FilePaths::withoutSlash(std::string(path)));
}

}  // namespace

OwnFile::OwnFile(std::string_view folder, std::string_view path, Use use, Access access)
    : descriptor_(openWithin(FilePaths::withSlash(std::string(folder)), path, use, access, made_)) {
    // What stood in the way of a file to be made has gone aside.
    if (!isOpen() && use == Use::Rewrite && FilePaths::entryAt(path) == FilePaths::Entry::None) {
        descriptor_ = openWithin(FilePaths::withSlash(std::string(folder)), path, use, access, made_);
    }
}

OwnFile::OwnFile(std::string_view path, Use use) : OwnFile(folderFor(path), path, use) {}

OwnFile::OwnFile(OwnFile&& other) noexcept
    : made_(std::exchange(other.made_, false)), descriptor_(std::exchange(other.descriptor_, -1)) {}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept {
    if (this != &other) {
        if (isOpen()) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        made_ = std::exchange(other.made_, false);
    }
    return *this;
}

OwnFile::~OwnFile() {
    if (isOpen()) ::close(descriptor_);
}

void OwnFile::moveAside(std::string_view path, std::string_view why) {
    const std::string from = FilePaths::withoutSlash(std::string(path));
    const std::lock_guard lock(asides());
    std::string aside = from + kAsideSuffix;
    for (int number = 2; FilePaths::entryAt(aside) != FilePaths::Entry::None; ++number) {
        aside = from + kAsideSuffix + std::to_string(number);
    }
    const std::string name = FilePaths::shownName(from);
    const std::string reason = why.empty() ? std::string("it stood where the game saves") : std::string(why);
    if (FileFaults::allows(FileFaults::Change::Rename, aside, from) && ::rename(from.c_str(), aside.c_str()) == 0) {
        Log::error("Moved " + name + " aside to " + FilePaths::shownName(aside) + ": " + reason);
    } else {
        Log::error(name + " stands where the game saves, and cannot be moved aside (" +
                   std::generic_category().message(errno) + "): " + reason);
    }
}

void OwnFile::clearTheWay(std::string_view path) {
    const std::string folder = FilePaths::withSlash(folderFor(path));
    const std::vector<std::string> names = namesWithin(folder, path);
    if (names.empty()) return;
    std::string walked;
    const OpenFolder here = walkTo(folder, names, names.size() - 1, walked);
    struct stat about {};
    const std::string& name = names.back();
    if (here.isOpen() && name != ".." && fstatat(here.descriptor(), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
        !isOwnPlainFile(about)) {
        moveAsideWhatStands(here.descriptor(), walked, name, Expected::File);
    }
}

void OwnFile::clearTheWayToFolder(std::string_view path) {
    const std::string folder = FilePaths::withSlash(folderFor(path));
    const std::vector<std::string> names = namesWithin(folder, path);
    std::string walked;
    std::ignore = walkTo(folder, names, names.size(), walked);
}

std::optional<std::string> OwnFile::readText(std::size_t maxBytes) const {
    return readWhole<std::string>(descriptor_, maxBytes);
}

bool OwnFile::write(std::string_view text) const {
    while (isOpen() && !text.empty()) {
        const ssize_t wrote = ::write(descriptor_, text.data(), text.size());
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

}  // namespace engine
