/*
 * Finds the lines that a tab-separated table of the package holds for a name. `linesOf` parses a
 * table when it is first asked for and answers from memory after that, while `tableNameOf` gives
 * the name to ask with.
 */
#include "ui/layout/PackageTable.h"

#include <map>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

using Table = std::map<std::string, std::vector<TableLine>, std::less<>>;

/// Nothing for an absent file.
Table readTable(std::string_view file) {
    Table table;
    std::istringstream lines(Files::readText(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        // A repeated name gathers its lines in file order, and a name without fields still gets an
        // empty line.
        TableLine& read = table[name].emplace_back();
        for (std::string field; std::getline(fields, field, '\t');) read.push_back(std::move(field));
    }
    return table;
}

}  // namespace

const std::vector<TableLine>* linesOf(const std::string& file, std::string_view name, bool mustExist) {
    // Never freed, and map entries don't move, so returned pointers stay valid as more tables are
    // read.
    static auto* tables = new std::map<std::pair<std::string, std::string>, Table>;
    auto [table, isNew] = tables->try_emplace({Files::packageRoot(), file});
    if (isNew) {
        // An absent table is kept as an empty one, so later calls neither read nor report it
        // again.
        table->second = readTable(file);
        if (mustExist && !Files::fileExists(file)) Log::missingContent(ContentKind::Picture, file);
    }
    const auto found = table->second.find(name);
    return found == table->second.end() ? nullptr : &found->second;
}

std::string tableNameOf(const Sprite& sprite) {
    if (!sprite.getFrame()) return {};
    const std::string name = sprite.caption();
    for (const std::string_view folder : {"720P/", "1080P/", "720P-R/"}) {
        if (name.starts_with(folder)) return name.substr(folder.size());
    }
    return name;
}

}  // namespace plumvale
