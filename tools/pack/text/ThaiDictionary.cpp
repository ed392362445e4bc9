/*
 * Parses a list of Thai words and merges them into a dictionary in libdatrie's format, giving the
 * result as bytes. Each word travels as a `Json` that carries its path, line number and text, so a
 * failure in either step can point to where it was written. Letters are checked while the list is
 * read; the merge relies on the trie to refuse a key.
 */
#include "pack/text/ThaiDictionary.h"

#include <datrie/trie.h>

#include <algorithm>
#include <memory>

#include "engine/base/Utf8.h"

namespace pack {
namespace {

/// libthai asks only whether a word is there; its own words all carry this.
constexpr TrieData kWordMark = TRIE_DATA_ERROR;

struct TrieDeleter {
    void operator()(Trie* trie) const { trie_free(trie); }
};

/// Letters, vowels and tone marks, as the dictionary's alphabet has them.
bool isThaiLetter(char32_t letter) {
    return letter >= U'\u0E01' && letter <= U'\u0E4E';
}

}  // namespace

std::vector<Json> readThaiWords(const std::string& list, const std::string& path) {
    std::vector<Json> words;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < list.size();) {
        // Without a final newline `find` gives `npos`, which the minimum cuts to the list's end,
        // so the last line is still read.
        const std::size_t end = std::min(list.find('\n', begin), list.size());
        const std::string line = list.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        // Skipped lines are already counted, so the reported numbers match the file.
        if (line.empty() || line.starts_with('#')) continue;
        const Json word(line, path + ":" + std::to_string(lineNumber) + ": " + line);
        const std::u32string letters = engine::toUtf32(line);
        if (!std::ranges::all_of(letters, isThaiLetter)) word.fail("holds a letter that is not Thai");
        words.push_back(word);
    }
    return words;
}

Bytes thaiDictionaryWith(const std::string& installed, const std::vector<Json>& words) {
    const std::unique_ptr<Trie, TrieDeleter> trie(trie_new_from_file(installed.c_str()));
    if (!trie) throw SourceError(installed + ": is not a dictionary of Thai words");
    for (const Json& word : words) {
        const std::u32string letters = engine::toUtf32(word.text());
        // libdatrie reads a key up to a zero, hence the extra element.
        std::vector<AlphaChar> key(letters.begin(), letters.end());
        key.push_back(0);
        if (!trie_store(trie.get(), key.data(), kWordMark)) word.fail("the dictionary cannot hold this word");
    }
    // Asked after the last store, since added words change the size.
    Bytes bytes(trie_get_serialized_size(trie.get()));
    trie_serialize(trie.get(), bytes.data());
    return bytes;
}

}  // namespace pack
