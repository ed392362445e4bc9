#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file of the data folder, opened as every reader and writer there must: without waiting on what stands at its name
/// (a FIFO, whose open would wait for a writer that never comes), without following a link, at its name or on the way
/// to it from the folder, and only where it is a plain file that no other name shares (a hard link is as much some
/// other file's as the game's). Whatever else stands there is in the file's way: it is moved aside
/// (`Files::moveAside`), which the log says in one line, and the file is then absent. Safe from any thread.
class OwnFile {
public:
    enum class Use {
        Read,
        /// Writes at its end.
        Append,
        /// Makes the file where none stands and empties the one that does.
        Rewrite,
    };

    /// The file at the path, which lies in the folder: each name of the path after the folder's is checked. The
    /// folder's own path may lead through links.
    OwnFile(std::string_view folder, std::string_view path, Use use);
    /// The same in the writable folder.
    OwnFile(std::string_view path, Use use);
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    ~OwnFile();

    bool isOpen() const { return number_ >= 0; }
    /// The open file's number for `read`, `write` and `fstat`, or -1.
    int descriptor() const { return number_; }
    /// What it holds, where that is no more than `maxBytes`.
    std::optional<std::string> readText(std::size_t maxBytes) const;
    /// False where the file would not take it all, as on a full disk.
    [[nodiscard]] bool write(std::string_view text) const;

private:
    int number_ = -1;
};

/// What the open file holds from where it is read, where it is a plain file of no more than `maxBytes`: nothing for -1.
/// For a `std::string` or the bytes of `Files`.
template <class Buffer>
std::optional<Buffer> readWhole(int file, std::size_t maxBytes);

}  // namespace engine
