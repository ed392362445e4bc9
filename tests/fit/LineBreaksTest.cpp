#include "host/player/LineBreaks.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace player {
namespace {

TEST(LineBreaks, AreJudgedByTheWordsAndMarksOfTheLanguage) {
    struct Case {
        const char* language;
        /// The break stands at the bar.
        const char* text;
        LineBreak judgement;
    };
    const Case cases[] = {
        {"th", "คุณต้องการออกจากเก|มจริงๆ ใช่ไหม?", LineBreak::InsideWord},
        {"th", "คุณต้องการออกจากเกม|จริงๆ ใช่ไหม?", LineBreak::Fits},
        {"th", "คุณต้องการออกจากเกมจริงๆ |ใช่ไหม?", LineBreak::Fits},
        {"ja", "ゲームを終了しますか|？", LineBreak::MarkStartsLine},
        {"ja", "「|ゲーム」", LineBreak::MarkEndsLine},
        {"ja", "ゲームを|終了しますか？", LineBreak::Fits},
        {"zh", "确定要退出游戏|。", LineBreak::MarkStartsLine},
        {"zh", "确定要退出|游戏。", LineBreak::Fits},
        {"de", "Spar|schwein", LineBreak::InsideWord},
        {"de", "Dein |Sparschwein", LineBreak::Fits},
        {"de", "Dein\n|Sparschwein", LineBreak::Fits},
    };
    for (const Case& each : cases) {
        std::u32string text = engine::toUtf32(each.text);
        const std::size_t at = text.find(U'|');
        text.erase(at, 1);
        EXPECT_EQ(judgeLineBreak(text, at, each.language), each.judgement) << each.text;
    }
}

}  // namespace
}  // namespace player
