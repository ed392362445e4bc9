// The privacy consent, whose links share one line with the words between them: the longest of them ran across the
// panel's rim.

#include <gtest/gtest.h>

#include "editor/developer/TestGameAlert.h"
#include "fit/Tour.h"

namespace plumvale {
namespace {

constexpr int kConsent = static_cast<int>(TestGameAlert::TestAlertTag::PrivacyConsent);

class ConsentFit : public testing::TestWithParam<NamedShape> {};

TEST_P(ConsentFit, TheLinksKeepToThePanelInEveryLanguage) {
    Tour tour(GetParam().size, Tour::kLevel, {.insets = GetParam().insets});
    for (const VTLanguageType language : everyTourLanguage()) {
        tour.speak(language);
        tour.visitEntry(kConsent);
    }
    EXPECT_EQ(tour.misfitLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsentFit, testing::ValuesIn(tourCases(kTourShapesAndNotch)),
                         [](const testing::TestParamInfo<NamedShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
