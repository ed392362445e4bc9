#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/grid/TilePoint.h"

namespace plumvale {

// Reading and writing the small texts that level files are made of. Nothing here fails: bad input reads as 0 or is
// skipped.

/// Makes a T and calls its `initWithCfg`: the body of a `createWithCfg`. Null when that fails.
template <class T, class... Args>
T* buildWithCfg(Args&&... args) {
    T* record = make<T>();
    return record->initWithCfg(std::forward<Args>(args)...) ? record : nullptr;
}

/// The same for `createWithPoints`.
template <class T>
T* buildWithPoints(const TilePoints& points) {
    T* record = make<T>();
    return record->initWithPoints(points) ? record : nullptr;
}

/// Empty parts are kept; the empty text has no parts.
std::vector<std::string> splitText(std::string_view text, char separator);
std::string joinTexts(const std::vector<std::string>& parts, char separator);

/// The number that the text begins with.
int decimalValue(std::string_view text);
/// The number in `length` digits that end `position` places from the right end of the text.
int trimValue(std::string_view text, int position, int length);

/// The numbers, or enumerators, between the separators.
template <class T = int>
std::vector<T> splitValues(std::string_view text, char separator) {
    std::vector<T> numbers;
    for (const std::string& part : splitText(text, separator)) numbers.push_back(static_cast<T>(decimalValue(part)));
    return numbers;
}

template <class T>
std::string joinValues(const std::vector<T>& numbers, char separator) {
    std::vector<std::string> parts;
    for (T number : numbers) parts.push_back(std::to_string(static_cast<int>(number)));
    return joinTexts(parts, separator);
}

// The entries of one kind in an array, which may be null.
std::vector<std::string> textsIn(const VTArray* array);
std::vector<VTDictionary*> dictionariesIn(const VTArray* array);

// Lists of cells, as an array of "row,col" or as one text joined by "|". They are written relative to an origin.
TilePoints readPoints(const VTArray* cells);
TilePoints readPoints(std::string_view cells);
VTArray* writePointArray(const TilePoints& points, TilePoint origin);
std::string writePointText(const TilePoints& points, TilePoint origin);

}  // namespace plumvale
