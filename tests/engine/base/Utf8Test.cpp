#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, ConvertsEveryLengthBothWays) {
    EXPECT_EQ(toUtf32("aé梅🍑"), U"aé梅🍑");
    EXPECT_EQ(toUtf16("aé梅🍑"), u"aé梅🍑");
    EXPECT_EQ(toUtf8(U"aé梅🍑"), "aé梅🍑");
    EXPECT_EQ(toUtf8(u"aé梅🍑"), "aé梅🍑");
}

TEST(Utf8, ReplacesWhatIsInvalidAndKeepsTheRest) {
    // A stray continuation, a cut-off letter, an overlong slash, a surrogate, and a value beyond Unicode.
    for (const std::string bad : {"\x80", "\xE6\xA2", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(toUtf32(bad + "z" + bad), U"\uFFFDz\uFFFD");
    }
    EXPECT_EQ(toUtf8(std::u16string{0xD83C, u'z', 0xD83C}), "\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace engine
