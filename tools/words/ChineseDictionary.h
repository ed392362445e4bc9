#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace words {

/// The words of Chinese with how often each is written, as the list that Debian's python3-jieba installs has them
/// ("word count part-of-speech", a line each). A run of ideographs is read as the words whose product of
/// frequencies is the highest, as that list's own segmenter reads it without guessing at unknown words.
class ChineseDictionary {
public:
    /// Throws `std::runtime_error` for a file that cannot be read or holds no words.
    static ChineseDictionary read(const std::string& path);

    /// For each code point of a run of ideographs, whether a word starts there; the first is always false.
    std::vector<bool> wordStarts(std::u32string_view ideographs) const;

private:
    /// Sorted, so that a binary search tells both a word and whether any word goes on from a prefix.
    std::vector<std::pair<std::u32string, double>> words_;
    double logTotal_ = 0;

    /// -1 for no word, 0 for a prefix of words only, else the word's count.
    double countOf(std::u32string_view letters) const;
};

}  // namespace words
