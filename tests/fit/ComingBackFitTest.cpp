// A player at the tour's level who plays into the week's features and comes back after they have ended, first to the
// level map and a week later to the town: each pop-up that the hub opens as it comes back, the dialogs that settle what
// the ended features left among them, fits, at each shape, in the first language of each script; in all sixteen with
// SOAK_FIT set. The crown rush of a new player's first week ends once in a game, and the features' records outlive a
// game in its process, so each language has a game and a process of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/TextTables.h"
#include "fit/Tour.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

/// Whether a settling dialog whose subtitle starts with the text of that key opened.
bool settled(const std::vector<std::string>& opened, const char* subtitleKey) {
    const std::string name = "ClaimRewardsLayer \"" + gameText(subtitleKey) + "\"";
    return std::ranges::find(opened, name) != opened.end();
}

std::string listed(const std::vector<std::string>& opened) {
    std::string list;
    for (const std::string& each : opened) list += each + "\n";
    return list;
}

class ComingBack : public testing::TestWithParam<ShapeAndLanguage> {};

TEST_P(ComingBack, SettlesTheEndedFeaturesInDialogsThatFit) {
    const auto& [shape, language] = GetParam();
    const std::vector<VTLanguageType> spoken = tourLanguages();
    if (std::ranges::find(spoken, language) == spoken.end()) GTEST_SKIP() << "a language that SOAK_FIT adds";
    Tour tour(shape);
    tour.speak(language);

    const std::vector<std::string> onTheMap = tour.visitComingBack("MainMenuLayer");
    for (const char* key : {"VaridAridFinished.info", "StarChallenge.finished", "Mission.finished"})
        EXPECT_TRUE(settled(onTheMap, key)) << key << " did not settle on the map, which opened:\n" << listed(onTheMap);
    EXPECT_NE(std::ranges::find(onTheMap, "RaceInfoAlert"), onTheMap.end()) << listed(onTheMap);

    // The crown rush is over for good, and the town shows no star challenge; the missions begin again.
    const std::vector<std::string> inTheTown = tour.visitComingBack("TownLayer");
    EXPECT_TRUE(settled(inTheTown, "Mission.finished")) << "the missions did not settle in the town, which opened:\n"
                                                        << listed(inTheTown);

    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits()) misfits += each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
    std::cout << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, ComingBack,
                         testing::Combine(testing::ValuesIn(tourCases(kTourShapes)),
                                          testing::ValuesIn(tourCaseLanguages())),
                         shapeAndLanguageName);

}  // namespace
}  // namespace plumvale
