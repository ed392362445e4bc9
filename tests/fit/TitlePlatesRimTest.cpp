// The title plates of the level's dialogs and of every other dialog with one, in every language at every phone's
// window: the ink of each title, the marks above and below its line included, keeps off the plate's rim as the layout
// check reads it from the plate's own pixels. The check judges a text on a plate with a face by that face; this reads
// the picture itself, so that a face drawn too near the rim shows too.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/TextTables.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "host/player/RimCheck.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"
#include "support/LanguagesAndWindows.h"
#include "support/UiTest.h"

namespace plumvale {
namespace {

/// A level with a number of three figures, as the tours' player plays.
constexpr int kLevelID = 151;

/// The titles that the dialogs set on the plate of one line.
constexpr std::string_view kTitleKeys[] = {
    "ChallengeLevels.title", "DailyBonus.title",   "EditProfile.title",     "GDPRConsent.title",  "Language.title",
    "LifeStore.title",       "NetworkError.title", "OutOfMoves.title",      "PlayOnAlert.info_3", "Purchase.cancelled",
    "Purchase.successful",   "QuitGame.title",     "QuitLevel.title",       "Rate.title_1",       "Rate.title_2",
    "Settings.about",        "StarChest.title",    "UnlimitedLevels.title", "UnlockBooster.title"};

/// The plate of the dialog in front, the texts set on it and what the check makes of each, a line for each that
/// crosses its rim.
std::string crossings(std::string_view plateFile) {
    auto* plate = dynamic_cast<Sprite*>(player::find(plateFile));
    if (!plate || !plate->getParent()) return std::string(plateFile) + ": no plate\n";
    std::string found;
    int texts = 0;
    for (Node* child : plate->getParent()->ownChildren()) {
        auto* text = dynamic_cast<Label*>(child);
        if (!text) continue;
        ++texts;
        const player::RimJudgement judgement = player::judgeRim(*text, *plate);
        if (judgement.kind == player::RimJudgement::Kind::Crosses)
            found += std::string(plateFile) + ", \"" + text->getString() + "\": " + judgement.detail + "\n";
    }
    return texts > 0 ? found : std::string(plateFile) + ": no title\n";
}

class TitlePlateRims : public UiTest, public testing::WithParamInterface<LanguageAndWindow> {
protected:
    /// The quit dialog of the level in a difficulty's look, with each title of one line in turn.
    template <class Quit>
    std::string oneLineTitles(std::string_view plateFile) {
        auto* quit = open(buildAlert<Quit>(Level::createWithLevelID(kLevelID)));
        std::string found;
        for (const std::string_view key : kTitleKeys) {
            quit->updateAlertTitleLabel(gameText(key), true);
            found += crossings(plateFile);
        }
        quit->dismiss(false);
        return found;
    }

    /// The start dialog of a hard level, its difficulty over its number.
    std::string twoLineTitle(LevelDifficulty difficulty, std::string_view plateFile) {
        auto* start = open(GameStartAlert::createWithLevel(Level::createWithLevelID(kLevelID), difficulty, false));
        std::string found = crossings(plateFile);
        start->dismiss(false);
        return found;
    }
};

TEST_P(TitlePlateRims, KeepEveryTitleOffTheRim) {
    const auto& [language, window] = GetParam();
    setWindow(window);
    setLanguage(language);
    std::string found = oneLineTitles<QuitLevelAlert>("Common/AlertTitleBg_1_1.webp");
    found += oneLineTitles<QuitLevelAlertHard>("Common/AlertTitleBg_1_2.webp");
    found += oneLineTitles<QuitLevelAlertSuperHard>("Common/AlertTitleBg_1_3.webp");
    found += twoLineTitle(LevelDifficulty::Hard, "Common/AlertTitleBg_2_2.webp");
    found += twoLineTitle(LevelDifficulty::SuperHard, "Common/AlertTitleBg_2_3.webp");
    EXPECT_EQ(found, "");
}

INSTANTIATE_TEST_SUITE_P(Windows, TitlePlateRims, layoutLanguagesAndWindows(), languageAndWindowName);

}  // namespace
}  // namespace plumvale
