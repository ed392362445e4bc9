/*
 * Checks how texts are fitted, coloured, bent, animated and translated, down to single letters and
 * pixels. A fitted text trades size for lines: it shrinks to its width or box until it would be
 * too small to read, then breaks into more lines, and overflows only where neither helps. The
 * readable size is the font size times the scale, including the scale of the parents once the text
 * is on stage. Animation tests wait past the end and compare letters with their resting state,
 * while colour tests read screenshots.
 */
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/pictures/LocalizationSprite.h"
#include "ui/text/AnimateLabel.h"
#include "ui/text/LabelAnimated.h"
#include "ui/text/LocalizedLabel.h"

namespace plumvale {
namespace {

using enum VTLanguageType;
using LabelTest = UiTest;

// Pure channels, so a pixel's red and blue can be compared directly.
constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

// Looked up with at(), which throws for a language that has no sentence, so a newly supported
// language needs an entry here.
const std::map<VTLanguageType, std::string> kSentences{
    {English, "Match three fruits of one colour to pick them from the orchard."},
    {SimpleChinese, "连接三个相同颜色的水果，就能把它们从果园里摘下来。"},
    {TraditionalChinese, "連接三個相同顏色的水果，就能把它們從果園裡摘下來。"},
    {Russian, "Соберите три фрукта одного цвета, чтобы сорвать их в саду."},
    {Portuguese, "Combine três frutas da mesma cor para colhê-las do pomar."},
    {Spanish, "Combina tres frutas del mismo color para recogerlas del huerto."},
    {German, "Kombiniere drei gleichfarbige Früchte, um sie im Obstgarten zu pflücken."},
    {French, "Alignez trois fruits de même couleur pour les cueillir au verger."},
    {Italian, "Abbina tre frutti dello stesso colore per coglierli dal frutteto."},
    {Japanese, "同じ色のフルーツを3つそろえて、果樹園から収穫しよう。"},
    {Korean, "같은 색 과일 세 개를 맞춰 과수원에서 수확하세요."},
    {Vietnamese, "Ghép ba trái cây cùng màu để hái chúng khỏi vườn."},
    {Turkish, "Bahçeden toplamak için aynı renkte üç meyveyi eşleştir."},
    {Thai, "จับคู่ผลไม้สีเดียวกันสามผลเพื่อเก็บจากสวนผลไม้"},
    {Indonesian, "Cocokkan tiga buah sewarna untuk memetiknya dari kebun."},
    {Hindi, "बगीचे से तोड़ने के लिए एक ही रंग के तीन फल मिलाएँ।"},
};

TEST_F(LabelTest, FitsItsWidthOrBoxInEveryLanguageAndGrowsBackForAShortText) {
    // Chinese, Japanese and Korean get their own size, which the growth back to full size has to
    // respect as well.
    constexpr LabelStyle kStyle = kTitleStyle.sized({100, {{lang::Cjk, 90}}}).outlined(kTitleLabelOutlineColor, 4);
    int row = 0;
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(VTLanguageManager::getLanguageCode(language));
        setLanguage(language);
        // Rows go down the page 178 units apart, so the sixteenth stands at 2780 - 178 * 15 = 110,
        // still on the page.
        const int y = 2780 - 178 * row++;
        // Starts with a short text and gets the sentence later, the reverse of the box beside it,
        // so both shrinking and growing back are covered.
        LabelExt* line = place(makeText("7", kStyle.fitted(900)), screen_, {470, y});
        LabelExt* box = place(makeText(kSentences.at(language), kStyle.boxed(640, 240)), screen_, {1280, y});
        const float fullSize = units(lang::Cjk.contains(language) ? 90 : 100);

        // A box changes the font size itself, whereas a width changes the scale; hence the two
        // kinds of check below.
        EXPECT_LT(box->getFontSize(), fullSize);
        box->setString("7");
        EXPECT_FLOAT_EQ(box->getFontSize(), fullSize);
        EXPECT_EQ(line->getScale(), 1);

        // Scaled down to a width, the sentence would be too small to read: it takes more lines instead.
        for (LabelExt* label : {line, box}) label->setString(kSentences.at(language));
        EXPECT_LE(line->getBoundingBox().size.width, units(900) + 0.01);
        // The product is what the reader sees; the font size alone would hide how far the width
        // has scaled the text down.
        EXPECT_GE(line->getFontSize() * line->getScale(), kSmallestTextSize - 0.01);
        EXPECT_GT(line->lineCount(), 1);
        EXPECT_LE(box->textSize().width, units(640));
        EXPECT_LE(box->textSize().height, units(240));
        EXPECT_GT(box->lineCount(), 1);
    }
    // Ties the page to the number of languages: with more of them, the rows need a new spacing.
    EXPECT_EQ(row, 16);
    shoot("languages");
}

TEST_F(LabelTest, FittingStartsFromTheOriginalScale) {
    LabelExt* label = makeText("Harvest", {.size = 200});
    label->setOriginalScale(0.8f);
    // The width asks for 0.9, but fitting never enlarges beyond the original 0.8, so 0.8 stays.
    // The height then asks for 0.5, which is smaller and wins.
    label->setPerfectWidth(label->width() * 0.9f);
    EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
    label->setPerfectHeight(label->height() / 2);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
}

TEST_F(LabelTest, ATextThatWouldFitItsWidthTooSmallToReadTakesMoreLinesWithinTheHeightOfItsLine) {
    LabelExt* title = place(makeText("Harvest", kTitleStyle), screen_);
    // Taken from a text that fits on one line; this is the height that the broken lines have to
    // share.
    const float lineHeight = title->getBoundingBox().size.height;
    title->setString("Pick every ripe plum in the orchard before the frost comes");
    EXPECT_GT(title->lineCount(), 1);
    EXPECT_GE(title->getFontSize() * title->getScale(), kSmallestTextSize - 0.01);
    EXPECT_LE(title->getBoundingBox().size.width, units(kTitleStyle.fitWidth) + 0.01);
    EXPECT_LE(title->getBoundingBox().size.height, lineHeight + 0.01);

    // Where the lines at the smallest size are taller than its line, they stand at that size.
    title->setString("Pick every ripe plum in the orchard before the frost comes and the birds take the rest of them");
    EXPECT_NEAR(title->getFontSize() * title->getScale(), kSmallestTextSize, 0.01);
    EXPECT_GT(title->getBoundingBox().size.height, lineHeight);

    // A short text must undo both the extra lines and the scale that the long one left behind.
    title->setString("Harvest");
    EXPECT_EQ(title->lineCount(), 1);
    EXPECT_FLOAT_EQ(title->getScale(), 1);
}

TEST_F(LabelTest, ATitleThatOneLineWouldShrinkFarTakesASecondLineButKeepsOneOnARibbon) {
    setLanguage(Russian);
    constexpr LabelStyle kSaleTitle = kTitleStyle.sized(120).fitted(840).asTitle();
    LabelExt* title = place(makeText("Распродажа выходного дня", kSaleTitle), screen_);
    EXPECT_EQ(title->lineCount(), 2);
    // The second line is there to keep the title large: the scale stays above two thirds.
    EXPECT_GT(title->getScale(), 2.f / 3);
    EXPECT_LE(title->getBoundingBox().size.width, units(840) + 0.01);
    // Shrunk less, it keeps its line; and a text that is no title shrinks on one.
    title->setString("Распродажа дня");
    EXPECT_EQ(title->lineCount(), 1);
    // The same words, size and width without the title mark, so the mark alone accounts for the
    // second line.
    EXPECT_EQ(place(makeText("Распродажа выходного дня", kTitleStyle.sized(120).fitted(840)), screen_)->lineCount(), 1);

    auto* ribbon = place(SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp"), screen_);
    // The same title again; only the parent differs, and a ribbon picture has room for a single
    // line.
    EXPECT_EQ(place(makeText("Распродажа выходного дня", kSaleTitle), ribbon, {kMid, kMid + 60})->lineCount(), 1);
}

TEST_F(LabelTest, NeitherAWordLongerThanTheWidthNorATextInItsBoxGoesUnderTheSmallestSize) {
    setLanguage(German);
    LabelExt* word = place(makeText("Obstgarten", kInfoStyle.fitted(150)), screen_);
    word->setString("Donaudampfschifffahrtsgesellschaft");
    EXPECT_EQ(word->lineCount(), 1);
    EXPECT_NEAR(word->getFontSize() * word->getScale(), kSmallestTextSize, 0.01);
    // With no place to break and no smaller size allowed, the word runs over its width instead.
    EXPECT_GT(word->getBoundingBox().size.width, units(150));
    // A word of a language without spaces, which the package holds together with joiners.
    setLanguage(Japanese);
    // U+2060 is the word joiner, which forbids a line break where it stands.
    const std::string held = "\u2060\u2060\u2060";
    LabelExt* daily = place(makeText("デ" + held + "イ" + held + "リ" + held + "ー", kInfoStyle.fitted(150)), screen_);
    EXPECT_EQ(daily->lineCount(), 1);
    EXPECT_NEAR(daily->getFontSize() * daily->getScale(), kSmallestTextSize, 0.01);
    // What the line rules hold whole in a language that breaks between its letters: a clock, as the map's buttons
    // count down the last day, and a word of Latin letters.
    for (const auto& [language, text] : {std::pair{SimpleChinese, "23:59:40"},
                                         {Japanese, "23:59:40"},
                                         {Thai, "23:59:40"},
                                         {SimpleChinese, "Plumvale"}}) {
        setLanguage(language);
        LabelExt* whole = place(makeText(text, kInfoStyle.fitted(150)), screen_);
        EXPECT_EQ(whole->lineCount(), 1) << text;
        EXPECT_NEAR(whole->getFontSize() * whole->getScale(), kSmallestTextSize, 0.01) << text;
    }

    LabelExt* box = place(makeText(kSentences.at(German), kInfoStyle.boxed(400, 60)), screen_);
    EXPECT_NEAR(box->getFontSize(), kSmallestTextSize, kSmallestTextSize * 0.01);
    // The box gives way, not the size: the text grows taller than the 60 units it was given.
    EXPECT_GT(box->textSize().height, units(60));
}

TEST_F(LabelTest, ATextFitsAgainOnStageWhereItsParentsWouldShowItTooSmallToRead) {
    Node* half = place(makeGroup(1620, 600), screen_);
    half->setScale(0.5f);
    // Not on stage yet, it knows nothing of the halved parent and fits on one line; placing it is
    // what sets off the second fit.
    LabelExt* line = makeText(kSentences.at(English), kInfoStyle.sized(130).fitted(1500));
    EXPECT_EQ(line->lineCount(), 1);
    place(line, half);
    // The factor 0.5 is the parent's, so inside it the text must stand at twice the smallest size.
    EXPECT_NEAR(line->getFontSize() * line->getScale() * 0.5f, kSmallestTextSize, 0.01);
    EXPECT_GT(line->lineCount(), 1);
    // The width still counts in the parent's own coordinates, so its scale does not loosen the
    // limit.
    EXPECT_LE(line->getBoundingBox().size.width, units(1500) + 0.01);
}

TEST_F(LabelTest, BalancedSizesAreCorrectedUnlessTheLanguageHasItsOwn) {
    // From a requested 30, Japanese becomes 29 and Thai 36, Hindi stays, and Korean takes its own
    // 12 uncorrected.
    const std::tuple<VTLanguageType, float> kCases[] = {{Japanese, 29}, {Thai, 36}, {Hindi, 30}, {Korean, 12}};
    for (const auto& [language, size] : kCases) {
        setLanguage(language);
        auto* options = LocalizedLabelOptions::create(30, 0);
        options->setLocalizedFontSize(Korean, 12);
        EXPECT_FLOAT_EQ(LocalizedLabel::create("a", options)->getFontSize(), units(size));
        // The style must give the same size as the older options object, so both go through the
        // same cases.
        EXPECT_FLOAT_EQ(makeText("a", {.size = {30, {{lang::Ko, 12}}}, .typeface = Typeface::Balanced})->getFontSize(),
                        units(size));
    }
}

TEST_F(LabelTest, EachLineOfAGradientRunsFromTheTopColourToTheBottomOne) {
    // Two tall plain strokes, so the sampled points fall on solid ink. The text colour is black,
    // so any red or blue found must come from the gradient.
    LabelExt* label = show(makeText("I\nI", {.size = 900, .color = color::kBlack, .gradient = {kRed, kBlue}}));
    const Screenshot shot;
    for (const float lineBottom : {0.f, 0.5f}) {
        const auto at = [&](float share) {
            // Each line fills half of the label: 0.7 of the lower line is 0.35 of the whole
            // height. One gradient over both lines would already be mostly blue there, and the
            // check would fail.
            return shot.at(label->toWorld(label->getContentSize().at({0.5f, lineBottom + share / 2})));
        };
        EXPECT_GT(at(0.7f).r, at(0.7f).b + 60);
        EXPECT_GT(at(0.3f).b, at(0.3f).r + 60);
    }
}

TEST_F(LabelTest, OnlyTheMarkedLettersAreHighlightedAndOnlyForThatText) {
    LabelExt* label = show(makeText("", {.size = 400}));
    label->setHightLightString("é #ü#a", kBlue, kRed);
    EXPECT_EQ(label->getString(), "é üa");
    const Screenshot shot;
    // Letters are counted as characters, not bytes, and the marks do not count: é is 0, the space
    // 1, ü 2 and a 3.
    for (const auto& [index, ink] : {std::pair{0, kBlue}, {2, kRed}, {3, kBlue}}) {
        EXPECT_GT(shot.count(ink, label->letter(index)->getWorldBox()), 500) << index;
    }
    label->setString("plain");
    // A fresh screenshot, since the highlight must not carry over to the next text.
    EXPECT_EQ(Screenshot().count(kRed), 0);
}

TEST_F(LabelTest, AnArchedTextBendsItsEndsItsWayHoweverOftenItIsFitted) {
    // The side turns the signs round, so one set of comparisons serves an arch whose ends hang
    // down and one whose ends rise.
    for (const auto& [direction, side] : {std::pair{ArcDirection::Rainbow, 1.f}, {ArcDirection::Smile, -1.f}}) {
        LabelExt* label = makeText("", LabelStyle().arched(600, direction));
        label->setString("HHHHHHH");
        const Vec2 first = label->letter(0)->getPosition();
        // Of seven letters, number 3 is the middle one. Multiplied out, the first letter must lie
        // at least 3 units further along the bend than the middle one.
        EXPECT_LT(first.y * side, (label->letter(3)->getPosition().y - 3 * side) * side);
        EXPECT_LT(label->letter(0)->getRotation() * side, -5);
        EXPECT_GT(label->letter(6)->getRotation() * side, 5);
        label->setPerfectWidth(1000);
        // Fitting lays the letters out again; bending ones that are already bent would move the
        // first letter.
        EXPECT_TRUE(near(label->letter(0)->getPosition(), first));
    }
}

TEST_F(LabelTest, TheTypewriterShowsLettersInTurnAndReportsOnceEvenForOneLetter) {
    // Typing lasts one second. After 0.4 of it the longer text shows two letters, while a single
    // letter is already there.
    for (const auto& [text, shownEarly] : {std::pair{"ab cde", 2}, {"a", 1}}) {
        LabelAnimated* label = show(LabelAnimated::create(text, {}));
        // A letter counts as shown once its horizontal scale is 1.
        const auto shown = [label] { return std::ranges::count(label->ownChildren(), 1.f, &Node::getScaleX); };
        int reports = 0;
        label->animateInTypeWriter(1, false, [&] { ++reports; });
        player::wait(0.4);
        EXPECT_EQ(shown(), shownEarly);
        player::wait(1);
        EXPECT_EQ(shown(), std::ssize(label->ownChildren()));
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(LabelTest, ALetterOperationReachesItsLetterAndIgnoresOnesBeyondTheText) {
    LabelAnimated* label = show(LabelAnimated::create("Plums", {}));
    // A reference to the live list of letters, so it also shows the removal checked at the end.
    const NodeList& letters = label->ownChildren();
    // Index 5 is the first past the five letters, the closest miss there is. The loop below proves
    // that none of these calls landed on a neighbour.
    label->setCharScale(5, 2);
    label->setCharOpacity(5, 0);
    label->setCharRotation(5, 30);
    label->runActionOnSpriteAtIndex(5, act::fadeOut(0.1f));
    // The fraction is cut off, not rounded, so 127 is expected.
    label->setCharOpacity(1, 127.9f);
    label->setAllCharsRotation(15);
    label->runActionOnSpriteAtIndex(0, act::scaleTo(0.1f, 2));
    player::wait(0.3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(letters[i]->getScaleX(), i == 0 ? 2 : 1);
        EXPECT_EQ(letters[i]->getOpacity(), i == 1 ? 127 : kOpaque);
        EXPECT_EQ(letters[i]->getRotation(), 15);
    }

    int reports = 0;
    label->runActionOnAllSprites([] { return act::fadeTo(0.2f, 0); }, true, [&] { ++reports; });
    player::wait(0.5);
    EXPECT_EQ(reports, 1);
    // One of the five letters has left the list, and the four that remain are all faded out. The
    // length is asserted first, since the count would mean little on another one.
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(std::ranges::count(letters, 0, &Node::getOpacity), 4);
}

TEST_F(LabelTest, TheRainbowTurnsRedFirstAndEndsWhite) {
    LabelAnimated* label = show(LabelAnimated::create("ab", {}));
    const Node* first = label->ownChildren().front();
    label->animateRainbow(0.2f);
    player::wait(0.1);
    // White has a full green channel, so a lower value shows the turn towards red already under
    // way.
    EXPECT_LT(first->getColor().g, 200);
    player::wait(2);
    EXPECT_EQ(first->getColor(), color::kWhite);
    EXPECT_EQ(label->ownChildren().back()->getColor(), color::kWhite);
}

TEST_F(LabelTest, AFlightPastLeavesTheScreenToTheRightWithoutTheFirstLetter) {
    LabelAnimated* label = show(LabelAnimated::create("Plums", {}));
    label->flyPastAndRemove();
    player::wait(0.2);
    // Early on, the first letter waits wholly beyond the left edge, so the text crosses the screen
    // from the left.
    EXPECT_LT(label->ownChildren().front()->getWorldBox().right(), 0);
    player::wait(3);
    ASSERT_EQ(label->ownChildren().size(), 4u);
    // The four letters left at the end must each be wholly past the right edge.
    for (const Node* letter : label->ownChildren()) EXPECT_GT(letter->getWorldBox().left(), View::size().width);
}

TEST_F(LabelTest, EveryEntranceEndsWithTheLettersAtHome) {
    const std::function<void(LabelAnimated&)> kEntrances[] = {
        [](auto& label) { label.animateInSwell(0.5f); },
        [](auto& label) { label.animateInFlyInFromLeft(0.5f); },
        [](auto& label) { label.animateInFlyInFromRight(0.5f); },
        [](auto& label) { label.animateInFlyInFromTop(0.5f); },
        [](auto& label) { label.animateInFlyInFromBottom(0.5f); },
        [](auto& label) { label.animateRainbow(0.5f); },
        [](auto& label) { label.animateInDropFromTop(0.5f); },
        [](auto& label) { label.animateJump(0.5f, 20, 0.3f); },
        [](auto& label) { label.animateStretchElastic(0.2f, 0.5f, 0.3f); },
        [](auto& label) { label.animateInRevealFromLeft(0.5f); },
        [](auto& label) { label.animateInSpin(0.5f, 2); },
        [](auto& label) { label.animateInVortex(0.5f, 1); },
    };
    for (const auto& entrance : kEntrances) {
        // A single letter is first and last at once, the edge case for effects that spread their
        // start over the letters.
        for (const std::string text : {"Plums", "P"}) {
            // The distance from the start of the table gives the entrance's number, which a
            // failure then prints.
            SCOPED_TRACE(text + " " + std::to_string(&entrance - kEntrances));
            showBareScreen();
            LabelAnimated* label = show(LabelAnimated::create(text, {}));
            const Node* last = label->ownChildren().back();
            // Measured before the entrance begins, since it may move the letter at once.
            const Vec2 home = last->getWorldBox().center();
            entrance(*label);
            player::wait(2);
            EXPECT_TRUE(near(last->getWorldBox().center(), home, 0.1f));
            EXPECT_EQ(last->getOpacity(), kOpaque);
            // Any helper label that an effect adds must be gone by the end.
            EXPECT_EQ(player::findAll<LabelAnimated>().size(), 1u);
        }
    }
}

TEST_F(LabelTest, ACounterCountsUpToExactlyItsValueAndDropsAtOnce) {
    AnimateLabel* counter = show(AnimateLabel::createWithTTF("0", kDefaultFontName, 30));
    const auto text = [counter] { return counter->getLabelTTF()->getString(); };
    int reports = 0;
    counter->numberUpdatedCallback = [&] { ++reports; };

    counter->updateLabelNumber(5, true);
    // A small step is finished within a tenth of a second, while the large one below takes over a
    // second.
    player::wait(0.1);
    EXPECT_EQ(text(), "5");
    // An odd number this large has no exact float, so a count kept in single precision would end
    // beside it.
    counter->updateLabelNumber(2'000'000'001, true);
    player::wait(1);
    // Halfway through the count, within a tenth of the value shown.
    EXPECT_NEAR(counter->getShownNumber(), 1e9, 1e8);
    player::wait(0.6);
    EXPECT_EQ(text(), "2 000 000 001");
    counter->updateLabelNumber(-7, true);
    // Read without a wait: a lower number is not counted down to, and one below zero shows as 0.
    EXPECT_EQ(text(), "0");
    // Three updates, but only two reports.
    EXPECT_EQ(reports, 2);

    counter->getLabelTTF()->run(LabelAction::create(1, 10, 21, "%"));
    // Halfway from 10 to 21 is 15.5, and the fraction is dropped.
    player::wait(0.5);
    EXPECT_EQ(text(), "15%");
}

TEST_F(LabelTest, APictureWithWordsFollowsTheLanguageOnlyWhileOnStage) {
    const TemporaryFolder folder;
    // There is deliberately no picture for Thai, which is what the later switch to it relies on.
    for (const char* code : {"En", "Fr", "De"}) {
        ASSERT_TRUE(Image({4, 4}, kRed).savePng(folder.path(formatText("title-%s.png", code))));
    }
    // Retained because the sprite is taken off its parent below and still asked for its picture.
    const Retained<LocalizationSprite> title = show(LocalizationSprite::create(folder.path("title.png")));
    const auto shows = [&](const char* variant) { return title->caption() == folder.path(variant); };
    EXPECT_TRUE(shows("title-En.png"));
    setLanguage(French);
    EXPECT_TRUE(shows("title-Fr.png"));
    setLanguage(Thai);
    // With no file for the new language, the last picture that was found stays.
    EXPECT_TRUE(shows("title-Fr.png"));

    title->disableListenUpdatedLanguage();
    title->removeFromParent();
    // Listening is switched on again while the sprite is off stage. A German picture does exist,
    // so only being off stage can explain that the French one remains.
    title->enableListenUpdatedLanguage();
    setLanguage(German);
    EXPECT_TRUE(shows("title-Fr.png"));
}

TEST(CommonUtilTest, FormatsNumbersAndClocks) {
    // Covers the edges: a group that starts with zeros, a sign before grouped digits, hours left
    // out only when asked for and only while they are zero, and hours beyond two digits. The
    // replacement must not search its own output, or replacing a with aa would never end.
    const std::pair<std::string, const char*> kCases[] = {
        {CommonUtil::numberFormatting(999), "999"},
        {CommonUtil::numberFormatting(1005), "1 005"},
        {CommonUtil::numberFormatting(-100000, "."), "-100.000"},
        {CommonUtil::secondsFormatting(3599, true), "59:59"},
        {CommonUtil::secondsFormatting(59, false), "00:00:59"},
        {CommonUtil::secondsFormatting(360000, true), "100:00:00"},
        {CommonUtil::replaceSubstring("aaa", "a", "aa"), "aaaaaa"},
    };
    for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected);
    // Drops the last two digits, leaving 1234, then keeps the last three of those.
    EXPECT_EQ(trimRight(123456, 2, 3), 234);
}

}  // namespace
}  // namespace plumvale
