#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/FilePaths.h"

namespace engine {

/// The app package and the writable folder, whose paths follow `FilePaths`. Safe from any thread.
/// A *name* is looked up as `resolve` does; a *path* is used as it stands. Folders are given out with a closing slash.
class Files : public FilePaths {
public:
    static void setPackageRoot(std::string_view folder);
    static std::string packageRoot();
    /// Folders of the package (or absolute ones) that are searched, first to last, before its root.
    static void setSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> searchPaths();

    /// The full path of a file or folder, or the empty text when there is none. An absolute name is not searched for.
    /// Where a name of the package was found is kept until the root or the search paths change, since the package does
    /// not change while the game runs.
    static std::string resolve(std::string_view name);
    static bool fileExists(std::string_view name);
    static bool folderExists(std::string_view name);

    /// Nothing when the file is absent or cannot be read, or holds more than `maxBytes`, which it then does not read.
    /// A file of the writable folder is read as an `OwnFile`: whatever stands in its way is moved aside.
    static std::optional<std::string> readText(std::string_view name,
                                               std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    static std::optional<Bytes> readBytes(std::string_view name);
    /// The full paths of what a folder holds, sorted. In the writable folder, what stands on the way to it and is not a
    /// folder goes aside first, as it does on the way to an `OwnFile`: nothing is listed through a link.
    static std::vector<std::string> list(std::string_view folderName);

    /// All or nothing: after a failure, a crash or a power cut the file is either the old one or the new one.
    /// The folder must exist. A failure is logged.
    [[nodiscard]] static bool write(std::string_view path, std::string_view text);
    [[nodiscard]] static bool write(std::string_view path, std::span<const std::uint8_t> bytes);
    /// A draft's name: the file's, and this.
    static constexpr char kDraftSuffix[] = ".tmp";
    /// Writes the file where it stands and syncs its data. A crash can leave it half written: it is for drafts that a
    /// rename puts in place. What stands in the draft's place and is not a file of the game's own goes aside first.
    [[nodiscard]] static bool writeDraft(std::string_view path, std::string_view data);
    /// Makes the renames and removals in the folder last.
    static bool syncFolder(std::string_view path);
    /// Replaces the target as `write` does.
    [[nodiscard]] static bool copy(std::string_view sourceName, std::string_view targetPath);
    /// In the writable folder, what stands at the target and is not a file of the game's own goes aside first, as it
    /// does in the way of an `OwnFile`: a rename would drop it unread, or fail on a folder there.
    [[nodiscard]] static bool rename(std::string_view fromPath, std::string_view toPath);
    /// These three answer whether things are now as asked, also when they already were. In the writable folder, what
    /// stands on the way and is not a folder goes aside first, as it does in the way of an `OwnFile`: nothing is made,
    /// removed or cleared in a folder that a link leads to. Nor is anything removed there that is not a file of the
    /// game's own (a link, a FIFO, a folder, a hard link): it goes aside as well. Elsewhere a link is removed, not what
    /// it leads to.
    static bool remove(std::string_view path);
    /// Makes the folder and those on the way to it that are missing, each to last: the folder that holds each new one
    /// is synced, and false says that it did not, which is logged, or that a folder cannot be made there.
    static bool createFolder(std::string_view path);
    static bool removeFolder(std::string_view path);

    /// ".png" for "Art/Coin.PNG": lower case, from the last dot of the file's name. Empty without a dot.
    static std::string extension(std::string_view path);
    static bool isAbsolute(std::string_view path) { return path.starts_with('/'); }
};

}  // namespace engine
