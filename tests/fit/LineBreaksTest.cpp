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
        {"th", "จับคู่ข้างจานเพื่อเก็บลูกพี|ชบนนั้น", LineBreak::InsideWord},
        // Between two words that ICU's dictionary reads as one: a phrase, a loan word that it lacks, a longer word.
        {"th", "ไม่|มีการเชื่อมต่อ", LineBreak::Fits},
        {"th", "เพิ่มไอเทม|นี้ขึ้นหนึ่งระดับไหม?", LineBreak::Fits},
        {"th", "คุณได้|ที่ 1! รอบใหม่เริ่มแล้ว", LineBreak::Fits},
        {"ja", "ゲームを終了しますか|？", LineBreak::MarkStartsLine},
        {"ja", "「|ゲーム」", LineBreak::MarkEndsLine},
        {"ja", "ゲームを|終了しますか？", LineBreak::Fits},
        // As the merge board's first tutorial, the race and the levels' tutorials broke them.
        {"ja", "フルーツを同じフルーツにド|ラッグして合成しよう！", LineBreak::InsidePhrase},
        {"ja", "タップごとにエネ|ルギーを使います。", LineBreak::InsidePhrase},
        {"ja", "納品でキャッシュをもらお|う！", LineBreak::InsidePhrase},
        {"ja", "アイテムをタップすると詳しく見ら|れます。", LineBreak::InsidePhrase},
        {"ja", "誰よりも先に5レベルを連続でクリアしよ|う！", LineBreak::InsidePhrase},
        {"ja", "その場でそろえて解|放しよう！", LineBreak::InsidePhrase},
        {"ja", "芝生の上でそろえて、芝を刈ろ|う！", LineBreak::InsidePhrase},
        {"ja", "フルーツを同じフルーツに|ドラッグして合成しよう！", LineBreak::Fits},
        // The joiners that keep phrases together count for nothing.
        {"ja", "そ\u2060の|場\u2060で\u2060そ\u2060ろ\u2060え\u2060て", LineBreak::Fits},
        {"ja", "そ\u2060の場\u2060で\u2060そ|\u2060ろ\u2060え\u2060て", LineBreak::InsidePhrase},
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
