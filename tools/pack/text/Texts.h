#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

inline const std::string kEnglish = "En";
inline const std::vector<std::string> kLanguages = {"En", "Zh", "Zht", "Ru", "Pt", "Es", "De", "Fr",
                                                    "It", "Ja", "Ko",  "Vi", "Tr", "Th", "Id", "Hi"};

/// The string tables, merged from text/<language>/<feature>.json.
class Texts {
public:
    using Table = std::map<std::string, Json>;

    explicit Texts(const Sources& sources);

    /// By a table's short name: its file in the package, without the ending.
    static const std::map<std::string, std::string>& tableFiles();
    /// A table that is the same in every language, so that English stands for all.
    static bool isShared(const std::string& table);

    /// Only what is written in this language.
    const Table& written(const std::string& language, const std::string& table) const;
    /// With English for what the language lacks, which only a shared table may.
    Table complete(const std::string& language, const std::string& table) const;

    /// The texts that "Table:key" names, where a "*" in the key stands for anything. Throws PhraseError if none.
    std::vector<std::string> find(std::string_view reference, const std::string& language) const;

private:
    std::map<std::pair<std::string, std::string>, Table> tables_;
};

}  // namespace pack
