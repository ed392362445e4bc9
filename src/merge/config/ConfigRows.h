#pragma once

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"

// Reading a configuration in which any dictionary or array may be missing.

namespace plumvale {

inline int intAt(const VTDictionary* cfg, std::string_view key, int fallback = 0) {
    return VTDictionary::tryToGetIntValue(cfg, key, fallback);
}

inline std::string textAt(const VTDictionary* cfg, std::string_view key) {
    return VTDictionary::tryToGetText(cfg, key);
}

/// Makes a record of each row and files it under its own key. Of two with one key the later wins.
template <class Key, class Record>
void fileRows(const VTArray* rows, std::map<Key, Retained<Record>>& table, auto keyOf, auto... leadingArguments) {
    for (const VTDictionary* row : dictionariesIn(rows)) {
        Record* record = make<Record>(leadingArguments..., row);
        table[(record->*keyOf)()] = record;
    }
}

}  // namespace plumvale
