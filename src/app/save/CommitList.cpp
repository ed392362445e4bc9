#include "app/save/CommitList.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

#include "app/save/FileConfig.h"
#include "core/Prelude.h"
#include "engine/base/Log.h"

namespace plumvale {
namespace {

constexpr std::string_view kReplace = "replace ";
constexpr std::string_view kRemove = "remove ";
constexpr int kFingerprintBase = 16;

/// FNV-1a: quick, and a draft that differs from the one listed is a later commit's, not a forgery's.
std::uint64_t fingerprintOf(std::string_view bytes) {
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

std::string hexOf(std::uint64_t number) {
    std::string digits(std::numeric_limits<std::uint64_t>::digits / 4, '0');
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, kFingerprintBase).ptr;
    digits.resize(end - digits.data());
    return digits;
}

/// "Backup/userdatabk.bin" for the path of the user file's backup.
std::string nameOf(const std::string& path) {
    return path.substr(FileConfig::getDataDirectory().size());
}

std::string draftOf(const std::string& path, std::size_t suffix) {
    return path + std::string(kDraftSuffixes[suffix]);
}

/// The draft that a line names after its fingerprint: the first name when it names none. Nothing when the rest names
/// anything but one of the file's drafts.
std::optional<std::string> readDraft(const std::string& path, std::string_view rest) {
    if (rest.empty()) return draftOf(path, 0);
    if (!rest.starts_with(' ')) return std::nullopt;
    for (std::size_t suffix = 0; suffix < std::size(kDraftSuffixes); ++suffix) {
        if (nameOf(draftOf(path, suffix)) == rest.substr(1)) return draftOf(path, suffix);
    }
    return std::nullopt;
}

/// The change that a line names after its verb, or nothing when it does not read.
std::optional<ListedChange> readLine(std::string_view rest, bool replaces) {
    const std::size_t space = rest.find(' ');
    const std::string_view name = rest.substr(0, space);
    if (!FileConfig::isSaveFile(name)) return std::nullopt;
    const std::string path = FileConfig::getDataDirectory() + std::string(name);
    ListedChange change{path, replaces, std::nullopt, replaces ? draftOf(path, 0) : std::string()};
    if (space == std::string_view::npos) return change;
    const std::string_view digits = rest.substr(space + 1);
    std::uint64_t fingerprint = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), fingerprint, kFingerprintBase);
    if (!replaces || error != std::errc()) return std::nullopt;
    const std::optional<std::string> draft = readDraft(path, std::string_view(end, digits.end()));
    if (!draft) return std::nullopt;
    change.fingerprint = fingerprint;
    change.draft = *draft;
    return change;
}

}  // namespace

ListedChange listed(const FileChange& change, std::size_t suffix) {
    if (!change.contents) return {change.path, false, std::nullopt, {}};
    return {change.path, true, fingerprintOf(*change.contents), draftOf(change.path, suffix)};
}

bool isDraftOfASaveFile(std::string_view name) {
    return std::ranges::any_of(kDraftSuffixes, [name](std::string_view suffix) {
        return name.ends_with(suffix) && FileConfig::isSaveFile(name.substr(0, name.size() - suffix.size()));
    });
}

std::string listText(const std::vector<ListedChange>& changes) {
    std::string text;
    for (const ListedChange& change : changes) {
        const std::string name = nameOf(change.path);
        // A launch would leave out its line, and a crash could leave this commit half made.
        if (!FileConfig::isSaveFile(name)) Log::error(name + " is not among the save files of FileConfig");
        text += change.replaces ? kReplace : kRemove;
        text += name;
        if (change.fingerprint) text += ' ' + hexOf(*change.fingerprint);
        // The first name goes unsaid, as in the lists of older builds.
        if (change.replaces && change.draft != draftOf(change.path, 0)) text += ' ' + nameOf(change.draft);
        text += '\n';
    }
    return text;
}

std::vector<ListedChange> listedIn(std::string_view text, int* unread) {
    std::vector<ListedChange> changes;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const bool replaces = line.starts_with(kReplace);
        std::optional<ListedChange> change;
        if (replaces || line.starts_with(kRemove))
            change = readLine(std::string_view(line).substr((replaces ? kReplace : kRemove).size()), replaces);
        if (change) {
            changes.push_back(std::move(*change));
        } else if (unread) {
            ++*unread;
        }
    }
    return changes;
}

std::vector<ListedChange> joined(const std::vector<ListedChange>& earlier, const std::vector<ListedChange>& later) {
    std::vector<ListedChange> changes;
    for (const ListedChange& change : earlier) {
        const auto changedAgain = [&](const ListedChange& next) { return next.path == change.path; };
        if (std::ranges::none_of(later, changedAgain)) changes.push_back(change);
    }
    changes.insert(changes.end(), later.begin(), later.end());
    return changes;
}

bool isListedAs(const ListedChange& change, std::string_view bytes) {
    return !change.fingerprint || *change.fingerprint == fingerprintOf(bytes);
}

}  // namespace plumvale
