/*
 * Tells a letter's script from its code point alone: Han by binary search in a table of blocks,
 * Thai and Hangul by fixed ranges, Devanagari by HarfBuzz's script property.
 */
#include "engine/text/Scripts.h"

#include <hb.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Both ends belong to the block.
struct Block {
    char32_t first;
    char32_t last;
};

/// The letters of Han as Unicode 15 assigns them, in order.
constexpr Block kHan[] = {
    {U'\u2E80', U'\u2E99'},         {U'\u2E9B', U'\u2EF3'},         {U'\u2F00', U'\u2FD5'},
    {U'\u3005', U'\u3005'},         {U'\u3007', U'\u3007'},         {U'\u3021', U'\u3029'},
    {U'\u3038', U'\u303B'},         {U'\u3400', U'\u4DBF'},         {U'\u4E00', U'\u9FFF'},
    {U'\uF900', U'\uFA6D'},         {U'\uFA70', U'\uFAD9'},         {U'\U00016FE2', U'\U00016FE3'},
    {U'\U00016FF0', U'\U00016FF1'}, {U'\U00020000', U'\U0002A6DF'}, {U'\U0002A700', U'\U0002B739'},
    {U'\U0002B740', U'\U0002B81D'}, {U'\U0002B820', U'\U0002CEA1'}, {U'\U0002CEB0', U'\U0002EBE0'},
    {U'\U0002F800', U'\U0002FA1D'}, {U'\U00030000', U'\U0003134A'}, {U'\U00031350', U'\U000323AF'},
};

}  // namespace

bool isHan(char32_t letter) {
    const auto* const end = kHan + std::size(kHan);
    // Finds the first block that ends at or after the letter, which holds only while the table
    // stays sorted and its blocks do not overlap.
    const auto* const block =
        std::lower_bound(kHan, end, letter, [](const Block& each, char32_t wanted) { return each.last < wanted; });
    // The letter may lie in a gap before that block: U+2E9A finds the block starting at U+2E9B and
    // is refused.
    return block != end && block->first <= letter;
}

bool isThai(char32_t letter) {
    return letter >= U'\u0E01' && letter <= U'\u0E5B';
}

bool isHangul(char32_t letter) {
    return (letter >= U'\uAC00' && letter <= U'\uD7A3') || (letter >= U'\u1100' && letter <= U'\u11FF') ||
           (letter >= U'\u3130' && letter <= U'\u318F');
}

// The danda U+0964 has the script Common, so it does not count.
bool isDevanagari(char32_t letter) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), letter) == HB_SCRIPT_DEVANAGARI;
}

}  // namespace engine
