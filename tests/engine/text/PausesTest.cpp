#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/text/Pauses.h"

namespace engine {
namespace {

/// The pause of the break that "|" marks in the text.
Pause pauseAtMark(std::string_view marked) {
    std::u32string text = toUtf32(marked);
    const std::size_t at = text.find(U'|');
    EXPECT_NE(at, std::u32string::npos) << marked;
    text.erase(at, 1);
    return pauseAt(text, at);
}

TEST(Pauses, AStopEndsASentenceUnlessItClosesAnAbbreviationOrAWordThatGoesOn) {
    struct Case {
        const char* text;
        Pause pause;
    };
    const Case cases[] = {
        {"Well done! |Next level", Pause::Sentence},
        {"Come back soon.\u201D |Then", Pause::Sentence},
        {"Celebrate St. |Patrick's day", Pause::None},
        {"Reach Lv. |5 first", Pause::None},
        {"Ур. |5", Pause::None},
        {"the 3. |place", Pause::None},
        // Korean abbreviates nothing with a stop: before a number too, it ends the sentence.
        {"에너지 1이 소모돼요. |30분마다 1씩 회복돼요.", Pause::Sentence},
        {"들어요. |8시간마다", Pause::Sentence},
        {"Stars: |18", Pause::Clause},
        // A Thai space stands where other languages put a comma, but for the one after the mark that repeats a word.
        {"ทุบรูปปั้นต้นไม้ |แล้วหญ้าจะงอก", Pause::Clause},
        {"หลอดด้ายจะมัดผลไม้รอบๆ |ตัวมันไว้", Pause::None},
    };
    for (const Case& each : cases) EXPECT_EQ(pauseAtMark(each.text), each.pause) << each.text;
}

}  // namespace
}  // namespace engine
