#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game.h"
#include "Sizes.h"
#include "app/TextTables.h"
#include "engine/base/Object.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/text/VTLocalizedString.h"
#include "ui/text/LabelExt.h"
#include "ui/text/LabelStyle.h"

namespace bench {
namespace {

using vantor2d::VTLanguageType;

/// The languages whose lines break by dictionaries, particles and clauses, and one that breaks at spaces alone.
constexpr VTLanguageType kLanguages[] = {VTLanguageType::Korean,        VTLanguageType::Thai,  VTLanguageType::Japanese,
                                         VTLanguageType::SimpleChinese, VTLanguageType::Hindi, VTLanguageType::English};
constexpr int kLevels = 92;
constexpr int kSteps = 3;
/// As wide as a tutorial's bubble and half as wide again.
constexpr float kWidths[] = {480, 720};

/// Every step of every level's tutorial in the language, as the package holds it.
std::vector<std::string> tutorialTexts() {
    std::vector<std::string> texts;
    for (int level = 1; level <= kLevels; ++level) {
        for (int step = 1; step <= kSteps; ++step) {
            const std::string key = "Guide_" + std::to_string(level) + "_" + std::to_string(step);
            if (auto text = vantor2d::VTLocalizedString::sharedInstance()->find(key, plumvale::kGuideTextFile))
                texts.push_back(*text);
        }
    }
    return texts;
}

/// A language's texts and a label in its font.
struct Language {
    std::vector<std::string> texts;
    engine::Retained<plumvale::LabelExt> label;
};

/// Sets every tutorial text of the languages above into lines at each width, shaping it anew each time, as a bubble
/// does when its step comes. The budget is 1 ms a text.
void tutorialLines(benchmark::State& state) {
    game();
    constexpr plumvale::LabelStyle kStyle{.size = 75};
    auto* languages = vantor2d::VTLanguageManager::sharedInstance();
    const VTLanguageType before = languages->currentGameLanguage();
    std::vector<Language> laidOut;
    for (const VTLanguageType language : kLanguages) {
        languages->setCurrentGameLanguage(language);
        laidOut.push_back({tutorialTexts(), plumvale::makeText("", kStyle)});
    }
    int lines = 0;
    int count = 0;
    for (auto _ : state) {
        for (Language& language : laidOut) {
            for (const std::string& text : language.texts) {
                for (const float width : kWidths) {
                    language.label->setMaxLineWidth(width);
                    language.label->setString(text);
                    lines += language.label->lineCount();
                    language.label->setString("");
                    ++count;
                }
            }
        }
    }
    languages->setCurrentGameLanguage(before);
    state.counters["texts"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
    state.counters["lines"] = {static_cast<double>(lines), benchmark::Counter::kAvgIterations};
}

BENCHMARK(tutorialLines)->Apply(onceWhenSmallest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
