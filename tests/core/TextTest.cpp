/*
 * Covers text handling: splitting, lenient conversion, searching and two formatters, one in printf
 * style and one with numbered placeholders. Tables hold the odd inputs, and most of them must give
 * a defined result rather than an error.
 */
#include <gtest/gtest.h>

#include "core/text/Format.h"
#include "core/values/VTString.h"

namespace vantor2d {
namespace {

TEST(VTString, Splits) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // Matches are taken from the left without overlap, so "a,,,b" split at ",," leaves ",b". Empty
    // text and an empty separator both give no pieces at all.
    const Case cases[] = {
        {"1,2,3", ",", {"1", "2", "3"}},
        {",a,,b,", ",", {"", "a", "", "b", ""}},
        {",", ",", {"", ""}},
        {"abc", ",", {"abc"}},
        {"a,,,b", ",,", {"a", ",b"}},
        {"", ",", {}},
        {"a", "", {}},
    };
    // Copies the row on purpose, so that the empty pieces can be erased to get what the skipping
    // variant must return.
    for (auto [text, separator, pieces] : cases) {
        EXPECT_EQ(VTString::componentsSeparatedByStringV(text, separator), pieces) << text;
        std::erase(pieces, "");
        EXPECT_EQ(VTString(text).componentsSeparatedByStringV(separator, true), pieces) << text;
    }
}

TEST(VTString, ConvertsWhatTheTextBeginsWith) {
    EXPECT_EQ(VTString::intValue(" 42xyz"), 42);
    // The view is not terminated after "12", so the conversion must respect its length or it would
    // read 1234.
    EXPECT_EQ(VTString::intValue(std::string_view("1234").substr(0, 2)), 12);
    // A negative text wraps for unsigned values, whereas the signed conversion clamps at both
    // ends.
    EXPECT_EQ(VTString::uintValue("-1"), UINT32_MAX);
    EXPECT_EQ(VTString::intValue("2147483648"), INT32_MAX);
    EXPECT_EQ(VTString::intValue("-99999999999999999999"), INT32_MIN);
    EXPECT_EQ(VTString::floatValue("0.1s"), 0.1f);
    for (const char* text : {"", "0", "FaLsE"}) EXPECT_FALSE(VTString::boolValue(text)) << text;
    // Only an empty text, "0" and "false" in any case are false; a trailing space is enough to
    // make the text true.
    for (const char* text : {"no", "00", "false "}) EXPECT_TRUE(VTString::boolValue(text)) << text;
    // Only A to Z change. '@' and '[' are their direct neighbours in ASCII, and the bytes of a
    // non-ASCII letter stay as they are.
    EXPECT_EQ(VTString::lowercaseString("ÄPFEL@[Z"), "Äpfel@[z");
}

TEST(VTString, FindsARunOfBytes) {
    const VTString text("plum vale");
    const VTString empty;
    EXPECT_TRUE(text.containsString("m v"));
    EXPECT_TRUE(text.containsString(std::string("vale")));
    EXPECT_TRUE(text.containsString(&text));
    EXPECT_FALSE(text.containsString("plumvale"));
    EXPECT_FALSE(text.containsString("vales"));
    // An empty text is found everywhere, even in an empty one, but a null pointer is found
    // nowhere.
    EXPECT_TRUE(text.containsString(""));
    EXPECT_TRUE(empty.containsString(""));
    EXPECT_FALSE(empty.containsString("p"));
    EXPECT_FALSE(text.containsString(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(text.containsString(static_cast<const VTString*>(nullptr)));
}

TEST(VTString, FormatsUpToItsLimit) {
    EXPECT_TRUE(*VTString::createWithFormat("%d_%d", 3, 12) == "3_12");
    // Longer output is cut to 102,399 characters, not refused.
    EXPECT_EQ(VTString::createWithFormat("%200000d", 1)->length(), 102'399u);
}

TEST(Format, FillsPlaceholders) {
    // An index without an argument gives nothing, and a placeholder without a number takes the
    // first argument. A positive width pads on the left, a negative one on the right, and neither
    // shortens the text. "{{" stands for one brace, while closing braces outside a placeholder are
    // copied as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} of {0}", "-5 of ab"},
        {"{2}{-1}", ""},
        {"{} and {x}", "ab and ab"},
        {"{0,5}|", "   ab|"},
        {"{0,-5}|{0}|", "ab   |ab|"},
        {"{1,4:N2}", "  -5"},
        {"{0,1}", "ab"},
        {"{{0}} a}b", "{0}} a}b"},
        {"Total: {0", "Total: {0"},
        {"{0}{", "ab{"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(util::Format(pattern, "ab", -5), expected) << pattern;
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(util::Format("{0} {1}", std::string("{1}"), 2), "{1} 2");
}

}  // namespace
}  // namespace vantor2d
