#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/Commit.h"

namespace plumvale {

/// A line of the commit list: a file that a commit replaces or removes, and for a replacement the fingerprint of its
/// new bytes. The fingerprint tells this commit's draft from a later commit's draft of the same file, which stands
/// under the same name before its own list is in place. A list that an older build left gives none.
struct ListedChange {
    std::string path;
    bool replaces = false;
    std::optional<std::uint64_t> fingerprint;
};

ListedChange listed(const FileChange& change);

/// The list's text: a line for each change, "replace NAME FINGERPRINT" or "remove NAME", NAME within "Data/".
std::string listText(const std::vector<ListedChange>& changes);

/// The changes that a list's text names. A line that does not read is left out: a list of ours was synced whole. So is
/// one that names what is not a save file, which no list of ours does.
std::vector<ListedChange> listedIn(std::string_view text);

/// The changes of both, one to a file: where both change a file, the later's.
std::vector<ListedChange> joined(const std::vector<ListedChange>& earlier, const std::vector<ListedChange>& later);

/// Whether those are the bytes that the change puts in place.
bool isListedAs(const ListedChange& change, std::string_view bytes);

}  // namespace plumvale
