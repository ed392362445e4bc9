/*
 * Writes records, containers and texts through VTKeyedArchiver into one temporary file and reads
 * them back, checking the exact bytes, the typed getters and the refusals. A coder turns a record
 * into marked JSON text, which VTEncryptRC4 then encrypts in place with the key, so reading needs
 * the same key. The cipher is checked separately against published keystreams. Further tests cover
 * property lists and writes that fail halfway.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/archive/VTCoder.h"
#include "core/archive/VTEncryptRC4.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"
#include "core/services/VTFileHelper.h"
#include "core/time/VTDate.h"
#include "core/values/VTVersion.h"
#include "engine/system/Files.h"
#include "engine/system/Value.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace vantor2d {
namespace {

/// A record that writes whatever a test gives it.
struct Record : VTCoding {
    // The member and the parameter share a name; inside the parentheses it is the parameter that
    // is moved.
    explicit Record(std::function<void(VTCoder*)> encode) : encode(std::move(encode)) {}
    void encodeWithCoder(VTCoder* coder) override { encode(coder); }
    // Nothing is read back into a Record, because the tests take the values from the returned
    // coder directly.
    void initWithCoder(VTCoder*) override {}

    std::function<void(VTCoder*)> encode;
};

/// Makes every write beyond a few bytes fail, as a full disk does.
class FullDisk {
public:
    FullDisk() {
        // Passing the file size limit raises this signal, which ends the process by default. Once
        // it is ignored, the write returns an error instead, as the code under test expects.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard limit keeps its old value, since a process
        // without privileges could not raise it again in the destructor.
        const rlimit tiny{10, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_;
};

class Archive : public testing::Test {
protected:
    static constexpr std::string_view kKey = "key";

    VTCoder* roundTrip(std::function<void(VTCoder*)> encode) {
        // An ASSERT would not compile here, as it returns nothing from a function that must return
        // a coder. If writing fails, the test goes on and callers have to check the result for
        // null.
        EXPECT_TRUE(VTKeyedArchiver::archiveObjectToFile(make<Record>(std::move(encode)), file, kKey));
        return VTKeyedArchiver::unarchiveObjectWithFile(file, kKey);
    }

    LogCapture log;
    TemporaryFolder folder;
    // Members are initialised in the order of their declaration, so folder has to stand before
    // this line.
    const std::string file = folder.path("save");
};

TEST_F(Archive, IsTheMarkedJsonTextAndNothingElse) {
    VTDate* date = VTDate::createWithSecondsSince1970(1000.5);
    VTData expected(R"({"VTCK":"VTC","VTVK":{"s":1000.5}})");
    ASSERT_TRUE(VTKeyedArchiver::archiveObjectToFile(date, file, ""));
    EXPECT_EQ(Files::readText(file), expected.asString());

    ASSERT_TRUE(VTKeyedArchiver::archiveObjectToFile(date, file, kKey));
    EXPECT_NE(Files::readText(file), expected.asString());
    // Encrypting the expected text with the same key gives the whole file, so nothing such as a
    // header or a length is added around it.
    VTEncryptRC4::encrypt(&expected, kKey);
    EXPECT_EQ(Files::readText(file), expected.asString());
}

TEST(VTEncryptRC4, GivesTheKeystreamsOfRfc6229) {
    struct Case {
        std::string_view key;
        std::size_t offset;
        std::string_view keystream;
    };
    const Case cases[] = {
        {"\x01\x02\x03\x04\x05", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"\x01\x02\x03\x04\x05", 4096, "ff25b58995996707e51fbdf08b34d875"},
        {"\x83\x32\x22\x77\x2a", 0, "80ad97bdc973df8a2e879e92a497efda"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const auto& [key, offset, keystream] : cases) {
        // RC4 combines its keystream with the data by exclusive or, so zeros come out as the
        // keystream itself. For offset 4096 there are 4112 bytes, and only the last 16 are
        // compared, which shows that the state is right after a long run too.
        VTData zeros(std::string(offset + 16, '\0'));
        VTEncryptRC4::encrypt(&zeros, key);
        std::string hex;
        for (std::size_t i = offset; i < zeros.size(); ++i) hex += formatText("%02x", zeros.bytes()[i]);
        EXPECT_EQ(hex, keystream);
    }
}

TEST_F(Archive, BringsBackValuesAndNestedRecords) {
    const VTCoder* coder = roundTrip([](VTCoder* coder) {
        coder->encodeInt64ForKey(INT64_MIN, "long");
        coder->encodeFloatForKey(0.1f, "float");
        coder->encodeBoolForKey(true, "flag");
        coder->encodeStringForKey("5", "text");
        // A null dictionary must leave the key as it was: "5" is still there when the text is read
        // below.
        coder->encodeDictionaryForKey(nullptr, "text");
        coder->encodeObjectForKey(VTVersion::create("3.4.5.6"), "version");
        // The null object cannot be stored. It is logged as an error and left out, so two elements
        // come back, and the one record among them is at index 0 of the decoded records although
        // the number stood before it.
        coder->encodeListForKey(std::vector<Object*>{VTNull::create(), box(1), VTVersion::create("7")}, "list");
        VTDictionary dates;
        dates.set(VTDate::createWithSecondsSince1970(60), "minute");
        coder->encodeDictionaryForKey(&dates, "dates");
    });
    ASSERT_NE(coder, nullptr);
    EXPECT_TRUE(log.hasOneErrorAbout("VTCoder unsupport object found in array!"));

    EXPECT_EQ(coder->decodeInt64ForKey("long"), INT64_MIN);
    EXPECT_EQ(coder->decodeFloatForKey("float"), 0.1f);
    EXPECT_TRUE(coder->decodeBoolForKey("flag"));
    EXPECT_EQ(coder->decodeTextForKey("text"), "5");
    EXPECT_TRUE(*coder->decodeRecordForKey<VTVersion>("version") == "3.4.5.6");
    EXPECT_EQ(coder->decodeArrayForKey("list")->count(), 2);
    EXPECT_TRUE(*coder->decodeRecordsForKey<VTVersion>("list").at(0) == "7");
    // Inside a dictionary a nested record comes back as a coder, and becomes a date only when
    // decodeAs names the type.
    VTCoder* minute = coder->decodeDictionaryForKey("dates")->get<VTCoder>("minute");
    EXPECT_EQ(minute->decodeAs<VTDate>()->getSecondsSince1970(), 60);

    // The coder does not convert between types: the text "5" is not read as a number, and the
    // fallback is returned just as for an absent key.
    EXPECT_EQ(coder->decodeIntForKey("text", -1), -1);
    EXPECT_EQ(coder->decodeIntForKey("absent", -1), -1);
    EXPECT_EQ(coder->decodeStringForKey("long"), nullptr);
    EXPECT_EQ(coder->decodeObjectForKey("dates"), nullptr);
}

TEST_F(Archive, RejectsWrongKeysAndUnmarkedFiles) {
    const auto isRejected = [](const std::string& path, std::string_view key) {
        bool ok = true;
        // Rejection means both a null result and a cleared flag. The flag starts as true, so a
        // reader that forgot to set it would fail the test.
        return !VTKeyedArchiver::unarchiveObjectWithFile(path, key, &ok) && !ok;
    };
    // This leaves a valid file behind, so the next two rejections can only be due to the key.
    ASSERT_NE(roundTrip([](VTCoder*) {}), nullptr);
    EXPECT_TRUE(isRejected(file, "another"));
    EXPECT_TRUE(isRejected(file, ""));
    EXPECT_TRUE(isRejected(folder.path("absent"), kKey));
    // Some of these are near misses: a marker in lower case, a list where the contents should be
    // an object, and text that breaks off.
    for (const char* text :
         {"", "[]", R"({"VTCK":"vtc","VTVK":{}})", R"({"VTCK":"VTC","VTVK":[]})", R"({"VTCK":"VTC","VTVK":{)"}) {
        EXPECT_TRUE(isRejected(folder.write("plain", text), "")) << text;
    }
}

TEST_F(Archive, AFailedWriteOrCopySaysSoAndLeavesTheOldFile) {
    folder.write("save", "old");
    const std::string source = folder.write("source", std::string(5000, 'x'));

    // JSON has no way to write NaN, so the record fails before the file is replaced.
    EXPECT_FALSE(VTKeyedArchiver::archiveObjectToFile(VTDate::createWithSecondsSince1970(NAN), file, kKey));
    EXPECT_FALSE(VTFileHelper::copyFile(folder.path("absent"), file));
    bool wrote, copied;
    {
        // The limit holds for the whole process, including any file the test's own output goes to.
        // The results are therefore stored and checked only after the block has ended and the
        // limit is lifted.
        const FullDisk fullDisk;
        wrote = VTKeyedArchiver::archiveObjectToFile(VTDate::now(), file, kKey);
        copied = VTFileHelper::copyFile(source, file);
    }
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(copied);
    EXPECT_EQ(Files::readText(file), "old");

    EXPECT_TRUE(VTFileHelper::copyFile(source, file));
    EXPECT_EQ(Files::readText(file), Files::readText(source));
}

TEST_F(Archive, HoldsPlainContainersAndTexts) {
    ASSERT_TRUE(VTKeyedArchiver::archiveArrayToFile(VTArray::createWithValues(std::array{1, 2}), file, kKey));
    EXPECT_EQ(VTKeyedArchiver::unarchiveArrayWithFile(file, kKey)->values<int>(), (std::vector{1, 2}));
    EXPECT_EQ(VTKeyedArchiver::unarchiveDictionaryWithFile(file, kKey), nullptr);

    // The length is given because the text has a zero byte in the middle, where a plain literal
    // would end.
    const std::string text("a\0b", 3);
    bool ok = false;
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(text, file, kKey));
    EXPECT_EQ(VTKeyedArchiver::unarchiveStringWithFile(file, kKey, &ok), text);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(VTKeyedArchiver::archiveStringToFile("", file, kKey));
}

TEST_F(Archive, PropertyListsKeepEverythingButForeignObjects) {
    // The values are chosen for what could get lost: a number beyond 32 bits, a fraction, a truth
    // value and characters that XML must escape. The keys stand in sorted order so that the
    // rewritten text can be compared directly.
    const std::string json = R"({"big":5000000000,"list":[1,2.5,true,"",{}],"text":"<&>"})";
    VTDictionary* written = VTJson::parseJson(json)->dictionaryValue();
    // The null and the data object added here are left out on writing, so the result equals the
    // JSON from before they were added.
    written->set(VTNull::create(), "null");
    written->tryToGetArrayValue("list")->add(VTData::create());

    EXPECT_EQ(VTPlistHelper::createDictionaryWithPlist(file), nullptr);
    ASSERT_TRUE(VTPlistHelper::writeDictionaryToFile(written, file));
    EXPECT_EQ(VTJson::writeJson(VTPlistHelper::newDictionaryWithPlist(file))->getString(), json);

    // Number keys turn into text, 200 stays positive although it exceeds a signed byte, and the
    // entry without a value is dropped.
    Object* byNumber = VTPlistHelper::objectFromValue(Value::IntMap{{7, std::uint8_t{200}}, {8, Value()}});
    EXPECT_EQ(VTJson::writeJson(unbox<VTDictionary*>(byNumber))->getString(), R"({"7":200})");
}

}  // namespace
}  // namespace vantor2d
