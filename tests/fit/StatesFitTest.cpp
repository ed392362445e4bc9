// The dialogs in the states that the gallery's samples do not show, at each shape, in the language of the Latin
// script that the short tours leave out, whose words for an ended feature are the longest on their pills.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/base/Log.h"
#include "fit/Tour.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

class DialogStates : public testing::TestWithParam<PixelSize> {};

TEST_P(DialogStates, FitInVietnamese) {
    Tour tour(GetParam());
    if (const char* folder = std::getenv("PLUMVALE_SHOTS")) tour.shootInto(folder);
    // PLUMVALE_SHOTS_LANGUAGE=ru shoots them in Russian instead.
    const char* code = std::getenv("PLUMVALE_SHOTS_LANGUAGE");
    tour.visitStates({code ? VTLanguageManager::getLanguageFromPlatformLanguage(code) : Vietnamese});
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits()) misfits += each.place + ": " + describe(each.misfit) + "\n";
    EXPECT_EQ(misfits, "");
    std::cout << tour.tally() << '\n';
}

// A game to a process: the features' records outlive a game in its process.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogStates,
                         testing::Values(PixelSize{720, 1280}, PixelSize{720, 1560}, PixelSize{960, 1280}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return formatText("%dx%d", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace plumvale
