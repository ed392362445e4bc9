#include "pack/levels/KindsTable.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "pack/levels/Composition.h"
#include "pack/levels/Tuning.h"

namespace pack {
namespace {

constexpr char kIndexFile[] = "levels/index.json";
constexpr char kIntroductionsFile[] = "levels/introductions.json";
constexpr char kBegin[] = "<!-- The packer writes this table: pack --kinds docs/levels.md -->";
constexpr char kEnd[] = "<!-- End of the table of kinds -->";
constexpr std::int64_t kHandMadeLevels = 100;

/// Kinds that come only with another, or with the board's layout, by the names that the introductions give them.
constexpr std::pair<const char*, const char*> kCompanions[] = {
    {"elements/3", "paw"},          {"elements/5", "chest"},          {"elements/27", "flower"},
    {"elements/29", "candy"},       {"elements/47", "popcorn"},       {"elements/50", "key"},
    {"elements/52", "beaker"},      {"elements/54", "big fish box"},  {"locks/9", "thread"},
    {"features/conveyors", "belt"}, {"features/gravity", "sideways"}, {"features/scroll", "tall board"},
};

std::string nameOf(const std::string& kind) {
    for (const Ingredient& ingredient : ingredients()) {
        if (kind == std::string(ingredient.kind.section) + "/" + ingredient.kind.key) return ingredient.name;
    }
    for (const auto& [key, name] : kCompanions) {
        if (kind == key) return name;
    }
    return kind;
}

struct Row {
    std::string kind;
    std::int64_t introduced;
    std::vector<int> bySection;
};

}  // namespace

KindsTable kindsTable(const Sources& sources) {
    const Json index = sources.readJson(kIndexFile);
    const Json introductionsFile = sources.readJson(kIntroductionsFile);
    const Introductions introductions = Introductions::parse(introductionsFile);
    const TuningTable tuning = TuningTable::read(sources);

    std::vector<std::int64_t> lasts;
    for (const Json& last : index["sections"].items()) lasts.push_back(last.integer());
    std::vector<Row> rows;
    std::map<std::string, std::size_t> rowOf;
    for (const auto& [section, kinds] : introductionsFile.members()) {
        for (const auto& [key, level] : kinds.members()) {
            rowOf[section + "/" + key] = rows.size();
            rows.push_back({section + "/" + key, level.integer(), std::vector<int>(lasts.size())});
        }
    }
    for (std::size_t section = 0, number = kHandMadeLevels + 1; section < lasts.size(); ++section) {
        for (; static_cast<std::int64_t>(number) <= lasts[section]; ++number) {
            const auto level = static_cast<std::int64_t>(number);
            const LevelRecipe recipe =
                tuning.recipe(std::to_string(level), level, static_cast<int>(level), difficultyOfLevel(level));
            for (const std::string& kind : deriveLevel(recipe, introductions).kinds) {
                if (rowOf.contains(kind)) ++rows[rowOf.at(kind)].bySection[section];
            }
        }
    }

    // How many kinds each section may draw on.
    std::vector<std::int64_t> knownAt(lasts.size());
    for (std::size_t section = 0; section < lasts.size(); ++section) {
        for (const Ingredient& ingredient : ingredients())
            knownAt[section] += introductions.knows(ingredient.kind, lasts[section]);
    }
    std::ostringstream table;
    table << "| Kind | Introduced |";
    for (std::size_t section = 1; section < lasts.size(); ++section) table << ' ' << section + 1 << " |";
    table << "\n|---|---|";
    for (std::size_t section = 1; section < lasts.size(); ++section) table << "---|";
    table << '\n';
    std::string lacking;
    int gaps = 0;
    for (const Row& row : rows) {
        table << "| " << nameOf(row.kind) << " | " << row.introduced << " |";
        for (std::size_t section = 1; section < lasts.size(); ++section) {
            table << ' ' << row.bySection[section] << " |";
            // A section whose derived levels are fewer than the kinds cannot hold them all.
            const bool isLater = lasts[section - 1] >= row.introduced &&
                                 lasts[section] - std::max(lasts[section - 1], kHandMadeLevels) >= knownAt[section];
            if (isLater && row.bySection[section] == 0 && ++gaps)
                lacking += "- " + nameOf(row.kind) + " in section " + std::to_string(section + 1) + "\n";
        }
        table << '\n';
    }
    const std::string note =
        "\nSection 2 holds only the 50 derived levels past the hand-made ones, fewer than the kinds, so the kinds "
        "whose "
        "turn comes later wait for section 3.\n";
    return {table.str() + note + (lacking.empty() ? "" : "\nNot in every later section:\n\n" + lacking), gaps};
}

int writeKindsTable(const std::string& contentFolder, const std::string& documentPath) {
    const KindsTable table = kindsTable(Sources(contentFolder));
    std::ifstream in(documentPath);
    if (!in) throw SourceError(documentPath + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    const std::size_t begin = document.find(kBegin);
    const std::size_t end = document.find(kEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        throw SourceError(documentPath + ": has no place for the table of kinds");
    const std::size_t from = begin + std::string_view(kBegin).size();
    document.replace(from, end - from, "\n\n" + table.text + "\n");
    std::ofstream(documentPath) << document;
    return table.gaps;
}

}  // namespace pack
