/*
 * Reads a folder's regular files into a map from relative path to bytes, and makes a folder match
 * such a map again.
 */
#include "support/FolderContents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

FolderContents contentsOf(const std::string& folder) {
    FolderContents contents;
    if (!fs::exists(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Each file gets a new stream, because inserting an empty file's buffer sets failbit and
        // would block later output.
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return contents;
}

void restoreFolder(const std::string& folder, const FolderContents& contents) {
    // Files that the map does not name must go, so the folder is emptied first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : contents) {
        const fs::path path = fs::path(folder) / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

}  // namespace engine
