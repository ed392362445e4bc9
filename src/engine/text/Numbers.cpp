#include "engine/text/Numbers.h"

#include <hb.h>

namespace engine {
namespace {

/// What stands inside a number between its digits: the clock's colon, and the decimal and thousands marks.
constexpr std::u32string_view kInsideMarks = U":.,";

bool isDigit(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter) ==
           HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

bool isInsideMark(char32_t letter) {
    return kInsideMarks.find(letter) != kInsideMarks.npos;
}

}  // namespace

bool partsNumber(std::u32string_view before, std::u32string_view after) {
    if (before.empty() || after.empty()) return false;
    const char32_t last = before.back();
    const char32_t next = after.front();
    if (isDigit(last) && isDigit(next)) return true;
    if (isDigit(last) && isInsideMark(next)) return after.size() > 1 && isDigit(after[1]);
    if (isInsideMark(last) && isDigit(next)) return before.size() > 1 && isDigit(before[before.size() - 2]);
    return false;
}

}  // namespace engine
