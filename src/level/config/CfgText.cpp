/*
 * Converts between level-file text and lists of strings, numbers and cells. The array form and the
 * "|" form of a cell list share `pointsNamedBy` for reading and `relativeTexts` for writing, so
 * both treat a cell alike. Reading does not add the origin back: the points come out as relative
 * as they were written.
 */
#include "level/config/CfgText.h"

#include "core/values/VTDictionary.h"

namespace plumvale {
namespace {

TilePoints pointsNamedBy(const std::vector<std::string>& texts) {
    TilePoints points;
    for (const std::string& text : texts) {
        // A text that names no point is dropped, so the result can be shorter than the input and
        // its indexes need not match.
        if (const auto point = TilePoint::createWithString(text)) points.push_back(*point);
    }
    return points;
}

std::vector<std::string> relativeTexts(const TilePoints& points, TilePoint origin) {
    std::vector<std::string> texts;
    for (TilePoint point : points) texts.push_back((point - origin).toString());
    return texts;
}

}  // namespace

std::vector<std::string> splitText(std::string_view text, char separator) {
    return VTString::componentsSeparatedByStringV(text, std::string_view(&separator, 1));
}

std::string joinTexts(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) text += part + separator;
    // Takes off the separator after the last part: "a|b|" becomes "a|b". The check is needed
    // because an empty list leaves nothing to pop.
    if (!text.empty()) text.pop_back();
    return text;
}

int decimalValue(std::string_view text) {
    return VTString::intValue(text);
}

int trimValue(std::string_view text, int position, int length) {
    const int end = static_cast<int>(text.size()) - position;
    // In "1234", position 1 and length 2 give end 3 and start 1, which reads "23". A position at
    // or beyond the left end reads as 0, so short cells need no padding.
    return end > 0 ? decimalValue(text.substr(std::max(0, end - length), length)) : 0;
}

std::vector<std::string> textsIn(const VTArray* array) {
    std::vector<std::string> texts;
    if (!array) return texts;
    for (const VTString* text : array->each<VTString>()) texts.push_back(text->getString());
    return texts;
}

std::vector<VTDictionary*> dictionariesIn(const VTArray* array) {
    return array ? array->each<VTDictionary>() : std::vector<VTDictionary*>();
}

TilePoints readPoints(const VTArray* cells) {
    return pointsNamedBy(textsIn(cells));
}

TilePoints readPoints(std::string_view cells) {
    return pointsNamedBy(splitText(cells, '|'));
}

VTArray* writePointArray(const TilePoints& points, TilePoint origin) {
    return VTArray::createWithValues(relativeTexts(points, origin));
}

std::string writePointText(const TilePoints& points, TilePoint origin) {
    return joinTexts(relativeTexts(points, origin), '|');
}

}  // namespace plumvale
