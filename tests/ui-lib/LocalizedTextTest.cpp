/*
 * Checks how the game's language is chosen and how file names and texts follow it. The fixture
 * supports five languages but writes texts for only two, so the other three have to fall back. The
 * language manager is one shared object, so a test sets the language it needs before it reads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace vantor2d {
namespace {

using enum VTLanguageType;

class LocalizedTextTest : public testing::Test {
protected:
    LocalizedTextTest() {
        Files::setPackageRoot(package_.path());
        package_.write("Text/A-En.json", R"({"hello": "Hello", "count": 3})");
        package_.write("Text/A-Zh.json", R"({"hello": "你好"})");
        languages_.setSupportLanguage({English, SimpleChinese, TraditionalChinese, French, Indonesian});
    }

    static std::string text(std::string_view key) {
        return VTLocalizedString::sharedInstance()->getLocalizedStringThreadSafe(key, "Text/A.json");
    }

    TemporaryFolder package_;
    VTLanguageManager& languages_ = *VTLanguageManager::sharedInstance();
};

TEST_F(LocalizedTextTest, TheDevicesLanguageCountsOnlyWhenItIsSupported) {
    Application::setDevice({"de-AT"});
    EXPECT_EQ(VTLanguageManager::systemLanguage(), German);
    EXPECT_EQ(VTLanguageManager::currentGameLanguage(), English);
    // German is not in the supported list, so this request changes nothing.
    languages_.setCurrentGameLanguage(German);
    EXPECT_EQ(VTLanguageManager::currentGameLanguage(), English);

    // The older code "in" still means Indonesian, and unknown or empty codes give English.
    // Norwegian comes back although it is unsupported, since this lookup only translates the code.
    for (const auto& [code, language] :
         {std::pair{"in", Indonesian}, {"nb", Norwegian}, {"no", English}, {"", English}}) {
        EXPECT_EQ(VTLanguageManager::getLanguageFromPlatformLanguage(code), language) << code;
    }
}

TEST_F(LocalizedTextTest, TheSuffixGoesBeforeTheExtension) {
    languages_.setCurrentGameLanguage(French);
    // A name that has the suffix already stays as it is, and a double extension such as .plist.gz
    // is kept whole. The package holds none of these files, and the name is returned all the same.
    for (const auto& [file, variant] : {std::pair{"a/title.png", "a/title-Fr.png"},
                                        {"title-Fr.png", "title-Fr.png"},
                                        {"map.plist.gz", "map-Fr.plist.gz"},
                                        {"map.ccz", "map-Fr.ccz"},
                                        {"README", "README-Fr"}}) {
        EXPECT_EQ(VTLocalizedFile::sharedInstance()->getLocalizedFile(file, false), variant);
    }
}

TEST_F(LocalizedTextTest, TextsFollowTheLanguageAndFallBackOnTheOtherChineseThenEnglish) {
    for (const auto& [language, hello] :
         {std::pair{English, "Hello"}, {TraditionalChinese, "你好"}, {French, "Hello"}}) {
        languages_.setCurrentGameLanguage(language);
        EXPECT_EQ(text("hello"), hello);
    }
    // The value is the number 3, not a string, and reads as empty just like a missing key.
    EXPECT_EQ(text("count"), "");
    EXPECT_EQ(text("absent"), "");
}

TEST_F(LocalizedTextTest, AnotherThreadReadsWhileTheLanguageChanges) {
    const int objects = Object::liveCount();
    std::atomic<bool> done = false;
    // Declared after done, so the thread is joined before the flag it writes goes away.
    std::jthread reader([&] {
        for (int i = 0; i < 2000; ++i) {
            const std::string hello = text("hello");
            EXPECT_TRUE(hello == "Hello" || hello == "你好");
        }
        done = true;
    });
    for (bool chinese = false; !done; chinese = !chinese)
        languages_.setCurrentGameLanguage(chinese ? SimpleChinese : English);
    // Equal counts show that neither the reads nor the language changes left an object behind.
    EXPECT_EQ(Object::liveCount(), objects);
}

}  // namespace
}  // namespace vantor2d
