#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace words {

/// The scripts whose lines may break between almost any two letters.
enum class Writing { Japanese, SimplifiedChinese, TraditionalChinese };

/// How firmly a reader holds two letters together on one line, from not at all to the letters of one word. A phrase
/// longer than its line breaks first between two of its words where the phrase model nearly ends a phrase
/// (タップして|鎖を), then between any two of its words (タップ|して), and inside a word only where one word is longer
/// than the line.
enum class Hold { Free, Loose, Phrase, Word };

/// Where the dictionaries are: two that Debian installs, the phrase model that the content's npm install brings, and
/// the game's own words, `text/<language>/words.txt` (one a line; a line that starts with `#` is a comment).
struct Dictionaries {
    /// python3-jieba's list of Chinese words.
    std::string chineseWords = "/usr/lib/python3/dist-packages/jieba/dict.txt";
    /// The npm package budoux's model of Japanese phrases.
    std::string japanesePhrases;
    /// The content folder, which holds our own words.
    std::string content;

    /// The dictionaries of a content folder whose npm packages are installed.
    static Dictionaries of(const std::string& contentFolder);
};

/// What a native reader holds together on one line, found by every source that knows the language: the words of
/// ICU's dictionary, which reads a Chinese text in both scripts, and a second, better kept source (for Chinese, jieba's
/// words, read in simplified letters for the traditional; for Japanese, budoux's phrases), each of which misses words
/// that the other knows, our own list, and what a word leans on: a Chinese number on its measure word or unit (30分钟,
/// 第40关), a negation on its verb, a particle (的, 了, 吗) on what it follows, and a Japanese adnominal, suffix or
/// auxiliary (`engine/text/LeaningWords.h`) on its neighbour; and what the rules of `engine/text/HeldTogether.h` hold,
/// a Japanese particle to the word before it (同士を) and a Latin letter to the shape that it names (L形).
class WholeWords {
public:
    /// Reads the dictionaries; throws `std::runtime_error`, naming the file, for one that is missing.
    WholeWords(Writing writing, const Dictionaries& dictionaries);
    ~WholeWords();

    /// For each code point of the text, how firmly a reader holds it to the one before it on a line: the words of a
    /// Japanese phrase less than the letters of a word, which a number holds to its counter as firmly. The first is
    /// always free. It may be called from several threads at once.
    std::vector<Hold> holds(std::u32string_view text) const;

private:
    struct Sources;
    std::unique_ptr<Sources> sources_;
};

/// One for each writing, read at first use from `dictionaries` and kept until the process ends.
const WholeWords& wholeWordsOf(Writing writing, const Dictionaries& dictionaries);

}  // namespace words
