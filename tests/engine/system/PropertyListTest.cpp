/*
 * Checks that a tree of values survives being written as an XML property list and read back, and
 * that odd input still gives a defined result. Conversions clamp or fall back to an empty value,
 * while a malformed file yields a false result and one logged error that names it.
 */
#include "engine/system/PropertyList.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Value, ReadingNeverFails) {
    EXPECT_EQ(Value(" -12.9 coins").asInt(), -12);
    EXPECT_EQ(Value("0.25").asFloat(), 0.25f);
    // A number beyond the range stops at the nearest limit, from a double or from text alike.
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_EQ(Value("99999999999999999999").asInt64(), INT64_MAX);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(std::uint8_t{200}).asString(), "200");
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value(7)["no"]["such"].asList().empty());
}

TEST(PropertyList, RoundTripsThroughAFile) {
    // Entries that text loses easily: 0.1 + 0.2 needs 17 digits to come back equal, and an XML
    // reader turns an unescaped \r\n into \n.
    const Value root = Value::Map{
        {"seed", INT64_MAX},
        {"debt", -5},
        {"ratio", 0.1 + 0.2},
        {"flags", Value::List{true, false}},
        {"texts", Value::List{"", "  ", "<a> & \"b\"\r\n", "梅谷"}},
        {"", Value::Map{}},
        {"nested", Value::List{Value::List{}, Value::Map{{"a", 1}}}},
    };
    const TemporaryFolder folder;
    ASSERT_TRUE(PropertyList::write(folder.path("a.plist"), root));
    EXPECT_EQ(PropertyList::read(folder.path("a.plist")), root);
}

TEST(PropertyList, WritesNumberKeysAsTextAndLeavesOutNone) {
    const Value written = Value::IntMap{{-3, 4u}, {5, Value()}};
    EXPECT_EQ(PropertyList::parse(PropertyList::toXml(written)), Value(Value::Map{{"-3", 4}}));
}

TEST(PropertyList, AMalformedFileGivesNothingAndOneLogLine) {
    // Each tag is closed, so depth alone makes this body unreadable: it must end in an error, not
    // in a stack overflow.
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<array>";
    for (int i = 0; i < 50000; ++i) deep += "</array>";

    const TemporaryFolder folder;
    for (const std::string& body :
         std::vector<std::string>{"", "<dict>", "<dict><key>a</key></dict>", "<dict><true/><true/></dict>",
                                  "<integer>12x</integer>", "<array><plum/></array>", deep}) {
        const LogCapture log;
        EXPECT_FALSE(PropertyList::read(folder.write("bad.plist", "<plist>" + body + "</plist>")));
        EXPECT_TRUE(log.hasOneErrorAbout("bad.plist")) << body.substr(0, 40);
    }
}

}  // namespace
}  // namespace engine
