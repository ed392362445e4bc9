/*
 * Follows JSON text through parsing, reading and writing. Parsing gives a tree whose getters
 * convert leniently, while the parser itself is strict about syntax, depth and numbers. Several
 * tests write a parsed tree again and compare the text, which shows losses that the getters would
 * hide.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "core/json/VTJson.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vantor2d {
namespace {

using namespace std::string_literals;

TEST(VTJson, ParsesStrictly) {
    for (const char* text : {"", "{}x", "[1,]", "{/**/}", "[NaN]", "{'a':1}", "[1"}) {
        EXPECT_EQ(VTJson::parseJson(text), nullptr) << text;
    }
    // The s suffix keeps the bytes after the NUL in the string, so the second text shows that
    // parsing ends at a NUL. A bare number is a valid root.
    for (const std::string& text : {"{} \n"s, "{}\0junk"s, "5"s}) EXPECT_NE(VTJson::parseJson(text), nullptr) << text;
    EXPECT_EQ(VTJson::parseJson(std::string(1'000'000, '[')), nullptr);
}

TEST(VTJson, RefusesATextNestedDeeperThanTheLimit) {
    // A depth of 2 gives "[[]]".
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    for (int depth = 0; depth < 50'000; ++depth) objects += R"({"a":)";
    objects += "0" + std::string(50'000, '}');
    const VTJsonObject* deepest = VTJson::parseJson(arrays(VTJsonDocument::kMaxDepth));
    ASSERT_NE(deepest, nullptr);
    EXPECT_NE(deepest->arrayValue(), nullptr);
    // Their conversion would overflow the stack.
    for (const std::string& text : {arrays(VTJsonDocument::kMaxDepth + 1), arrays(200'000), objects}) {
        // Cuts the text in the failure message, which could otherwise run to hundreds of thousands
        // of characters.
        EXPECT_EQ(VTJson::parseJson(text), nullptr) << text.substr(0, 20);
    }
}

TEST(VTJson, SkipsAByteOrderMarkOnlyInFilesOrWhenAsked) {
    // The three leading bytes are the UTF-8 byte order mark. Text and data in memory are refused
    // with it unless the flag is passed.
    const std::string text = "\xEF\xBB\xBF[1]";
    TemporaryFolder folder;
    EXPECT_NE(VTJson::parseFile(folder.write("marked.json", text)), nullptr);
    EXPECT_NE(VTJson::parseJson(text, true), nullptr);
    EXPECT_EQ(VTJson::parseJson(text, false), nullptr);
    EXPECT_EQ(VTJson::parseJson(VTData::create(text)), nullptr);
    EXPECT_EQ(VTJson::parseFile(folder.path("absent.json")), nullptr);
}

TEST(VTJson, TypesNumbersByTheirLiteral) {
    using enum VTNumber::Kind;
    // A whole number takes the first kind that holds it: 2147483648 is one too many for Int but
    // fits UInt, and 2^64 fits no integer, so it becomes Double. A negative one skips UInt. A
    // point or an exponent makes a Double even of a whole value.
    const std::pair<const char*, VTNumber::Kind> cases[] = {
        {"2147483647", Int},
        {"2147483648", UInt},
        {"4294967296", Int64},
        {"-2147483649", Int64},
        {"9223372036854775808", UInt64},
        {"18446744073709551616", Double},
        {"1.0", Double},
        {"1e2", Double},
        {"true", Bool},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(VTJson::parseJson(text)->numberValue()->valueType(), kind) << text;
}

TEST(VTJson, ANumberBeyondADoubleReadsAsTheLargestAndASaveAlsoReadsNaNAndTheInfinities) {
    using NonFinite = VTJsonDocument::NonFinite;
    constexpr double kLargest = DBL_MAX;
    const std::string digits400 = "1" + std::string(400, '0');
    // An empty optional marks a number that strict parsing must refuse. 1.8e308 lies just above
    // DBL_MAX, and digits400 is as large as 1e400 without using an exponent.
    const std::pair<std::string, std::optional<double>> strictly[] = {
        {"1e400", kLargest}, {"-1e400", -kLargest}, {"1.8e308", kLargest}, {digits400, kLargest},
        {"1e-400", 0},       {"1e308", 1e308},      {"NaN", std::nullopt}, {"Infinity", std::nullopt},
    };
    for (const auto& [number, value] : strictly) {
        // The same characters appear quoted and bare, so that the handling of huge numbers is seen
        // to leave strings alone.
        const VTJsonObject* root = VTJson::parseJson(R"({"a":")" + number + R"(","b":[)" + number + "]}");
        ASSERT_EQ(root != nullptr, value.has_value()) << number;
        if (!root) continue;
        EXPECT_EQ(root->getStringForKey("a"), number) << "a string is not a number";
        EXPECT_EQ(root->getArrayForKey("b")->getDoubleAtIndex(0), *value) << number;
    }

    const VTJsonObject* save =
        VTJson::parseJson(VTData::create("[NaN,Infinity,-Infinity,-1e400,2,{\"a\":-NaN}]"), NonFinite::Read);
    ASSERT_NE(save, nullptr);
    // What it holds can be written, and reads back the same.
    const VTString* written = VTJson::writeJson(save->arrayValue());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getString(),
              "[null,1.7976931348623157e308,-1.7976931348623157e308,-1.7976931348623157e308,2,{\"a\":null}]");
    // The second parse is strict, so it also proves that no NaN or infinity reached the text.
    EXPECT_EQ(VTJson::parseJson(written->getString())->writeToJsonString()->getString(), written->getString());
}

TEST(VTJsonObject, GettersConvertScalarsAndForgiveTheRest) {
    const VTJsonObject* root =
        VTJson::parseJson(R"({"flag":true,"twice":1,"twice":2,"list":["TRUE","1","2",2.9,null]})");
    // A bool does not convert to an int.
    EXPECT_EQ(root->getIntForKey("flag"), 0);
    // Of two equal keys the getter finds the first, whereas the dictionary conversion keeps the
    // last.
    EXPECT_EQ(root->getIntForKey("twice"), 1);
    EXPECT_EQ(root->dictionaryValue()->tryToGetIntValue("twice"), 2);
    EXPECT_EQ(root->getStringForKey("twice"), "");
    EXPECT_EQ(root->getDictionaryForKey("list"), nullptr);
    EXPECT_EQ(root->getArrayCount(), 0);

    const VTJsonObject* list = root->getArrayForKey("list");
    // Text is true as "TRUE" or "1" but not as "2", although "2" does read as the number 2.
    EXPECT_TRUE(list->getBoolAtIndex(0) && list->getBoolAtIndex(1));
    EXPECT_FALSE(list->getBoolAtIndex(2));
    EXPECT_EQ(list->getDoubleAtIndex(2), 2);
    EXPECT_EQ(list->getIntAtIndex(3), 2);
    // A null element is an object of its own; only an index past the end gives a null pointer.
    EXPECT_NE(list->getObjectAtIndex(4)->nullValue(), nullptr);
    EXPECT_EQ(list->getObjectAtIndex(5), nullptr);
}

TEST(VTJsonObject, AChildKeepsTheWholeDocument) {
    const Retained<VTJsonObject> child = VTJson::parseJson(R"({"a": {"b": "text"}})")->newObjectForKey("a");
    // Releases what the parse left in the pool, so from here the child alone keeps the tree alive.
    // Writing the child gives the text of the whole document, not of its branch.
    ReleasePool::drain();
    EXPECT_EQ(child->getStringForKey("b"), "text");
    EXPECT_EQ(child->writeToJsonString()->getString(), R"({"a":{"b":"text"}})");
}

TEST(VTJsonWriter, WritesCompactlyAndLeavesOutWhatJsonCannotHold) {
    // Each value has a spelling that is easily lost: 2^64 - 1 needs an unsigned kind, 1.0 must
    // keep its point, the slash stays unescaped and the control character is written with
    // uppercase hex digits.
    const std::string text = R"({"a":[null,true,-1,18446744073709551615,1.0,1e30],"b":"\"/\n\u001Fé"})";
    VTDictionary* root = VTJson::parseJson(text)->dictionaryValue();
    // A value of an unsupported type costs only its own entry and one warning, so the output still
    // equals the text.
    root->set(VTDictionaryInt::create(), "skipped");
    LogCapture log;
    EXPECT_EQ(VTJson::writeJson(root)->getString(), text);
    EXPECT_EQ(log.infos, std::vector{"Warning: unsupport type to json string in dictionary! ignored!"s});

    // An infinity, by contrast, fails the whole write, and the old contents of the data must
    // survive that.
    root->tryToGetArrayValue("a")->addValue(INFINITY);
    VTData data("old");
    EXPECT_FALSE(VTJson::writeData(root, data));
    EXPECT_EQ(data.asString(), "old");
    EXPECT_TRUE(log.hasOneErrorAbout("Error: writer to json data failed!"));
}

}  // namespace
}  // namespace vantor2d
