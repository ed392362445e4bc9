#include "host/player/LineBreaks.h"

#include <gtest/gtest.h>

#include "app/TextTables.h"
#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "host/player/SceneSearch.h"
#include "support/UiTest.h"
#include "ui-lib/text/VTLocalizedString.h"
#include "ui/text/LabelExt.h"
#include "ui/text/LabelStyle.h"
#include "ui/tips/GuideInfoNode.h"

namespace player {
namespace {

using enum vantor2d::VTLanguageType;
using vantor2d::VTLanguageType;

struct Case {
    VTLanguageType language;
    /// The break stands at the bar.
    const char* text;
    LineBreak judgement;
};

void expectJudgement(VTLanguageType language, const char* written, LineBreak judgement) {
    std::u32string text = engine::toUtf32(written);
    const std::size_t at = text.find(U'|');
    text.erase(at, 1);
    EXPECT_EQ(judgeLineBreak(text, at, language), judgement) << written;
}

TEST(LineBreaks, AreJudgedByTheWordsMarksAndRulesOfTheLanguage) {
    const Case cases[] = {
        {Thai, "คุณต้องการออกจากเก|มจริงๆ ใช่ไหม?", LineBreak::InsideWord},
        {Thai, "คุณต้องการออกจากเกม|จริงๆ ใช่ไหม?", LineBreak::Fits},
        {Thai, "คุณต้องการออกจากเกมจริงๆ |ใช่ไหม?", LineBreak::Fits},
        {Thai, "จับคู่ข้างจานเพื่อเก็บลูกพี|ชบนนั้น", LineBreak::InsideWord},
        // Between two words that ICU's dictionary reads as one: a loan word that it lacks, a longer word.
        {Thai, "ลากไปวางบนไอเทม|เพื่อเพิ่มหนึ่งระดับ", LineBreak::Fits},
        {Thai, "คุณได้|ที่ 1! รอบใหม่เริ่มแล้ว", LineBreak::Fits},
        // A negation with its verb, and our own words: fifteen, "is over", the rainbow candy.
        {Thai, "ไม่|มีการเชื่อมต่อ", LineBreak::InsideWord},
        {Thai, "รับด่านใหม่และของขวัญชีวิตไม่|จำกัด!", LineBreak::InsideWord},
        {Thai, "อีกสิบ|ห้าด่านรออยู่ในสวนสายรุ้ง", LineBreak::InsideWord},
        {Thai, "การแข่งเรือจบ|แล้ว พบกันครั้งหน้า!", LineBreak::InsideWord},
        {Thai, "ลูกอม|สายรุ้ง", LineBreak::InsideWord},
        // Ours too: a doggy, a shelf, how much, to become, privacy, which ICU parts.
        {Thai, "จับคู่รอยเท้าเพื่อเรียกน้อง|หมา", LineBreak::InsideWord},
        {Thai, "แล้วมันจะเติมชั้น|วาง ชั้นวางเต็มเมื่อไร", LineBreak::InsideWord},
        {Thai, "คุณชอบ Plumvale แค่|ไหน?", LineBreak::InsideWord},
        {Thai, "กระจกแตกจะกลาย|เป็นผลไม้สีเดียว", LineBreak::InsideWord},
        {Thai, "นโยบายความเป็น|ส่วนตัว", LineBreak::InsideWord},
        {Thai, "อีกสิบห้าด่าน|รออยู่ในสวนสายรุ้ง", LineBreak::Fits},
        {Japanese, "ゲームを終了しますか|？", LineBreak::MarkStartsLine},
        {Japanese, "「|ゲーム」", LineBreak::MarkEndsLine},
        {Japanese, "ゲームを|終了しますか？", LineBreak::Fits},
        // As the merge board's first tutorial, the race and the levels' tutorials broke them: inside a word, which
        // even a phrase longer than its line keeps whole.
        {Japanese, "フルーツを同じフルーツにド|ラッグして合成しよう！", LineBreak::InsideHeldWord},
        {Japanese, "タップごとにエネ|ルギーを使います。", LineBreak::InsideHeldWord},
        {Japanese, "納品でキャッシュをもらお|う！", LineBreak::InsideHeldWord},
        {Japanese, "アイテムをタップすると詳しく見ら|れます。", LineBreak::InsidePhrase},
        {Japanese, "誰よりも先に5レベルを連続でクリアしよ|う！", LineBreak::InsideHeldWord},
        {Japanese, "その場でそろえて解|放しよう！", LineBreak::InsideHeldWord},
        {Japanese, "芝生の上でそろえて、芝を刈ろ|う！", LineBreak::InsideHeldWord},
        {Japanese, "タッ|プして鎖を解放しよう！", LineBreak::InsideHeldWord},
        {Japanese, "5|レベルを連続でクリア", LineBreak::InsideHeldWord},
        // Between two words of a phrase: where a line longer than the phrase breaks it.
        {Japanese, "タップして|鎖を解放しよう！", LineBreak::InsidePhrase},
        {Japanese, "タップ|して鎖を解放しよう！", LineBreak::InsidePhrase},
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
        // A comma ends a phrase although the model of phrases leans to go on.
        {Japanese, "このブースターは、|となり同士を自由に", LineBreak::Fits},
        // Phrases that ICU parts and budoux's model holds.
        {Japanese, "各段階のご|ほうびを受け取ろう", LineBreak::InsidePhrase},
        {Japanese, "獲得して受け|取っていないごほうびだよ！", LineBreak::InsidePhrase},
        {Japanese, "広告が新しいステージやイベントを支え|ています。", LineBreak::InsidePhrase},
        {Japanese, "各段階の|ごほうびを受け取ろう", LineBreak::Fits},
        {SimpleChinese, "确定要退出游戏|。", LineBreak::MarkStartsLine},
        {SimpleChinese, "确定要退出|游戏。", LineBreak::Fits},
        {SimpleChinese, "把两个特殊水|果互相交换", LineBreak::InsideHeldWord},
        {TraditionalChinese, "把兩個特殊水|果互相交換", LineBreak::InsideHeldWord},
        // Words that ICU parts and jieba's list holds, our own words, a number with its measure word, a particle and
        // a negation.
        {SimpleChinese, "立即更新，玩新关|卡，还送无限生命！", LineBreak::InsideHeldWord},
        {TraditionalChinese, "來點更重的吧。點|擊大錘！", LineBreak::InsideHeldWord},
        {SimpleChinese, "被锁链锁住的水果不能移动。就|地消除它来解开锁链！", LineBreak::InsideHeldWord},
        {SimpleChinese, "通过第40|关即可解锁挑战！", LineBreak::InsideHeldWord},
        {SimpleChinese, "通过第|40关即可解锁挑战！", LineBreak::InsideHeldWord},
        {SimpleChinese, "挑战关卡失败会消耗1点体力。每|30分钟恢复1点。", LineBreak::InsideHeldWord},
        {SimpleChinese, "经你同意后，我们|的合作伙伴可以使用", LineBreak::InsideHeldWord},
        {SimpleChinese, "点击这个木箱砸碎它。道具不|消耗步数！", LineBreak::InsideHeldWord},
        {SimpleChinese, "立即更新，玩|新关卡，还送无限生命！", LineBreak::Fits},
        // Both scripts hold the words that either script's dictionaries know: 已达到 and 还没 as 已達到 and 還沒.
        {SimpleChinese, "这是你已|达到但未领取的奖励！", LineBreak::InsideHeldWord},
        {SimpleChinese, "这是你赢得但还|没领取的奖励！", LineBreak::InsideHeldWord},
        {TraditionalChinese, "這是你已|達到但未領取的獎勵！", LineBreak::InsideHeldWord},
        {TraditionalChinese, "這是你贏得但還|沒領取的獎勵！", LineBreak::InsideHeldWord},
        {SimpleChinese, "这是你|已达到但未领取的奖励！", LineBreak::Fits},
        {SimpleChinese, "挑战关卡失败会消耗1点体力。|每30分钟恢复1点。", LineBreak::Fits},
        // Korean breaks at its spaces, as a word of our own Thai list stays whole although ICU parts it.
        {Korean, "다섯 개를 맞추면 폭|탄이 생겨요!", LineBreak::InsideWord},
        {Korean, "3000개부|터 시작", LineBreak::InsideWord},
        {Korean, "다섯 개를 맞추면 |폭탄이 생겨요!", LineBreak::Fits},
        // A numeral keeps only a counter: this 열 opens, and keeps the bound noun after it as a verb's modifier does.
        {Korean, "상자를 열 |수 있어요", LineBreak::ParticleStartsLine},
        // A word that starts with the letter of a particle is none.
        {Japanese, "ここで|できるよ", LineBreak::Fits},
        {Thai, "สลับตัวพิเศษสองตัวเข้าด้วย|กันเพื่อระเบิดครั้งใหญ่!", LineBreak::InsideWord},
        {Thai, "สลับตัวพิเศษสองตัวเข้าด้วยกัน|เพื่อระเบิดครั้งใหญ่!", LineBreak::Fits},
        // ที่ + อยู่ติดกัน ("that lie next to each other"), which reads ที่อยู่ ("address") where a line parts อยู่|ติดกัน.
        {Thai, "บูสเตอร์นี้สลับสองช่องที่อยู่|ติดกันได้ทุกคู่ แตะเลย!", LineBreak::InsideWord},
        {Thai, "บูสเตอร์นี้สลับสองช่องที่|อยู่ติดกันได้ทุกคู่ แตะเลย!", LineBreak::Fits},
        {German, "Spar|schwein", LineBreak::InsideWord},
        {German, "Dein |Sparschwein", LineBreak::Fits},
        {German, "Dein\n|Sparschwein", LineBreak::Fits},
        // A dash after a space keeps to the word before it.
        // A Russian word of one letter: a preposition or a conjunction holds to the word after it, a letter that ends
        // a phrase to the word before it.
        {Russian, "Собери ряд с фруктом в |пузыре", LineBreak::InsideHeldWord},
        {Russian, "В |ряд", LineBreak::InsideHeldWord},
        {Russian, "Собери пять буквой Г или |Т, чтобы", LineBreak::InsideHeldWord},
        {Russian, "Собери ряд с фруктом |в пузыре", LineBreak::Fits},
        {Russian, "Собери пять буквой Г |или Т, чтобы", LineBreak::Fits},
        {Russian, "Полный бак |— и он взлетает!", LineBreak::MarkStartsLine},
        {Russian, "Полный бак — |и он взлетает!", LineBreak::Fits},
        {German, "Drei Pakete zum kleinen Preis |– oder alle zusammen noch günstiger!", LineBreak::MarkStartsLine},
        // What every dictionary parts and a reader holds together, as the levels' tutorials broke it, is judged by
        // the rules of the languages alone.
        // A number and its classifier, spelled out or in digits, and two numbers that read as one.
        {Thai, "กระต่ายต้องโดนสอง|ครั้ง ถ้าปล่อยไว้หนึ่งตา", LineBreak::PartsCount},
        {Thai, "ถ้าปล่อยไว้หนึ่ง|ตา มันจะหายเจ็บ!", LineBreak::PartsCount},
        {Thai, "แตะสอง|สามครั้งเพื่อผลิตของ", LineBreak::PartsCount},
        {Thai, "ผ่าน 13 |ด่านสุดยาก", LineBreak::PartsCount},
        {Korean, "벨트는 이동할 때마다 모든 걸 한 |칸씩 옮겨요.", LineBreak::PartsCount},
        // A quantifier and its classifier, and an ordinal and its number.
        {Thai, "เพื่อเคลียร์ทั้งแถวหรือทั้ง|คอลัมน์", LineBreak::PartsCount},
        {Thai, "พื้นพวกนี้จะเลื่อนไปหลังทุก|ตาเดิน", LineBreak::PartsCount},
        {Thai, "ลูกแก้ววิเศษชาร์จทุกครั้งที่โดน ครั้งที่|สี่มันจะระเบิดรอบตัว!", LineBreak::PartsCount},
        {Thai, "ซีซันพาสจะเปิดที่|เลเวล 40 เล่นต่อไปนะ!", LineBreak::Fits},
        {Thai, "ลูกแก้ววิเศษชาร์จทุกครั้งที่|โดน", LineBreak::Fits},
        // A particle and a demonstrative start no line.
        {Japanese, "このブースターは、となり同士|を自由に入れ替えられるよ。", LineBreak::ParticleStartsLine},
        {Thai, "เพิ่มไอเทม|นี้ขึ้นหนึ่งระดับไหม?", LineBreak::ParticleStartsLine},
        {Thai, "จับคู่ข้างจานเพื่อเก็บลูกพีชบน|นั้น", LineBreak::ParticleStartsLine},
        // A Chinese localizer and an aspect particle close what stands before them.
        {SimpleChinese, "每次交换消耗一步。在步数用完|前完成吧！", LineBreak::ParticleStartsLine},
        {SimpleChinese, "每一步后飞碟都会跳到新的水果|上。在它旁边消除把它赶走！", LineBreak::ParticleStartsLine},
        {TraditionalChinese, "每一步後飛碟都會跳到新的水果|上。", LineBreak::ParticleStartsLine},
        {SimpleChinese, "这些地板每一步后都会滑动，带|着上面的东西一起走！", LineBreak::ParticleStartsLine},
        {SimpleChinese, "打碎的镜子会变成打碎它的那种|颜色的水果！", LineBreak::Fits},
        // 下 before 一 reads "next" and starts its word, unless it counts after a number (一下一下).
        {SimpleChinese, "领取每个奖励即可解锁|下一个！", LineBreak::Fits},
        {TraditionalChinese, "贏得一輪即可參加|下一輪，寶箱更好。", LineBreak::Fits},
        {SimpleChinese, "领取每个奖励即可解锁下|一个！", LineBreak::InsideHeldWord},
        {SimpleChinese, "小鸡骑士穿着盔甲。一|下一下把它打掉！", LineBreak::ParticleStartsLine},
        // Every ideograph leans its localizer, as in the blocks beyond the common one.
        {SimpleChinese, "放在\u3402|上", LineBreak::ParticleStartsLine},
        // A Korean bound noun keeps the modifier before it, and a demonstrative the word after it.
        {Korean, "사슬에 묶인 과일은 움직일 |수 없어요.", LineBreak::ParticleStartsLine},
        {Korean, "보드에 무지개가 있는 |채로 레벨을 시작해요!", LineBreak::ParticleStartsLine},
        {Korean, "한 색의 꽃이 모두 피면 그 |색을 딴 거예요!", LineBreak::ParticleStartsLine},
        {Korean, "크래커 상자는 이동할 |때마다 열렸다 닫혀요.", LineBreak::Fits},
        {Korean, "Plumvale이 |마음에 드나요?", LineBreak::Fits},
        // A letter keeps the shape that it names, and a compound its words.
        {SimpleChinese, "五个排成 L 形或 T |形，做出炸弹！", LineBreak::PartsLetterShape},
        {TraditionalChinese, "五個排成 L |形或 T 形，做出炸彈！", LineBreak::PartsLetterShape},
        {Thai, "หญ้าเหนียวตัดได้ด้วยการจับ|คู่ติดกับมันเท่านั้น!", LineBreak::PartsCompound},
        // A prefix that makes a noun of its word keeps it, but a word that ends with its letters is none.
        {Thai, "หญ้าเหนียวตัดได้ด้วยการ|จับคู่ติดกับมันเท่านั้น!", LineBreak::PartsCompound},
        {Thai, "คุณต้องการ|ออกจากเกมจริงๆ ใช่ไหม?", LineBreak::Fits},
    };
    for (const Case& each : cases) expectJudgement(each.language, each.text, each.judgement);
}

/// The game's texts as the package holds them, joiners and all, set as wide as another text.
class LaidOutBreaks : public plumvale::UiTest {
protected:
    struct Case {
        VTLanguageType language;
        plumvale::TextTable table;
        const char* key;
        /// A text that is exactly as wide as the limit.
        const char* widest;
        /// With a bar where each line but the first starts.
        const char* lines;
    };

    static std::string linesOf(const engine::Label& label) {
        std::u32string marked = engine::toUtf32(label.getString());
        const std::vector<engine::Label::TextLine> lines = label.lines();
        for (std::size_t i = lines.size(); i-- > 1;) marked.insert(lines[i].firstLetter, 1, U'|');
        return engine::withoutWordJoiners(engine::toUtf8(marked));
    }
};

/// As the play-on offer and the tutorials broke them, between two words where the line had room to end after a
/// sentence or a clause, or at a Thai space.
TEST_F(LaidOutBreaks, TakeTheStrongestPlaceThatTheirLineHasRoomFor) {
    using plumvale::gameText;
    using plumvale::guideText;
    constexpr plumvale::LabelStyle kStyle{.size = 40};
    const Case cases[] = {
        {SimpleChinese, gameText, "PlayOnOffer.info", "多 5 步，继续游", "多 5 步，|继续游戏！"},
        {TraditionalChinese, gameText, "PlayOnOffer.info", "多 5 步，繼續遊", "多 5 步，|繼續遊戲！"},
        {Thai, guideText, "Guide_7_1", "ตอนนี้คุณมีค้อนแล้ว! แตะเพื่อ", "ตอนนี้คุณมีค้อนแล้ว! |แตะเพื่อหยิบขึ้นมา"},
        {Japanese, guideText, "Guide_9_1", "スペシャル2つを入れ替えると、大", "スペシャル2つを入れ替えると、|大爆発！"},
        {Korean, guideText, "Guide_24_1", "여기서는 과일이 옆으로 떨어져요.",
         "바람이 불어요! |여기서는 과일이 옆으로 떨어져요."},
        // A stop ends a Korean sentence before a number too, a conditional ends a clause, and a word keeps the count
        // that counts it.
        {Korean, gameText, "ChallengeEnergy.info", "도전 레벨에서 지면 에너지 1이",
         "도전 레벨에서 지면 |에너지 1이 소모돼요. |30분마다 1씩 회복돼요."},
        {Korean, gameText, "DreamlandEnergy.info", "오르기를 시작하면 에너지 1이",
         "오르기를 시작하면 |에너지 1이 들어요. |8시간마다 1씩 회복돼요."},
        // Of several lines, the strongest places that leave as many lines, and of ways as strong the evenest.
        // Thai puts a space before every number, which is no pause: the line ends where the sentence does, and before
        // the auxiliary จะ, which leans on its verb.
        {Thai, gameText, "ChallengeEnergy.info", "ฟื้นคืน 1\u00A0หน่วยทุก 30\u00A0นาที",
         "แพ้ด่านความท้าทาย|จะเสียพลังงาน 1\u00A0หน่วย |ฟื้นคืน 1\u00A0หน่วยทุก 30\u00A0นาที"},
        {Thai, gameText, "DreamlandEnergy.info", "ฟื้นคืน 1\u00A0หน่วยทุก 8\u00A0ชั่วโมง",
         "เริ่มไต่ต้องใช้|พลังงาน 1\u00A0หน่วย |ฟื้นคืน 1\u00A0หน่วยทุก 8\u00A0ชั่วโมง"},
        // A Thai conjunction opens a clause, so the line ends before it rather than between two words of a phrase.
        {Thai, guideText, "Guide_61_1", "แล้วมันจะพุ่งไปตามทิศที่ชี้!", "โดนประทัดสองครั้ง|เพื่อจุดมัน |แล้วมันจะพุ่งไปตามทิศที่ชี้!"},
        {Japanese, guideText, "Guide_6_1", "同じ種類を全部集められるよ。",
         "5つ並べてそろえると、|レインボーキャンディが|できるよ！|フルーツと入れ替えると、|"
         "同じ種類を全部集められるよ。"},
        {SimpleChinese, guideText, "Guide_6_1", "五个连成一线，做出彩虹糖！",
         "五个连成一线，做出彩虹糖！|把它和任意水果交换，|收集所有同类水果。"},
        // As the win streak, the lost connection, the dream ladder's start and the about dialog broke them: a Korean
        // verb that links to the next clause ends one ("이기면", "확인하고", "올라가며", "줘서"), however the word
        // after it starts, and a noun keeps the noun that it names a thing with ("데이터 처리 방식").
        {Korean, gameText, "WinStreak.info_1", "보드에 특수 과일이 있는 채로 시작해요!",
         "연속으로 이기면 |보드에 특수 과일이 있는\u00A0채로 시작해요!"},
        {Korean, gameText, "NetworkError.info_2", "인터넷 연결을 확인하고",
         "인터넷 연결을 확인하고 |다시 시도해 주세요."},
        {Korean, gameText, "DreamlandStart.info", "5000코인 잭팟에 도전하세요!",
         "꿈같은 레벨 9개를 올라가며 |승리할 때마다 상자를 고르고 |5000코인 잭팟에 도전하세요!"},
        {Korean, gameText, "About.info", "Plumvale을 플레이해 줘서 고마워요!",
         "Plumvale을 플레이해 줘서 고마워요! |여기서 게임 이용 규칙과 |데이터 처리 방식을 읽을\u00A0수 있어요."},
        // A Japanese clause that "every time" ends.
        {Japanese, guideText, "Guide_89_1", "魚の箱に当てるたびに魚が", "魚の箱に当てるたびに|魚が飛び出して……"},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        engine::Label* label = plumvale::makeText(each.table(each.key), kStyle);
        label->setMaxLineWidth(plumvale::makeText(each.widest, kStyle)->width());
        EXPECT_EQ(linesOf(*label), each.lines) << each.key;
    }
}

/// As the star chest and the tutorials broke them: a Chinese word that leans on the next, of one letter or two, ends a
/// line only where it has no room to end before it, and a Japanese adnominal keeps its noun.
TEST_F(LaidOutBreaks, EndBeforeAWordThatLeansOnTheNext) {
    using plumvale::boosterText;
    using plumvale::gameText;
    using plumvale::guideText;
    constexpr plumvale::LabelStyle kStyle{.size = 40};
    const Case cases[] = {
        {SimpleChinese, gameText, "StarChest.info_1", "在关卡中赢得 {0} 颗星星即可",
         "在关卡中赢得 {0} 颗星星|即可打开宝箱！"},
        {TraditionalChinese, gameText, "StarChest.info_1", "在關卡中贏得 {0} 顆星星即可",
         "在關卡中贏得 {0} 顆星星|即可開啟寶箱！"},
        {SimpleChinese, guideText, "Guide_89_1", "就会跳出一条鱼……", "每打一下鱼箱|就会跳出一条鱼……"},
        {SimpleChinese, guideText, "Guide_73_1", "在它旁边消除把它赶走！",
         "每一步后飞碟都会跳到|新的水果上。|在它旁边消除把它赶走！"},
        {SimpleChinese, guideText, "Guide_22_1", "会把所有东西向前移一格。",
         "每一步后，传送带|会把所有东西向前移一格。"},
        {SimpleChinese, guideText, "Guide_67_1", "打碎的镜子会变成打碎它的那种",
         "打碎的镜子会变成打碎它的|那种颜色的水果！"},
        {SimpleChinese, guideText, "Guide_10_1", "选择道具，让关卡一开局就",
         "选择道具，让关卡一开局|就精彩。这次免费！"},
        {Japanese, guideText, "Guide_73_1", "となりでそろえて追い払おう！",
         "UFOは1手ごとに|別のフルーツへ飛び移るよ。|となりでそろえて追い払おう！"},
        // The texts say it so that the line has room to end before the Thai conjunction, or at a space.
        {Thai, gameText, "About.info", "และวิธีที่เราดูแลข้อมูลคุณได้",
         "ขอบคุณที่เล่น Plumvale! |ที่นี่คุณอ่านกติกาของเกม|และวิธีที่เราดูแลข้อมูลคุณได้"},
        {Thai, gameText, "StarChallenge.info2", "ทุกขั้นที่ดาวไปถึงจะได้รางวัล!", "ปลดล็อกบันไดเหรียญ |ทุกขั้นที่ดาวไปถึงจะได้รางวัล!"},
        // A Hindi postposition leans on the word before it, as the star chest and the booster's unlock broke them: no
        // line starts with one.
        {Hindi, gameText, "StarChest.info_1", "संदूक खोलने के लिए लेवल", "संदूक खोलने के लिए |लेवल में {0} सितारे जीतें!"},
        {Hindi, boosterText, "Booster_2.info", "लेवल की शुरुआत बोर्ड पर इंद्रधनुष", "लेवल की शुरुआत बोर्ड पर |इंद्रधनुष के साथ करें!"},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        engine::Label* label = plumvale::makeText(each.table(each.key), kStyle);
        label->setMaxLineWidth(plumvale::makeText(each.widest, kStyle)->width());
        EXPECT_EQ(linesOf(*label), each.lines) << each.key;
    }
}

/// Where two lines of a tutorial's bubble had no room to end before a word that leans on the next (紧挨着 | 它的消除,
/// มันจะ | ระบายสี, บนพรมเพื่อ | ขยายพรม, ด้วย | การจับคู่), the text says it so that they end at a clause, or between two
/// phrases; and a Japanese light verb keeps to what it makes of a thing (空に | する) at the cost of a line.
TEST_F(LaidOutBreaks, TutorialsSayItSoThatTheirLinesEndWhereTheyRead) {
    struct Bubble {
        VTLanguageType language;
        const char* key;
        const char* lines;
    };
    const Bubble cases[] = {
        {Japanese, "Guide_41_1", "となりでそろえて|バケツを空にすると、|水があふれ出るよ！"},
        {SimpleChinese, "Guide_48_1", "只有紧挨着它的消除|才能剪掉硬草！"},
        {TraditionalChinese, "Guide_48_1", "只有緊挨著它的消除|才能剪掉硬草！"},
        {Thai, "Guide_58_1", "โดนน้ำพุผลไม้สามครั้ง |มันจะทาสีผลไม้เป็นสีตัวเอง!"},
        {Thai, "Guide_16_1", "จับคู่บนพรมเพื่อขยายพรม |ปูให้ทั่วทุกช่อง!"},
        {Thai, "Guide_81_1", "จับคู่สีของขวดหน้าสุด |เพื่อล้มขวดทีละขวด!"},
        // In two lines, and "the same colour" whole.
        {Thai, "Guide_67_1", "กระจกแตกกลายเป็นผลไม้|สีเดียวกับที่ทำให้มันแตก!"},
        // The highlight, "cut the threads", whole on its line, and "flies" without the half of the word after it that
        // the line takes to the next.
        {Thai, "Guide_51_2", "จับคู่ผลไม้ที่มัดไว้เพื่อตัดด้าย |ตัดเส้นสุดท้ายแล้ว |หลอดด้ายก็เป็นของคุณ!"},
        {Thai, "Guide_5_2", "จับคู่ผีเสื้อ แล้วมันจะบิน|ไปยังจุดที่คุณเอื้อมไม่ถึง"},
        // The highlight whole where the next line has room for it, as levels 2, 52 and 18 parted it.
        {Korean, "Guide_2_1", "네\u00A0개를 한\u00A0줄로 맞추면 |줄무늬 과일이 생겨요!"},
        {Korean, "Guide_52_1", "시계 옆에서 맞춰서 |시계판의 이동 횟수를 얻어요!"},
        {SimpleChinese, "Guide_18_1", "这个道具能交换|任意两个相邻的方块。点击它！"},
        // Before the Thai conjunction rather than inside its clause, and "all of them" with what it counts.
        {Thai, "Guide_26_1", "จับคู่ข้างก้อนเมฆ|เพื่อดูว่ามันซ่อนอะไรไว้"},
        {Thai, "Guide_17_1", "สลับขวดสีกับผลไม้ |เพื่อระบายสีผลไม้|ชนิดนั้นทั้งหมด!"},
    };
    for (const Bubble& each : cases) {
        setLanguage(each.language);
        showBareScreen();
        show(plumvale::GuideInfoNode::createWithContent(each.key, false));
        const std::vector<engine::Label*> labels = findAll<engine::Label>();
        ASSERT_EQ(labels.size(), 1u) << each.key;
        EXPECT_EQ(linesOf(*labels.front()), each.lines) << each.key;
        const std::string highlight = engine::withoutWordJoiners(
            vantor2d::VTLocalizedString::sharedInstance()->find(each.key, plumvale::kGuideHighlightTextFile).value());
        const std::vector<std::string> lines = linesAsSet(*labels.front());
        EXPECT_TRUE(
            std::ranges::any_of(lines, [&](const std::string& line) { return line.find(highlight) != line.npos; }))
            << each.key << ": " << highlight;
    }
}

/// As the sales' buttons broke their clocks in Chinese, Japanese and Thai where a clock was wider than its line: a
/// number stays whole in every language, running over where it must, and a line breaks beside it.
TEST_F(LaidOutBreaks, KeepNumbersAndClocksWhole) {
    constexpr plumvale::LabelStyle kStyle{.size = 40};
    struct Whole {
        VTLanguageType language;
        const char* text;
        const char* widest;
        const char* lines;
    };
    const Whole cases[] = {
        {Japanese, "23:59:26", "23:5", "23:59:26"},
        {SimpleChinese, "23:59:26", "23", "23:59:26"},
        {TraditionalChinese, "23:59:26", "23:59:2", "23:59:26"},
        {Thai, "23:59:26", "23:5", "23:59:26"},
        {Korean, "23:59:26", "23:5", "23:59:26"},
        {English, "1,250,000", "1,25", "1,250,000"},
        {German, "12.5", "12", "12.5"},
        {SimpleChinese, "剩余23:59:26", "剩余23:5", "剩余|23:59:26"},
        {Japanese, "残り1,250回", "残り1,25", "残り|1,250回"},
        {Thai, "เหลือ 23:59:26", "เหลือ 23:5", "เหลือ |23:59:26"},
    };
    for (const Whole& each : cases) {
        setLanguage(each.language);
        engine::Label* label = plumvale::makeText(each.text, kStyle);
        label->setMaxLineWidth(plumvale::makeText(each.widest, kStyle)->width());
        EXPECT_EQ(linesOf(*label), each.lines) << each.text;
    }
}

}  // namespace
}  // namespace player
