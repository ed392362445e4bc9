/*
 * Merges the JSON files under config into the configuration files they name, turns tables into
 * plain lists or dictionaries, and plans a job to encode each result. Several sources may add to
 * one file as long as they meet only in objects. Reading, expanding and merging happen while
 * planning, and only the encoding waits for the job. The job keeps the settings by reference, so
 * they must outlive it.
 */
#include <algorithm>

#include "core/archive/VTEncryptRC4.h"
#include "core/values/VTData.h"
#include "engine/system/PropertyList.h"
#include "pack/config/Config.h"

namespace pack {
namespace {

// Declared early because tableRow and expanded need each other: a cell may itself hold a table.
Json expanded(const Json& value);

// Null cells, and columns that a short row does not reach, leave no member. With the columns id,
// hp and speed, the row ["orc", 30] gives id and hp, or hp alone when id is dropped.
Json tableRow(const Json::Array& columns, const Json& row, const Json& dropped) {
    if (row.items().size() > columns.size()) row.fail("this row has more cells than the table has columns");
    Json::Members members;
    for (std::size_t i = 0; i < row.items().size(); ++i) {
        const bool isDropped = dropped.isText() && dropped.text() == columns[i].text();
        if (!row.items()[i].isNull() && !isDropped) members.emplace_back(columns[i].text(), expanded(row.items()[i]));
    }
    return {std::move(members), row.where()};
}

// Merges objects at any depth: {"a": {"x": 1}} and {"a": {"y": 2}} give one "a" with both. Two
// values under one key fail unless both are objects, even if they are equal.
void addMember(Json::Members& members, const std::string& key, const Json& value) {
    const auto earlier = std::ranges::find(members, key, &Json::Members::value_type::first);
    if (earlier == members.end()) {
        members.emplace_back(key, value);
        return;
    }
    if (!earlier->second.isObject() || !value.isObject()) {
        value.fail("\"" + key + "\" is repeated; it is also in " + earlier->second.where());
    }
    Json::Members merged = earlier->second.members();
    for (const auto& [innerKey, inner] : value.members()) addMember(merged, innerKey, inner);
    earlier->second = Json(std::move(merged), earlier->second.where());
}

Json expandedTable(const Json& table) {
    table.allowOnly({"@table", "@by", "@key"});
    const Json::Array lines = table["@table"].items();
    if (lines.empty()) table.fail("a table starts with a row of column names");
    // Both options make a dictionary, but "@by" leaves the key's column in each row and "@key"
    // takes it out. With neither, the table becomes a list.
    const Json keyColumn = table["@by"].isNull() ? table["@key"] : table["@by"];
    Json::Array list;
    Json::Members dictionary;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        list.push_back(tableRow(lines.front().items(), *line, table["@key"]));
        if (keyColumn.isNull()) continue;
        // The row is built again with nothing dropped, since the one in the list may have lost its
        // key.
        const Json key = tableRow(lines.front().items(), *line, {})[keyColumn.text()];
        if (key.isNull()) line->fail("this row lacks its key");
        // A number serves as a key in its written form, so 7 becomes "7". Under "@key", rows with
        // the same key merge if their cells do not clash; under "@by" a repeated text key fails,
        // as both rows hold that cell.
        addMember(dictionary, key.isText() ? key.text() : key.dump(), list.back());
    }
    return keyColumn.isNull() ? Json(std::move(list), table.where()) : Json(std::move(dictionary), table.where());
}

Json expanded(const Json& value) {
    if (value.isArray()) {
        Json::Array items;
        for (const Json& item : value.items()) items.push_back(expanded(item));
        return {std::move(items), value.where()};
    }
    if (!value.isObject()) return value;
    if (!value["@table"].isNull()) return expandedTable(value);
    Json::Members members;
    for (const auto& [key, member] : value.members()) members.emplace_back(key, expanded(member));
    return {std::move(members), value.where()};
}

engine::Value toValue(const Json& value) {
    if (value.isObject()) {
        engine::Value::Map map;
        for (const auto& [key, member] : value.members()) map[key] = toValue(member);
        return map;
    }
    if (value.isArray()) {
        engine::Value::List list;
        for (const Json& item : value.items()) list.push_back(toValue(item));
        return list;
    }
    if (value.isText()) return value.text();
    // Integers are tested before the last line, which would turn them into floating-point numbers.
    if (value.isInteger()) return value.integer();
    if (value.isBool()) return value.boolean();
    if (value.isNull()) value.fail("a property list cannot hold null");
    return value.number();
}

Bytes encode(const std::string& path, const Json& root, const Settings& settings) {
    if (path.ends_with(".plist")) return toBytes(engine::PropertyList::toXml(toValue(root)));
    if (path.ends_with(".json")) return toBytes(root.dump());
    if (!path.ends_with(".bin")) root.fail("a configuration file's name ends in .bin, .plist or .json");
    vantor2d::VTData archive(root.dump());
    vantor2d::VTEncryptRC4::encrypt(&archive, settings.archiveKey);
    return toBytes(archive.asString());
}

}  // namespace

Job configJob(const std::string& path, const Json& root, const Settings& settings) {
    // The second member joins all that encode reads: the path, the archive key and the tree.
    return {root, path + "\n" + settings.archiveKey + "\n" + root.dump(), [path, root, &settings] {
                return Outputs{{path, encode(path, root, settings)}};
            }};
}

void planConfig(Plan& plan) {
    Json::Members files;
    for (const std::string& source : plan.sources.list("config", ".json")) {
        const Json written = plan.sources.readJson(source);
        // Tables are expanded before merging, so a table in one file can be joined with plain
        // members from another.
        for (const auto& [path, root] : written.members()) addMember(files, path, expanded(root));
    }
    for (const auto& [path, root] : files) plan.jobs.push_back(configJob(path, root, plan.settings));
}

}  // namespace pack
