#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Paths as text, what stands at one, and the writable folder that they may lie in: what the opener of the game's
/// files and the folder operations over it both need. Safe from any thread.
class FilePaths {
public:
    static void setWritableFolder(std::string_view folder);
    static std::string writableFolder();
    /// Whether the path lies in the writable folder, whose files are opened, made and removed as `OwnFile`s are.
    static bool isInWritableFolder(std::string_view path);
    /// A path of the writable folder as the log names it, from there on; any other as it stands.
    static std::string shownName(const std::string& path);

    /// What stands at a path: a link itself, not what it leads to.
    enum class Entry { None, File, Link, Folder, Other };
    static Entry entryAt(std::string_view path);

    /// The folder's path with its closing slash.
    static std::string withSlash(std::string folder);
    /// The path without its closing slashes, but for the root's.
    static std::string withoutSlash(std::string path);
    /// "Art/" for "Art/Coin.png". Empty without a slash.
    static std::string folderOf(std::string_view path);
    /// The folder, absolute and without "." or "..", with its closing slash.
    static std::string absoluteFolder(std::string_view folder);
};

}  // namespace engine
