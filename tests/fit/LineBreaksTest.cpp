#include "host/player/LineBreaks.h"

#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace player {
namespace {

using enum vantor2d::VTLanguageType;
using vantor2d::VTLanguageType;

TEST(LineBreaks, AreJudgedByTheWordsAndMarksOfTheLanguage) {
    struct Case {
        VTLanguageType language;
        /// The break stands at the bar.
        const char* text;
        LineBreak judgement;
    };
    const Case cases[] = {
        {Thai, "คุณต้องการออกจากเก|มจริงๆ ใช่ไหม?", LineBreak::InsideWord},
        {Thai, "คุณต้องการออกจากเกม|จริงๆ ใช่ไหม?", LineBreak::Fits},
        {Thai, "คุณต้องการออกจากเกมจริงๆ |ใช่ไหม?", LineBreak::Fits},
        {Thai, "จับคู่ข้างจานเพื่อเก็บลูกพี|ชบนนั้น", LineBreak::InsideWord},
        // Between two words that ICU's dictionary reads as one: a phrase, a loan word that it lacks, a longer word.
        {Thai, "ไม่|มีการเชื่อมต่อ", LineBreak::Fits},
        {Thai, "เพิ่มไอเทม|นี้ขึ้นหนึ่งระดับไหม?", LineBreak::Fits},
        {Thai, "คุณได้|ที่ 1! รอบใหม่เริ่มแล้ว", LineBreak::Fits},
        {Japanese, "ゲームを終了しますか|？", LineBreak::MarkStartsLine},
        {Japanese, "「|ゲーム」", LineBreak::MarkEndsLine},
        {Japanese, "ゲームを|終了しますか？", LineBreak::Fits},
        // As the merge board's first tutorial, the race and the levels' tutorials broke them.
        {Japanese, "フルーツを同じフルーツにド|ラッグして合成しよう！", LineBreak::InsidePhrase},
        {Japanese, "タップごとにエネ|ルギーを使います。", LineBreak::InsidePhrase},
        {Japanese, "納品でキャッシュをもらお|う！", LineBreak::InsidePhrase},
        {Japanese, "アイテムをタップすると詳しく見ら|れます。", LineBreak::InsidePhrase},
        {Japanese, "誰よりも先に5レベルを連続でクリアしよ|う！", LineBreak::InsidePhrase},
        {Japanese, "その場でそろえて解|放しよう！", LineBreak::InsidePhrase},
        {Japanese, "芝生の上でそろえて、芝を刈ろ|う！", LineBreak::InsidePhrase},
        {Japanese, "フルーツを同じフルーツに|ドラッグして合成しよう！", LineBreak::Fits},
        // The joiners that keep phrases together count for nothing.
        {Japanese, "そ\u2060の\u2060場\u2060で\u2060そ\u2060ろ\u2060え\u2060て|解\u2060放", LineBreak::Fits},
        {Japanese, "そ\u2060の場\u2060で\u2060そ|\u2060ろ\u2060え\u2060て", LineBreak::InsidePhrase},
        // Words that lean on their neighbour, which ICU's phrases leave alone.
        {Japanese, "動かせないよ。その|場でそろえて解放しよう！", LineBreak::InsidePhrase},
        {Japanese, "ストライプを止め|ちゃうよ！", LineBreak::InsidePhrase},
        {Japanese, "このブースターは、となり|同士を自由に", LineBreak::InsidePhrase},
        {Japanese, "回そう！5回|ごとにジャックポット", LineBreak::InsidePhrase},
        {Japanese, "動かせないよ。|その場でそろえて", LineBreak::Fits},
        {SimpleChinese, "确定要退出游戏|。", LineBreak::MarkStartsLine},
        {SimpleChinese, "确定要退出|游戏。", LineBreak::Fits},
        {SimpleChinese, "把两个特殊水|果互相交换", LineBreak::InsideHanWord},
        {TraditionalChinese, "把兩個特殊水|果互相交換", LineBreak::InsideHanWord},
        // Korean breaks at its spaces, as a word of our own Thai list stays whole although ICU parts it.
        {Korean, "다섯 개를 맞추면 폭|탄이 생겨요!", LineBreak::InsideWord},
        {Korean, "3000개부|터 시작", LineBreak::InsideWord},
        {Korean, "다섯 개를 맞추면 |폭탄이 생겨요!", LineBreak::Fits},
        {Thai, "สลับตัวพิเศษสองตัวเข้าด้วย|กันเพื่อระเบิดครั้งใหญ่!", LineBreak::InsideWord},
        {Thai, "สลับตัวพิเศษสองตัวเข้าด้วยกัน|เพื่อระเบิดครั้งใหญ่!", LineBreak::Fits},
        {German, "Spar|schwein", LineBreak::InsideWord},
        {German, "Dein |Sparschwein", LineBreak::Fits},
        {German, "Dein\n|Sparschwein", LineBreak::Fits},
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
