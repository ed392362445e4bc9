#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/FilePaths.h"

namespace engine {

/// A file of the data folder, opened as every reader and writer there must: without waiting on what stands at its name
/// (a FIFO, whose open would wait for a writer that never comes), without following a link, at its name or on the way
/// to it from the folder, and only where it is a plain file that no other name shares (a hard link is as much some
/// other file's as the game's). Whatever else stands there is in the file's way: it is moved aside (`moveAside`), which
/// the log says in one line, and the file is then absent. Safe from any thread.
class OwnFile {
public:
    enum class Use {
        Read,
        /// Writes at its end.
        Append,
        /// Makes the file where none stands and empties the one that does. A file there that the game may not write is
        /// in its way too.
        Rewrite,
    };

    /// Whom a file that it makes is open to, before the process's mask: everyone, or the player alone.
    enum class Access { Everyone = 0666, PlayerAlone = 0600 };

    /// The file at the path, which lies in the folder: each name of the path after the folder's is checked. The
    /// folder's own path may lead through links.
    OwnFile(std::string_view folder, std::string_view path, Use use, Access access = Access::Everyone);
    /// The same in the writable folder, or else in the path's own folder.
    OwnFile(std::string_view path, Use use);
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    ~OwnFile();

    /// What is moved aside is renamed to its name and this (and a number where that is taken).
    static constexpr char kAsideSuffix[] = ".aside";
    /// Renames what stands in the way of one of the game's files to a name that the game ignores, and says so in the
    /// log, with the reason given, or else with what stood there. What the game did not write is not its to delete.
    static void moveAside(std::string_view path, std::string_view why = {});
    /// Moves aside, by the same rules, what stands at the path and is not a file of the game's own, and what stands on
    /// the way to it and is not a folder, without opening anything at the path: for a name that is about to be renamed
    /// over or read by another reader.
    static void clearTheWay(std::string_view path);
    /// The same for a folder: what stands at the path or on the way to it and is not a folder goes aside, so that what
    /// is made, listed, cleared or removed there is the game's own and never reached through a link.
    static void clearTheWayToFolder(std::string_view path);

    bool isOpen() const { return descriptor_ >= 0; }
    /// Whether this open made the file, where nothing stood at its name or what stood there went aside.
    bool made() const { return made_; }
    /// The open file's descriptor for `read`, `write` and `fstat`, or -1.
    int descriptor() const { return descriptor_; }
    /// What it holds, where that is no more than `maxBytes`.
    std::optional<std::string> readText(std::size_t maxBytes) const;
    /// False where the file would not take it all, as on a full disk.
    [[nodiscard]] bool write(std::string_view text) const;

private:
    // Before the descriptor, which the open that sets it initialises.
    bool made_ = false;
    int descriptor_ = -1;
};

/// What the open file holds from where it is read, where it is a plain file of no more than `maxBytes`: nothing for -1.
/// For a `std::string` or the bytes of `Files`.
template <class Buffer>
std::optional<Buffer> readWhole(int file, std::size_t maxBytes);

}  // namespace engine
