#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/time/VTTimerUtil.h"

namespace vantor2d {
namespace {

class DurationTexts : public testing::Test {
protected:
    DurationTexts() {
        Value::Map table;
        for (const std::string unit : {"Day", "Hour", "Minute", "Second"}) {
            table[unit] = unit;
            table[unit + "s"] = unit + "s";
            table[unit + "s.Short"] = unit.substr(0, 1);
        }
        package.write(VTTimerUtil::kLocalizedFile, PropertyList::toXml(table));
        Files::setPackageRoot(package.path());
    }

    static void speak(VTLanguageType language) {
        VTLanguageManager::sharedInstance()->addSupportLanguage(language);
        VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    }

    TemporaryFolder package;
};

TEST_F(DurationTexts, CarryShowFractionsAndChooseTheUnitWord) {
    const std::pair<std::string, const char*> cases[] = {
        {VTTimerUtil::localizedDays(1, 2), "1 Day"},
        {VTTimerUtil::localizedDays(1, 4), "1.2 Days"},
        {VTTimerUtil::localizedDays(0, 12), "0.5 Day"},
        {VTTimerUtil::localizedDaysNumber(2, 48), "4"},
        {VTTimerUtil::localizedHours(30, 6), "30 Hours"},
        {VTTimerUtil::localizedMinutesShort(1, 7), "1.1M"},
        {VTTimerUtil::localizedDaysHours(1, 5), "1 Day 5 Hours"},
        {VTTimerUtil::localizedDaysHours(2, 24), "3 Days"},
        {VTTimerUtil::localizedMinutesSeconds(0, 121), "2 Minutes 1 Second"},
        {VTTimerUtil::localizedHoursMinutesShort(0, 5), "0H 5M"},
        {VTTimerUtil::localizedSeconds(0), "0 Second"},
        {VTTimerUtil::localizedSeconds(90), "90 Seconds"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(DurationTexts, FollowTheLanguagesCommaAndSpacing) {
    speak(VTLanguageType::German);
    EXPECT_EQ(VTTimerUtil::localizedDays(3, 5), "3,2 Days");
    speak(VTLanguageType::Japanese);
    EXPECT_EQ(VTTimerUtil::localizedDays(3, 5), "3.2Days");
    EXPECT_EQ(VTTimerUtil::localizedDaysHours(1, 5), "1Day5Hours");
    EXPECT_EQ(VTTimerUtil::localizedDaysHoursShort(1, 5), "1D5H");
}

}  // namespace
}  // namespace vantor2d
