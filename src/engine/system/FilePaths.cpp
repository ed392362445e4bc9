/*
 * Keeps one writable folder for the process behind a mutex, stored absolute and with a closing
 * slash, so that the other methods can test and shorten paths by comparing text alone.
 */
#include "engine/system/FilePaths.h"

#include <filesystem>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Writable {
    std::mutex mutex;
    std::string folder;
};

Writable& writable() {
    // Never destroyed: a worker may still write while the process exits.
    static auto* instance = new Writable;
    return *instance;
}

}  // namespace

void FilePaths::setWritableFolder(std::string_view folder) {
    std::string absolute = absoluteFolder(folder);
    std::lock_guard lock(writable().mutex);
    writable().folder = std::move(absolute);
}

std::string FilePaths::writableFolder() {
    std::lock_guard lock(writable().mutex);
    return writable().folder;
}

bool FilePaths::isInWritableFolder(std::string_view path) {
    const std::string folder = writableFolder();
    // The closing slash keeps "/data/save2/a" out of "/data/save/". An unset folder is empty, and
    // every path starts with that.
    return !folder.empty() && path.starts_with(folder);
}

std::string FilePaths::shownName(const std::string& path) {
    return isInWritableFolder(path) ? path.substr(writableFolder().size()) : path;
}

FilePaths::Entry FilePaths::entryAt(std::string_view path) {
    std::error_code ignored;
    switch (fs::symlink_status(path, ignored).type()) {
        case fs::file_type::not_found:
        // A look-up that fails gives `none`, so it counts as nothing there.
        case fs::file_type::none: return Entry::None;
        case fs::file_type::regular: return Entry::File;
        case fs::file_type::symlink: return Entry::Link;
        case fs::file_type::directory: return Entry::Folder;
        default: return Entry::Other;
    }
}

std::string FilePaths::withSlash(std::string folder) {
    // Empty stays empty: a slash would turn it into the root.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::string FilePaths::withoutSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string FilePaths::folderOf(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, an empty prefix.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string FilePaths::absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    // Normalizing works on the text, so links stay unresolved: "/data/./x/../save" becomes
    // "/data/save/".
    return withSlash(fs::absolute(folder, ignored).lexically_normal());
}

}  // namespace engine
