/*
 * Turns a list text into rows of numbers, in the order of the text.
 */
#include "merge/TextFields.h"

namespace plumvale {

std::vector<std::vector<int>> splitEntries(std::string_view text, char entrySeparator, char fieldSeparator,
                                           std::size_t leastFields) {
    std::vector<std::vector<int>> entries;
    for (const std::string& entry : splitText(text, entrySeparator)) {
        std::vector<int> numbers = splitValues(entry, fieldSeparator);
        // Callers may index the first leastFields numbers unchecked; any further ones are kept.
        if (numbers.size() >= leastFields) entries.push_back(std::move(numbers));
    }
    return entries;
}

}  // namespace plumvale
