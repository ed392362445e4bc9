// Every hub and feature screen and every dialog of the alert gallery, at each shape, in one language of each script;
// in every language of it with SOAK_FIT set, as scripts/soak --fit runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "fit/Tour.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

using enum VTLanguageType;

/// The first is the short form's: the longest texts of the script, or its only language.
struct Script {
    const char* name;
    std::vector<VTLanguageType> languages;
};
const Script kScripts[] = {
    {"Latin", {German, English, French, Italian, Spanish, Portuguese, Turkish, Indonesian, Vietnamese}},
    {"Han", {SimpleChinese, TraditionalChinese}},
    {"Cyrillic", {Russian}},
    {"Kana", {Japanese}},
    {"Hangul", {Korean}},
    {"Thai", {Thai}},
    {"Devanagari", {Hindi}},
};

class EveryScreenFits : public testing::TestWithParam<std::tuple<NamedShape, Script>> {};

/// The misfits that are known and not yet mended, listed under the test's name as the tour reports them.
std::multiset<std::string> knownMisfits(const std::string& test) {
    std::multiset<std::string> known;
    std::ifstream file(KNOWN_MISFITS);
    const std::string heading = test + " | ";
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(heading)) known.insert(line.substr(heading.size()));
    return known;
}

/// What of the known misfits the languages visited no longer show: mended, so out of the list, which only shrinks.
std::string mendedOf(const std::multiset<std::string>& known, const std::vector<VTLanguageType>& visited) {
    std::string mended;
    for (const std::string& line : known) {
        for (VTLanguageType language : visited)
            if (line.starts_with(VTLanguageManager::getLanguageCode(language) + ", ")) mended += line + "\n";
    }
    return mended;
}

TEST_P(EveryScreenFits, InTheLanguagesOfItsScript) {
    const auto& [shape, script] = GetParam();
    Tour tour(shape.size, Tour::kLevel, {.insets = shape.insets});
    if (const char* folder = std::getenv("PLUMVALE_SHOTS")) tour.shootInto(folder);
    const std::size_t count = std::getenv("SOAK_FIT") ? script.languages.size() : 1;
    const std::vector<VTLanguageType> visited(script.languages.begin(), script.languages.begin() + count);
    for (std::size_t i = 0; i < count && !HasFatalFailure(); ++i) tour.visitAll(script.languages[i]);
    if (!HasFatalFailure()) tour.visitStates(visited);

    std::multiset<std::string> known = knownMisfits(std::string(shape.name) + script.name);
    std::string misfits;
    for (const Tour::Misfit& each : tour.misfits()) {
        const std::string line = each.language + ", " + each.place + ": " + describe(each.misfit);
        if (const auto listed = known.find(line); listed != known.end()) {
            known.erase(listed);
        } else {
            misfits += line + "\n";
        }
    }
    EXPECT_EQ(misfits, "");
    EXPECT_EQ(mendedOf(known, visited), "") << "these are mended: take them out of " << KNOWN_MISFITS;
    std::cout << shape.name << ", " << script.name << ": " << tour.tally() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenFits,
                         testing::Combine(testing::ValuesIn(kTourShapesAndNotch), testing::ValuesIn(kScripts)),
                         [](const testing::TestParamInfo<std::tuple<NamedShape, Script>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace plumvale
