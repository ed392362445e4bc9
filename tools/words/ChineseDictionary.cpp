/*
 * Loads words with their counts and splits a run of ideographs into its most probable words.
 * Loading sorts the words, which the prefix lookup depends on, and keeps the logarithm of the
 * total count, which turns counts into log-probabilities. The split works from the end of the run
 * to its start, then follows the chosen word ends forward.
 */
#include "words/ChineseDictionary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/base/Utf8.h"

namespace words {

ChineseDictionary ChineseDictionary::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    ChineseDictionary dictionary;
    double total = 0;
    for (std::string line; std::getline(file, line);) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || space == 0) continue;
        // `atof` stops at the part of speech. A count of 0 makes the entry count as a prefix only.
        const double count = std::atof(line.c_str() + space + 1);
        dictionary.words_.emplace_back(engine::toUtf32(line.substr(0, space)), count);
        total += count;
    }
    if (dictionary.words_.empty() || total <= 0) throw std::runtime_error(path + ": holds no Chinese words");
    // Pairs sort by word, then count, so of a word listed twice the lookup finds the lower count.
    std::ranges::sort(dictionary.words_);
    dictionary.logTotal_ = std::log(total);
    return dictionary;
}

// Words that begin with `letters` sort directly from the lower bound on, and the exact word comes
// first among them, so one look at that entry settles all three answers.
double ChineseDictionary::countOf(std::u32string_view letters) const {
    const auto found =
        std::ranges::lower_bound(words_, letters, {}, [](const auto& word) { return std::u32string_view(word.first); });
    if (found == words_.end() || !std::u32string_view(found->first).starts_with(letters)) return -1;
    return found->first == letters ? found->second : 0;
}

std::vector<bool> ChineseDictionary::wordStarts(std::u32string_view ideographs) const {
    const std::size_t length = ideographs.size();
    // For each letter, the log-probability of the best reading of the rest, and where its first word ends.
    std::vector<double> bestRest(length + 1, 0);
    std::vector<std::size_t> wordEnd(length + 1, length);
    for (std::size_t begin = length; begin-- > 0;) {
        bestRest[begin] = -INFINITY;
        for (std::size_t end = begin + 1; end <= length; ++end) {
            const double count = countOf(ideographs.substr(begin, end - begin));
            // No word goes on from here, so longer pieces cannot match either.
            if (count < 0) break;
            if (count == 0) continue;
            const double score = std::log(count) - logTotal_ + bestRest[end];
            // With a total of 1000, a word AB seen 10 times scores ln 0.01 = -4.6 and beats A
            // (100) and B (50) at -2.3 - 3.0 = -5.3. On a tie the longer word wins, as `end`
            // grows.
            if (score >= bestRest[begin]) {
                bestRest[begin] = score;
                wordEnd[begin] = end;
            }
        }
        // A letter that begins no word reads as a word of its own, seen once.
        if (bestRest[begin] == -INFINITY) {
            bestRest[begin] = -logTotal_ + bestRest[begin + 1];
            wordEnd[begin] = begin + 1;
        }
    }
    std::vector<bool> starts(length);
    // For an empty run `wordEnd[0]` is 0, which equals the length, so nothing is marked.
    for (std::size_t at = wordEnd[0]; at < length; at = wordEnd[at]) starts[at] = true;
    return starts;
}

}  // namespace words
