// The tests that look at each language in a case of its own take the languages from a list of their own, which must
// name every language that the game speaks, or a language added later would go unseen.

#include <gtest/gtest.h>

#include <set>

#include "support/LanguagesAndWindows.h"
#include "support/UiTest.h"

namespace plumvale {
namespace {

using EveryLanguage = UiTest;

TEST_F(EveryLanguage, ListsEachLanguageThatTheGameSpeaksOnce) {
    const std::vector<VTLanguageType>& spoken = VTLanguageManager::sharedInstance()->getAllSupportLanguage();
    const std::set<VTLanguageType> listed(std::begin(kEveryLanguage), std::end(kEveryLanguage));
    EXPECT_EQ(listed.size(), std::size(kEveryLanguage));
    EXPECT_EQ(listed, std::set<VTLanguageType>(spoken.begin(), spoken.end()));
}

}  // namespace
}  // namespace plumvale
