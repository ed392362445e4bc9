/*
 * Derives every main level after the hand-made ones, counts the kinds they use by map section, and
 * writes the counts as a Markdown table into a document. takeCensus gathers the numbers,
 * kindsTable turns them into text and counts the gaps, and writeKindsTable puts the text between
 * two marker lines. The vectors of the census share one index, the section counted from 0, while
 * the printed section numbers count from 1.
 */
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
// Both markers are searched for literally, so the document must hold them exactly as written here.
constexpr char kBegin[] = "<!-- The packer writes this table: pack --kinds docs/levels.md -->";
constexpr char kEnd[] = "<!-- End of the table of kinds -->";
// Derived levels begin at the number after this one, 101.
constexpr std::int64_t kHandMadeLevels = 100;

/// Kinds that come only with another, or with the board's layout, by the names that the introductions give them.
constexpr std::pair<const char*, const char*> kCompanions[] = {
    {"elements/3", "paw"},          {"elements/5", "chest"},          {"elements/27", "flower"},
    {"elements/29", "candy"},       {"elements/47", "popcorn"},       {"elements/50", "key"},
    {"elements/52", "beaker"},      {"elements/54", "big fish box"},  {"locks/9", "thread"},
    {"features/conveyors", "belt"}, {"features/gravity", "sideways"}, {"features/scroll", "tall board"},
};

// Ingredients are searched first, then the companions, and a kind in neither is shown by its key,
// so a new kind still gets a readable row.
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

/// What the derived main levels of each section use.
struct Census {
    std::vector<Row> rows;
    /// By section: its last level, its derived levels, and the kinds that it may draw on.
    std::vector<std::int64_t> lasts;
    // Levels up to kHandMadeLevels are left out, so a section that ends before them has 0 here.
    std::vector<std::int64_t> derived;
    // Counts ingredients only. Companions such as "elements/52" get a row in the table but do not
    // raise this number.
    std::vector<std::int64_t> known;

    /// A section whose derived levels are fewer than the kinds cannot hold them all.
    bool holdsAll(std::size_t section) const { return derived[section] >= known[section]; }
};

Census takeCensus(const Sources& sources) {
    // The file serves twice: parsed, it answers knows, and as plain JSON it gives the rows and
    // their order.
    const Json introductionsFile = sources.readJson(kIntroductionsFile);
    const Introductions introductions = Introductions::parse(introductionsFile);
    const TuningTable tuning = TuningTable::read(sources);
    Census census;
    std::vector<std::int64_t>& lasts = census.lasts;
    const Json sections = sources.readJson(kIndexFile)["sections"];
    for (const Json& last : sections.items()) lasts.push_back(last.integer());
    census.derived.resize(lasts.size());
    census.known.resize(lasts.size());
    std::map<std::string, std::size_t> rowOf;
    for (const auto& [section, kinds] : introductionsFile.members()) {
        for (const auto& [key, level] : kinds.members()) {
            rowOf[section + "/" + key] = census.rows.size();
            census.rows.push_back({section + "/" + key, level.integer(), std::vector<int>(lasts.size())});
        }
    }
    for (std::size_t section = 0; section < lasts.size(); ++section) {
        // With sections that end at 80 and 130, the first gets first = 101 and 80 - 101 + 1 = -20,
        // raised to 0 derived levels; the second also starts at 101 and gets 130 - 101 + 1 = 30.
        const std::int64_t first = std::max(section == 0 ? 1 : lasts[section - 1] + 1, kHandMadeLevels + 1);
        census.derived[section] = std::max<std::int64_t>(0, lasts[section] - first + 1);
        for (const Ingredient& ingredient : ingredients())
            census.known[section] += introductions.knows(ingredient.kind, lasts[section]);
        for (std::int64_t number = first; number <= lasts[section]; ++number) {
            const LevelRecipe recipe =
                tuning.recipe(std::to_string(number), number, static_cast<int>(number), difficultyOfLevel(number));
            for (const std::string& kind : deriveLevel(recipe, introductions).kinds) {
                // Kinds that the introductions file does not list have no row and are skipped;
                // at() would throw for them.
                if (rowOf.contains(kind)) ++census.rows[rowOf.at(kind)].bySection[section];
            }
        }
    }
    return census;
}

}  // namespace

KindsTable kindsTable(const Sources& sources) {
    const Census census = takeCensus(sources);
    const std::size_t sections = census.derived.size();
    std::ostringstream table;
    table << "| Kind | Introduced |";
    // The first section gets no column, since the gap check below needs the section before. The
    // three loops that write cells must start at the same section, or the columns shift.
    for (std::size_t section = 1; section < sections; ++section) table << ' ' << section + 1 << " |";
    table << "\n|---|---|";
    for (std::size_t section = 1; section < sections; ++section) table << "---|";
    table << '\n';
    std::string lacking;
    int gaps = 0;
    for (const Row& row : census.rows) {
        table << "| " << nameOf(row.kind) << " | " << row.introduced << " |";
        for (std::size_t section = 1; section < sections; ++section) {
            table << ' ' << row.bySection[section] << " |";
            // The kind was introduced before the section began.
            const bool isLater = census.lasts[section - 1] >= row.introduced;
            // The increment stands last so that it runs only when all the other conditions hold,
            // and its result is never 0 there. A kind that is missing in two sections adds 2.
            if (isLater && census.holdsAll(section) && row.bySection[section] == 0 && ++gaps)
                lacking += "- " + nameOf(row.kind) + " in section " + std::to_string(section + 1) + "\n";
        }
        table << '\n';
    }
    std::string note;
    for (std::size_t section = 1; section < sections; ++section) {
        // Sections with fewer derived levels than kinds are explained in a note instead of
        // counting as gaps: 12 levels against 30 known kinds give a note.
        if (census.holdsAll(section)) continue;
        note += "\nSection " + std::to_string(section + 1) + " holds only " + std::to_string(census.derived[section]) +
                " derived levels, fewer than its " + std::to_string(census.known[section]) +
                " kinds, so those whose turn comes later wait for the next section.\n";
    }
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
    // This check has to come before the file is opened for writing, because opening it empties it.
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        throw SourceError(documentPath + ": has no place for the table of kinds");
    // The replaced part runs from behind the begin marker up to the end marker. Both markers
    // survive, so the next run finds its place again.
    const std::size_t from = begin + std::string_view(kBegin).size();
    document.replace(from, end - from, "\n\n" + table.text + "\n");
    std::ofstream(documentPath) << document;
    return table.gaps;
}

}  // namespace pack
