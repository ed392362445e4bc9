#include "pack/PackTest.h"

namespace pack {
namespace {

using PackLevels = PackTest;

TEST_F(PackLevels, ALevelThatCannotBePlayedStopsTheBuild) {
    share("levels/index.json");
    const std::pair<const char*, const char*> cases[] = {
        {R"("goals": {"red": 5}, "board": ["p p"], "legend": {"p": "@3"})", "no entrance"},
        {R"("goals": {"red": 5}, "board": [". ."], "colors": "12")", "three colours"},
        {R"("goals": {"red": 5}, "board": [". .", "u ."], "legend": {"u": "@3|||2"})", "circle"},
        {R"("goals": {"orange": 5}, "board": [". ."])", "no pieces of this colour"},
        {R"("goals": {"crate": 2}, "board": [". X"])", "fewer than this goal"},
        {R"("goals": {"fish": 5}, "board": ["T .", ". ."], "legend": {"T": "54|1=11"})", "at most 10 fish"},
        {R"("goals": {"plums": 5}, "board": [". ."])", "no goal \"plums\""},
        {R"("goals": {"red": 5}, "board": [". ?"])", "'?' is in no legend"},
        {R"("goals": {"red": 5}, "board": [". .", "."])", "not as long"},
    };
    for (const auto& [level, complaint] : cases) {
        source("levels/mine.json", R"({"7": {)" + std::string(level) + "}}");
        const std::string error = buildError();
        EXPECT_TRUE(error.starts_with("levels/mine.json:1")) << error;
        EXPECT_NE(error.find(complaint), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace pack
