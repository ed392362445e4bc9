// The tests that look at each language in a case of its own take the languages from a list of their own, which must
// name every language that the game speaks, or a language added later would go unseen.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/LanguagesAndWindows.h"
#include "support/UiTest.h"

namespace plumvale {
namespace {

using EveryLanguage = UiTest;

/// By the game's codes, which a failure prints.
template <class Languages>
std::multiset<std::string> codesOf(const Languages& languages) {
    std::multiset<std::string> codes;
    for (const VTLanguageType language : languages) codes.insert(VTLanguageManager::getLanguageCode(language));
    return codes;
}

TEST_F(EveryLanguage, ListsEachLanguageThatTheGameSpeaksOnce) {
    EXPECT_EQ(codesOf(kEveryLanguage), codesOf(VTLanguageManager::sharedInstance()->getAllSupportLanguage()));
}

}  // namespace
}  // namespace plumvale
