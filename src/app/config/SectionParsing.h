#pragma once

#include <functional>

#include "app/config/DataConfig.h"
#include "core/values/VTDictionary.h"

// The shapes that the sections of the archives come in. Each does nothing for a section that is missing.

namespace plumvale {

/// One record for each dictionary of an array, under the key that `keyOf` reads from it.
template <class Record, class Key>
void parseRows(const VTArray* rows, DataConfig::Table<Record, Key>& table, auto create, auto keyOf) {
    if (!rows) return;
    table.clear();
    for (VTDictionary* row : rows->each<VTDictionary>()) {
        if (Record* record = create(row)) table[std::invoke(keyOf, record)] = record;
    }
}

/// The same for a record whose factory is `createWithCfg`.
template <class Record, class Key>
void parseRows(const VTArray* rows, DataConfig::Table<Record, Key>& table, auto keyOf) {
    parseRows(
        rows, table, [](VTDictionary* row) { return Record::createWithCfg(row); }, keyOf);
}

/// One record for each array of a dictionary whose keys are numbers.
template <class Record>
void parseGroups(const VTDictionary* groups, DataConfig::Table<Record>& table) {
    if (!groups) return;
    table.clear();
    for (const auto& [key, value] : *groups) {
        if (Record* record = Record::createWithCfg(groups->get<VTArray>(key))) table[VTString::intValue(key)] = record;
    }
}

/// One record from a whole array.
template <class Record>
void parseWhole(VTArray* rows, Retained<Record>& record) {
    if (rows) record = Record::createWithCfg(rows);
}

}  // namespace plumvale
