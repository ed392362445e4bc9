/*
 * Finds where Thai words start by cutting a text into runs of Thai letters and asking libthai's
 * dictionary breaker for the places inside each run. A place counts only if it parts neither a
 * negation from what follows it nor words that `holdingAcross` keeps together. Places within a run
 * become indices of the whole text by adding the run's offset. A breaker is loaded when a run of
 * two or more letters first needs it, and later calls share it.
 */
#include "engine/text/ThaiWords.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/text/HeldTogether.h"
#include "engine/text/Scripts.h"

namespace engine {
namespace {

// The breaker reads letters as wide characters, which are code points on Linux and Android alike.
static_assert(sizeof(thwchar_t) == sizeof(char32_t));

struct BreakerDeleter {
    void operator()(ThBrk* breaker) const { th_brk_delete(breaker); }
};

/// One for each package, which holds the whole dictionary once read. Null without a dictionary. It may break several
/// texts at once.
ThBrk* breaker() {
    static std::mutex mutex;
    static auto* byPackage = new std::map<std::string, std::unique_ptr<ThBrk, BreakerDeleter>>;
    const std::scoped_lock lock(mutex);
    // A package whose dictionary failed to load keeps its null entry, so neither the load nor the
    // report is repeated. The pointer may be used after the lock is gone, since no entry is
    // replaced or erased.
    const auto [entry, isNew] = byPackage->try_emplace(Files::packageRoot());
    if (isNew) {
        const std::string path = Files::resolve(kThaiDictionary);
        if (!path.empty()) entry->second.reset(th_brk_new(path.c_str()));
        if (!entry->second) Log::missingContent(ContentKind::Text, kThaiDictionary);
    }
    return entry->second.get();
}

constexpr std::u32string_view kNegation = U"ไม่";

void addWordStarts(std::u32string_view run, int offset, ThBrk* words, std::vector<int>& starts) {
    const std::wstring letters(run.begin(), run.end());
    std::vector<int> positions(run.size());
    const int count = th_brk_wc_find_breaks(words, letters.c_str(), positions.data(), positions.size());
    int wordStart = 0;
    for (int i = 0; i < count; ++i) {
        const int position = positions[i];
        if (position <= 0 || position >= static_cast<int>(run.size())) continue;
        // `wordStart` moves only when a start is accepted, so the negation joins what follows: in
        // ไม่จำกัด a break at 3 is dropped, because letters 0 to 2 are the negation.
        if (run.substr(wordStart, position - wordStart) == kNegation) continue;
        const int wordEnd = i + 1 < count ? positions[i + 1] : static_cast<int>(run.size());
        // The rules compare neighbouring pieces as the dictionary cut them, at dropped breaks too,
        // not the words as merged so far.
        const int lastStart = i > 0 ? std::max(positions[i - 1], 0) : 0;
        const std::u32string_view word = run.substr(position, wordEnd - position);
        const std::u32string_view lastWord = run.substr(lastStart, position - lastStart);
        if (holdingAcross(run.substr(0, position), run.substr(position), word, lastWord) != Holding::Apart) continue;
        starts.push_back(offset + position);
        wordStart = position;
    }
}

}  // namespace

bool partsThaiNegation(std::u32string_view before, std::u32string_view after) {
    return before.ends_with(kNegation) && !after.empty() && isThai(after.front());
}

std::vector<int> thaiWordStarts(std::u32string_view text) {
    std::vector<int> starts;
    for (auto begin = text.begin(); (begin = std::find_if(begin, text.end(), isThai)) != text.end();) {
        const auto end = std::find_if_not(begin, text.end(), isThai);
        if (end - begin > 1) {
            ThBrk* words = breaker();
            if (!words) return starts;
            const auto offset = static_cast<int>(begin - text.begin());
            addWordStarts(text.substr(offset, end - begin), offset, words, starts);
        }
        begin = end;
    }
    return starts;
}

std::vector<bool> startsOfThaiWords(std::u32string_view text) {
    // One entry more than there are letters, so that the index of the text's end can be looked up
    // too; that entry stays false.
    std::vector<bool> starts(text.size() + 1);
    for (const int start : thaiWordStarts(text)) starts[static_cast<std::size_t>(start)] = true;
    return starts;
}

}  // namespace engine
