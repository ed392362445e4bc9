/*
 * Turns an item's state from text into a map of strings and back. Reading goes through find, which
 * also notes the keys that were present, so that isWhollyRead can compare the two counts.
 */
#include "merge/items/StateText.h"

#include <array>
#include <charconv>

#include "core/values/VTString.h"
#include "merge/TextFields.h"

namespace plumvale {
namespace {

constexpr int kTimeDecimals = 6;

/// Whatever the locale: a decimal comma would split the item in two.
std::string writeTime(double time) {
    // 309 digits, the point, six decimals and a sign come to 317 characters.
    std::array<char, 320> digits;  // Enough for the largest double.
    const auto end = std::to_chars(digits.begin(), digits.end(), time, std::chars_format::fixed, kTimeDecimals).ptr;
    return {digits.begin(), end};
}

}  // namespace

StateText::StateText(std::string_view text) {
    for (const std::string& pair : splitText(text, '#')) {
        const std::vector<std::string> parts = splitText(pair, '=');
        // A part without a value is dropped, and of a repeated key the last value stays.
        if (parts.size() >= 2) write(parts[0], parts[1]);
    }
}

std::string StateText::str() const {
    return joinFields(values_, '#', [](const auto& pair) { return pair.first + "=" + pair.second; });
}

std::optional<std::string> StateText::find(const std::string& key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    // Noted only when present, so asked_ holds no key that values_ lacks and equal sizes mean
    // equal sets.
    asked_.insert(key);
    return entry->second;
}

void StateText::read(const std::string& key, int& field) const {
    if (const auto value = find(key)) field = VTString::intValue(*value);
}

void StateText::read(const std::string& key, bool& field) const {
    if (const auto value = find(key)) field = VTString::boolValue(*value);
}

void StateText::read(const std::string& key, ItemTimer& timer) const {
    if (const auto value = find(key)) timer.begin = VTString::doubleValue(*value);
}

void StateText::write(const std::string& key, const ItemTimer& timer) {
    if (timer.isRunning()) write(key, writeTime(timer.begin));
}

}  // namespace plumvale
