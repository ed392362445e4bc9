#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/Commit.h"

namespace plumvale {

/// What a commit's draft of a file may be called: the file's name and one of these. A commit takes the one that the
/// commit before did not, whose rename of its draft may not last yet: a draft written under that name, and synced,
/// would outlast the rename that a power cut takes back.
constexpr std::string_view kDraftSuffixes[] = {".tmp", ".tmp2"};

/// A line of the commit list: a file that a commit replaces or removes, and for a replacement its draft and the
/// fingerprint of its new bytes. The fingerprint tells this commit's draft from a later commit's draft of the same
/// name, which a list of an older build may meet. A list that an even older build left gives none.
struct ListedChange {
    std::string path;
    bool replaces = false;
    std::optional<std::uint64_t> fingerprint;
    std::string draft;
};

/// The change, with its draft under the name that `suffix` of `kDraftSuffixes` gives.
ListedChange listed(const FileChange& change, std::size_t suffix = 0);

/// Whether the name within "Data/" is a draft's of a save file.
bool isDraftOfASaveFile(std::string_view name);

/// The list's text: a line for each change, "replace NAME FINGERPRINT" or "remove NAME", NAME within "Data/"; a
/// replacement whose draft takes the second name says that name last.
std::string listText(const std::vector<ListedChange>& changes);

/// The changes that a list's text names. A line that does not read is left out: a list of ours was synced whole. So is
/// one that names what is not a save file, which no list of ours does. Those left out are counted in `unread`.
std::vector<ListedChange> listedIn(std::string_view text, int* unread = nullptr);

/// The changes of both, one to a file: where both change a file, the later's.
std::vector<ListedChange> joined(const std::vector<ListedChange>& earlier, const std::vector<ListedChange>& later);

/// Whether those are the bytes that the change puts in place.
bool isListedAs(const ListedChange& change, std::string_view bytes);

}  // namespace plumvale
