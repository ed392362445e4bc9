#pragma once

#include <algorithm>
#include <map>

#include "core/Prelude.h"

namespace plumvale {

/// The value under a key, or else an empty one: null, zero, or a list with nothing in it.
template <class Key, class Value>
Value lookUp(const std::map<Key, Value>& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? Value{} : entry->second;
}

/// The first key of a table, or `otherwise` where it is empty.
template <class Key, class Value>
Key firstKeyOr(const std::map<Key, Value>& map, const Key& otherwise) {
    return map.empty() ? otherwise : map.begin()->first;
}

inline int sumOfValues(const std::map<int, int>& map) {
    int sum = 0;
    for (const auto& [key, value] : map) sum += value;
    return sum;
}

bool listHolds(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// False, and nothing changes, if the list holds the value already.
bool appendOnce(auto& list, const auto& value) {
    if (listHolds(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace plumvale
