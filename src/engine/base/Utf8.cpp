/*
 * Converts text between UTF-8, UTF-16 and UTF-32, replacing malformed input instead of failing.
 * UTF-8 is decoded by takeCodePoint alone, and UTF-16 is made from that UTF-32 result. Both ways
 * back to UTF-8 pass each code through validated before append, which relies on getting a code in
 * range.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kUnicodeEnd = 0x110000;
/// The first code point that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstPaired = kFirstOfLength[3];

char32_t validated(char32_t code) {
    const bool isSurrogate = code >= kHighSurrogates && code < kSurrogatesEnd;
    return isSurrogate || code >= kUnicodeEnd ? kReplacement : code;
}

// The view must not be empty. The lead byte is consumed on every path, so the loop in toUtf32
// ends; a byte that breaks a sequence stays in the view and is read as the next lead.
char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a sequence.
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes start at.
    return code < kFirstOfLength[length - 1] ? kReplacement : validated(code);
}

void append(std::string& utf8, char32_t code) {
    constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    int trailing = 3;
    while (code < kFirstOfLength[trailing]) --trailing;
    // For 0x20AC two bytes trail: 0xE0 | 2 gives E2, then 82 and AC follow.
    utf8 += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

}  // namespace

std::u32string toUtf32(std::string_view utf8) {
    std::u32string utf32;
    utf32.reserve(utf8.size());
    while (!utf8.empty()) utf32 += takeCodePoint(utf8);
    return utf32;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    for (char32_t code : toUtf32(utf8)) {
        if (code < kFirstPaired) {
            utf16 += static_cast<char16_t>(code);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D; its low ten bits,
            // 0x200, give DE00.
            utf16 += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
            utf16 += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        }
    }
    return utf16;
}

std::string toUtf8(std::u32string_view utf32) {
    std::string utf8;
    for (char32_t code : utf32) append(utf8, validated(code));
    return utf8;
}

std::string toUtf8(std::u16string_view utf16) {
    const auto isAmong = [&](std::size_t i, char32_t surrogates) {
        return i < utf16.size() && (utf16[i] & 0xFC00u) == surrogates;
    };
    std::string utf8;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // A surrogate without its partner skips this branch, and validated then replaces it.
        if (isAmong(i, kHighSurrogates) && isAmong(i + 1, kLowSurrogates)) {
            code = kFirstPaired + ((code - kHighSurrogates) << 10) + (utf16[++i] - kLowSurrogates);
        }
        append(utf8, validated(code));
    }
    return utf8;
}

}  // namespace engine
