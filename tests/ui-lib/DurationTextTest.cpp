/*
 * Checks the texts that VTTimerUtil makes from days, hours, minutes and seconds: carrying,
 * fractions, the choice of singular or plural, and the spacing of each language. The fixture
 * writes a table whose texts mostly equal their keys, so a result tells which key was looked up.
 * The helper shown() makes the invisible characters readable before a comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "engine/text/WordJoiner.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/time/VTTimerUtil.h"

namespace vantor2d {
namespace {

class DurationTexts : public testing::Test {
protected:
    DurationTexts() {
        Value::Map table;
        // For Day this gives the keys Day, Days, Days.Few and Days.Short. The short text is the
        // first letter, D.
        for (const std::string unit : {"Day", "Hour", "Minute", "Second"}) {
            table[unit] = unit;
            table[unit + "s"] = unit + "s";
            table[unit + "s.Few"] = unit + "s.Few";
            table[unit + "s.Short"] = unit.substr(0, 1);
        }
        package.write(VTTimerUtil::kLocalizedFile, PropertyList::toXml(table));
        Files::setPackageRoot(package.path());
    }

    // The language is added first because the manager does not take one that is unsupported.
    static void speak(VTLanguageType language) {
        VTLanguageManager::sharedInstance()->addSupportLanguage(language);
        VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    }

    TemporaryFolder package;
};

/// A no-break space shown as "_" and a word joiner as "·": what keeps a number with its unit on one line.
std::string shown(const std::string& text) {
    // Both characters take several bytes in UTF-8, so they are replaced as whole code points.
    std::u32string letters = engine::toUtf32(text);
    std::ranges::replace(letters, U'\u00A0', U'_');
    std::ranges::replace(letters, engine::kWordJoiner, U'·');
    return engine::toUtf8(letters);
}

TEST_F(DurationTexts, CarryShowFractionsAndChooseTheUnitWord) {
    // A remainder of a tenth or less is dropped here: 1 day 2 hours is 1.08 and reads 1, and 30
    // hours 6 minutes reads 30, while 1 day 4 hours is 1.17 and reads 1.2. In the two-unit texts 2
    // days 24 hours carry to 3 days and the empty hours go, but a leading zero stays, as in 0H 5M.
    // Plain seconds do not carry: 90 stays 90.
    const std::pair<std::string, const char*> cases[] = {
        {VTTimerUtil::localizedDays(1, 2), "1_Day"},
        {VTTimerUtil::localizedDays(1, 4), "1.2_Days"},
        {VTTimerUtil::localizedDays(0, 12), "0.5_Day"},
        {VTTimerUtil::localizedDaysNumber(2, 48), "4"},
        {VTTimerUtil::localizedHours(30, 6), "30_Hours"},
        {VTTimerUtil::localizedMinutesShort(1, 7), "1.1M"},
        {VTTimerUtil::localizedDaysHours(1, 5), "1_Day 5_Hours"},
        {VTTimerUtil::localizedDaysHours(2, 24), "3_Days"},
        {VTTimerUtil::localizedMinutesSeconds(0, 121), "2_Minutes 1_Second"},
        {VTTimerUtil::localizedHoursMinutesShort(0, 5), "0H 5M"},
        {VTTimerUtil::localizedSeconds(0), "0_Second"},
        {VTTimerUtil::localizedSeconds(90), "90_Seconds"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(shown(text), expected);
}

TEST_F(DurationTexts, FollowTheLanguagesCommaAndSpacing) {
    speak(VTLanguageType::German);
    EXPECT_EQ(shown(VTTimerUtil::localizedDays(3, 5)), "3,2_Days");
    // No space parts a number from its unit, and a line breaks only between the two.
    speak(VTLanguageType::Japanese);
    EXPECT_EQ(shown(VTTimerUtil::localizedDays(3, 5)), "3.2···Days");
    EXPECT_EQ(shown(VTTimerUtil::localizedDaysHours(1, 5)), "1···Day5···Hours");
    EXPECT_EQ(shown(VTTimerUtil::localizedDaysHoursShort(1, 5)), "1···D5···H");
    speak(VTLanguageType::Thai);
    // The short form puts the letter right after the number, with no space to protect.
    EXPECT_EQ(shown(VTTimerUtil::localizedDaysHoursShort(4, 23)), "4D 23H");
    EXPECT_EQ(shown(VTTimerUtil::localizedDaysHours(4, 23)), "4_Days 23_Hours");
}

/// Russian names a count that ends in 2, 3 or 4, but for 12 to 14, in a form of its own, and one that ends in 1, but
/// for 11, in the singular.
TEST_F(DurationTexts, RussianNamesEachCountInItsOwnForm) {
    speak(VTLanguageType::Russian);
    const std::pair<int, const char*> cases[] = {{1, "Day"},       {2, "Days.Few"}, {4, "Days.Few"}, {5, "Days"},
                                                 {11, "Days"},     {12, "Days"},    {19, "Days"},    {21, "Day"},
                                                 {22, "Days.Few"}, {111, "Days"},   {0, "Days"}};
    // The last two digits decide before the last one does: 111 ends in 11 and takes Days, though
    // 21 takes Day. What comes back is the key, not the text.
    for (const auto& [count, form] : cases) EXPECT_EQ(VTTimerUtil::countedUnit(count, "Day", "Days"), form) << count;
    EXPECT_EQ(shown(VTTimerUtil::localizedHours(3, 0)), "3_Hours.Few");
    speak(VTLanguageType::English);
    EXPECT_EQ(VTTimerUtil::countedUnit(3, "Day", "Days"), "Days");
}

}  // namespace
}  // namespace vantor2d
