#pragma once

#include <functional>

#include "level/config/CfgText.h"

// Saves and configuration keep lists in texts, such as "501_2|502_1".

namespace plumvale {

/// The numbers of each entry of a list. Entries with fewer than `leastFields` are skipped.
std::vector<std::vector<int>> splitEntries(std::string_view text, char entrySeparator, char fieldSeparator,
                                           std::size_t leastFields);

/// What `write` gives for each element, with the separator in between.
std::string joinFields(const auto& elements, char separator, auto write) {
    std::vector<std::string> fields;
    for (const auto& element : elements) fields.push_back(std::invoke(write, element));
    return joinTexts(fields, separator);
}

}  // namespace plumvale
