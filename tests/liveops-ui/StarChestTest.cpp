/*
 * Opens the star chest's two dialogs on a bare screen: the one that tells how many stars are
 * needed, and the one that opens a full chest, turns its cards and pays. Tests fill the chest
 * through the shared user data, tap as a player would, then compare the coins with the dialog's
 * reward list, often after a relaunch to prove the save. Adverts are set up before the dialog is
 * created, because it offers a video when one is ready at its opening. The last part checks how
 * the star count is marked inside a sentence, first on plain strings and then letter by letter on
 * the label.
 */
#include <map>

#include "core/events/VTEventCenter.h"
#include "engine/animation/Armature.h"
#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/StarChestAlert.h"
#include "liveops-ui/StarChestClaimAlert.h"
#include "liveops-ui/StarChestReward.h"
#include "liveops/bonuses/StarChestData.h"
#include "platform/ads/AdManager.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/text/LabelColors.h"
#include "ui/text/LabelExt.h"
#include "ui/video/VideoMenuItem.h"

namespace plumvale {
namespace {

class StarChestTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reachLevel(20);
        // Takes away all coins, so that the whole balance later equals what the chest paid and can
        // be compared with coinsIn() directly.
        user()->addCoins(-user()->getCoinCount(), TACoinBonus::None, false);
    }

    static StarChestData* chest() { return user()->getStarChestData(); }
    static void fillChest(int extra) {
        // Adds the difference, not a fixed number: a chest that needs 15 and holds 6 gets 13 when
        // extra is 4, and so stands at 19. Called again on a chest filled this way, it adds
        // nothing.
        chest()->addNewStars(chest()->getChestNeedStars() + extra - chest()->getStars());
    }
    static int coinsIn(const RewardList& rewards) {
        int coins = 0;
        // Rewards of other types, such as the chest's lives, count as zero, so the sum is what the
        // coin balance should gain.
        for (const Reward* reward : rewards) coins += reward->getType() == RewardType::Coins ? reward->getCount() : 0;
        return coins;
    }

    /// Opens the full chest and lets every card turn over.
    StarChestClaimAlert* openChest(int extraStars = 0) {
        fillChest(extraStars);
        auto* alert = open(StarChestClaimAlert::create());
        // Stands in for the screen that flies rewards away. Each call leaves one entry in flown_,
        // so its size shows how many rewards were handed over and whether one went twice.
        alert->collectRewardCallback = [this](Vec2, Reward* reward) { flown_.push_back(reward); };
        // The chest drops in before Open can be tapped, and the longer wait after the tap lets the
        // cards turn over.
        player::wait(1.5);
        tap(gameText("Common.Open"));
        player::wait(3);
        return alert;
    }
    /// Where the cards stand, in units from the middle of the window, from left to right.
    static std::vector<int> cardColumns() {
        std::vector<int> columns;
        for (const StarChestReward* card : player::findAll<StarChestReward>()) {
            // Rounded to whole units from the window's middle, so the columns compare exactly and
            // do not depend on the window's width.
            columns.push_back(
                static_cast<int>(std::lround(inUnits(card->toWorld(card->center()).x - View::center().x))));
        }
        // The order in which the search finds the cards is not the order on screen.
        std::ranges::sort(columns);
        return columns;
    }

    // Filled by the callback that openChest() sets. It is not cleared between chests, so its size
    // counts over the whole test.
    RewardList flown_;
};

TEST_F(StarChestTest, AFullChestPaysOnceAndIsSaved) {
    java_->configure(R"({"adverts": {"available": false}})");
    StarChestClaimAlert* alert = openChest(4);
    // A copy, because the list is still needed after the relaunch, when the dialog is gone.
    const RewardList rewards = alert->getRewards();
    ASSERT_EQ(rewards.size(), 2u) << "Coins and one item";
    const auto cards = player::findAll<StarChestReward>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->isFaceUp() && cards[1]->isFaceUp());
    EXPECT_FALSE(player::find("VideoMenuItem")) << "No video was ready when it opened";

    const Node* claim = player::find(gameText("Common.Claim"));
    ASSERT_NE(claim, nullptr);
    player::tap(*claim);
    // The second tap comes at once, before the dialog has gone. Paying twice would leave four
    // rewards in flown_ and double the coins.
    player::tap(*claim);
    player::wait(1.5);
    EXPECT_FALSE(screen_->hasAlert());
    EXPECT_EQ(flown_.size(), 2u);

    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coinsIn(rewards));
    EXPECT_EQ(chest()->getChestID(), 2);
    // The chest held 15 + 4 = 19 stars. Opening it uses up its 15, and the other 4 start chest 2.
    EXPECT_EQ(chest()->getStars(), 4);
}

TEST_F(StarChestTest, AVideoAddsACardOfCoinsThatClaimPaysAndSaves) {
    // Must come before the dialog is created: a video that gets ready later brings no button.
    AdManager::prepareAdVideo();
    StarChestClaimAlert* alert = openChest();
    EXPECT_EQ(cardColumns(), (std::vector<int>{-280, 280}));

    tap(gameText("Common.FreeCoins"));
    player::wait(2);
    ASSERT_EQ(alert->getRewards().size(), 3u);
    const Reward* coins = alert->getRewards().back();
    EXPECT_EQ(coins->getType(), RewardType::Coins);
    // Allows 50, 60, 70, 80, 90 or 100. The amount is drawn, so the test checks its range and
    // step.
    EXPECT_TRUE(coins->getCount() % 10 == 0 && coins->getCount() >= 50 && coins->getCount() <= 100);
    EXPECT_EQ(cardColumns(), (std::vector<int>{-460, 0, 460}));
    EXPECT_FALSE(player::find("VideoMenuItem"));
    shoot("star-chest-video");

    // Copied after the video, so the sum includes the third card's coins.
    const RewardList rewards = alert->getRewards();
    tap(gameText("Common.Claim"));
    EXPECT_EQ(flown_.size(), 3u);
    // No time passes between the tap on Claim and the relaunch, so the payment must be saved
    // within the tap and not after the closing animation.
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coinsIn(rewards));
}

TEST_F(StarChestTest, TheCoinsOfAVideoLeftBeforeTheClaimWaitWithTheChestForTheNextLaunch) {
    AdManager::prepareAdVideo();
    StarChestClaimAlert* alert = openChest();
    tap(gameText("Common.FreeCoins"));
    player::wait(2);
    ASSERT_EQ(alert->getRewards().size(), 3u);
    const int videoCoins = alert->getRewards().back()->getCount();

    // The player leaves as the card shows, and the system ends the app in the background.
    DataManager::saveBeforeLeaving();
    relaunch(60);
    showBareScreen();
    // The watched coins are remembered with the chest, not yet paid into the balance.
    EXPECT_EQ(user()->getCoinCount(), 0);
    // With no advert to be had, the third card can come from nothing but the saved coins.
    java_->configure(R"({"adverts": {"available": false}})");
    alert = openChest();
    ASSERT_EQ(alert->getRewards().size(), 3u);
    EXPECT_EQ(alert->getRewards().back()->getCount(), videoCoins);
    EXPECT_EQ(cardColumns(), (std::vector<int>{-460, 0, 460}));
    EXPECT_FALSE(player::find("VideoMenuItem")) << "the chest's video is watched already";

    // The chest draws its own rewards again, as a chest does at each launch.
    const RewardList rewards = alert->getRewards();
    tap(gameText("Common.Claim"));
    EXPECT_EQ(flown_.size(), 3u);
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coinsIn(rewards)) << "the video's coins are paid once";
    EXPECT_EQ(chest()->getVideoCoins(), 0);
}

TEST_F(StarChestTest, AClaimJustAfterALateRewardPaysTheVideoOnce) {
    // Some networks report the reward after their video has closed, and the dialog is open to taps by then.
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    AdManager::prepareAdVideo();
    // Retained, since the dialog's rewards are still read after Claim has closed it.
    const Retained<StarChestClaimAlert> alert = openChest();
    tap(gameText("Common.FreeCoins"));
    ASSERT_TRUE(alert->isEnabled());
    // Taken while the list holds the chest's own two rewards. The video's card is added to it
    // later.
    const RewardList chestRewards = alert->getRewards();

    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    // Tapped with no wait after the event, while the video's coins are still to come 0.3 s later.
    // The claim must therefore take them in itself, and the delayed payment must not add them
    // again.
    player::tap(*player::find(gameText("Common.Claim")));
    player::wait(2);
    ASSERT_EQ(alert->getRewards().size(), 3u);
    EXPECT_EQ(user()->getCoinCount(), coinsIn(chestRewards) + alert->getRewards().back()->getCount());
    EXPECT_EQ(flown_.size(), 3u);
    // The chest gives 15 minutes, or 900 seconds. The margin of 10 covers the time played since,
    // while a second payment would give about 1800.
    EXPECT_NEAR(user()->getUnlimitedLifeRemainSeconds(), 15 * 60, 10) << "The chest's lives are paid once";
}

TEST_F(StarChestTest, AWatchedVideoPaysAFewFramesLaterAndAnAbandonedOneAsksForNoOther) {
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    AdManager::prepareAdVideo();
    const Retained<StarChestClaimAlert> alert = openChest();
    // A count to compare with, because opening the chest may have asked for videos already.
    const std::size_t asked = journal("staticPrepareAdVideo").size();
    player::tap(*player::find(gameText("Common.FreeCoins")));
    // Nothing more comes in by itself.
    java_->configure(R"({"adverts": {"available": false}})");
    player::wait(1);
    EXPECT_EQ(journal("staticPrepareAdVideo").size(), asked) << "the chest asks for no video after one closed early";

    VTEventCenter::post(kAdVideoCallbackEventCompleted);
    // 0.25 s is short of the 0.3 s delay and the next 0.1 s passes it, so the two waits pin the
    // payment between 0.25 and 0.35 s.
    player::wait(0.25);
    EXPECT_EQ(alert->getRewards().size(), 2u);
    player::wait(0.1);
    EXPECT_EQ(alert->getRewards().size(), 3u) << "0.3 s after the video";
}

TEST_F(StarChestTest, TheOpenChestStandsMidwayBetweenItsCardsAndItsButtonsAtEveryShape) {
    AdManager::prepareAdVideo();
    for (const Size window : {Size(720, 1280), Size(720, 1560), Size(960, 1280)}) {
        setWindow(window);
        openChest();
        const Armature* chestArt = player::find<Armature>();
        const Node* video = player::find("VideoMenuItem");
        ASSERT_TRUE(chestArt && video) << window.width << "x" << window.height;
        // The chest's art is drawn about its anchor.
        const float chestMiddle = chestArt->getParent()->toWorld(chestArt->getPosition()).y;
        // Starts at the window's full height, so that the lowest card sets the value.
        float cardsBottom = View::size().height;
        for (const StarChestReward* card : player::findAll<StarChestReward>())
            cardsBottom = std::min(cardsBottom, card->getWorldBox().bottom());
        const float buttonsTop = video->getWorldBox().top();
        constexpr float kRoomShare = 0.05f;
        // Heights grow upwards, so the cards' lower edge has the greater value. If the cards ended
        // at 700 and the buttons at 300, the chest would belong at 500, give or take 5% of the 400
        // between them, which is 20.
        EXPECT_NEAR(chestMiddle, (cardsBottom + buttonsTop) / 2, (cardsBottom - buttonsTop) * kRoomShare)
            << window.width << "x" << window.height << ": the cards end at " << cardsBottom
            << " points, the buttons at " << buttonsTop;
    }
}

/// The video's title, "Free coins", keeps its glyphs clear of the video's icon beside it, however long the language
/// makes it, once the button has popped in.
TEST_F(StarChestTest, TheVideosTitleKeepsClearOfItsIconInEveryLanguage) {
    AdManager::prepareAdVideo();
    inEveryLanguageAndWindow([this] {
        StarChestClaimAlert* alert = openChest();
        const auto* video = dynamic_cast<const VideoMenuItem*>(player::find("VideoMenuItem"));
        ASSERT_NE(video, nullptr);
        const LabelExt* title = nullptr;
        const Node* icon = nullptr;
        for (const Node* child : video->ownChildren()) {
            if (const auto* text = dynamic_cast<const LabelExt*>(child)) title = text;
            // The icon is known by its picture, as the button has other children too.
            if (child->caption() == video->getNormalVideoSpriteFrame()) icon = child;
        }
        ASSERT_TRUE(title && icon);
        // Measures what the picture draws instead of its node's box, whose clear margin would
        // count as a collision.
        const std::optional<Rect> iconInk = player::InkReader(*icon).bounds();
        ASSERT_TRUE(iconInk);
        for (const Label::GlyphInk& glyph : title->glyphInks()) {
            // Glyph boxes are in the label's own space and must be brought to world space before
            // they can be compared with the icon.
            const Rect ink = title->toWorldTransform().applyToRect(glyph.box);
            EXPECT_LT(ink.right(), iconInk->left()) << title->getString() << " runs into the video's icon";
        }
        alert->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(StarChestTest, AChestThatIsFillingSaysHowManyStarsOpenIt) {
    // A closed dialog may already be gone.
    const Weak<StarChestAlert> alert = open(StarChestAlert::create());
    EXPECT_TRUE(player::find(gameText("StarChest.info_1", chest()->getChestNeedStars())));
    tap(gameText("Common.Continue"));
    EXPECT_TRUE(!alert || !alert->isOnStage());
}

// The mark goes round the first place where the number stands by itself, and spreads over
// neighbouring words as long as they match the count's own. For "15 bright stars" in "Win 15
// bright suns" the number and "bright" match but "suns" does not, which gives "#15 bright#". With
// no number in the count, or none that stands alone in the sentence, the sentence comes back
// unchanged.
TEST(StarChestText, MarksTheCountByItsNumber) {
    const struct {
        const char* sentence;
        const char* count;
        const char* marked;
    } cases[] = {
        {"Win 15 stars, 15 stars!", "15 stars", "Win #15 stars#, 15 stars!"},
        // Only what agrees with the count's words beside its number, and no word in part.
        {"ステージでスターを15個集めて", "スター15個", "ステージでスターを#15個#集めて"},
        {"เก็บดาว 15 ดวงจาก", "15 ดาว", "เก็บดาว #15# ดวงจาก"},
        {"Собери 15 звёзд, чтобы", "Звёзд: 15", "Собери #15# звёзд, чтобы"},
        {"Win 15 bright stars", "15 bright stars", "Win #15 bright stars#"},
        {"Win 15 bright suns", "15 bright stars", "Win #15 bright# suns"},
        // The number on its own, not inside a longer one.
        {"Level 150: win 15 stars", "15 stars", "Level 150: win #15 stars#"},
        {"Gagne 150 étoiles", "15 stars", "Gagne 150 étoiles"},
        {"Win 15 stars", "stars", "Win 15 stars"},
    };
    for (const auto& [sentence, count, marked] : cases) EXPECT_EQ(markCount(sentence, count), marked) << sentence;
}

TEST_F(StarChestTest, TheCountIsHighlightedInEveryLanguage) {
    // The sentence's own count, with the words that count in it, as each language sets them.
    const std::map<std::string, std::string> counts = {
        {"En", "15 stars"},  {"Zh", "15 颗星星"},   {"Zht", "15 顆星星"},   {"Fr", "15 étoiles"},
        {"It", "15 stelle"}, {"De", "15 Sterne"},   {"Es", "15 estrellas"}, {"Ru", "15 звёзд"},
        {"Ko", "별 15개"},   {"Ja", "15個"},        {"Pt", "15 estrelas"},  {"Tr", "15 yıldız"},
        {"Th", "15 ดวง"},    {"Vi", "15 ngôi sao"}, {"Id", "15 bintang"},   {"Hi", "15 सितारे"}};
    chest()->addNewStars(-chest()->getStars());
    // The table above is written for 15, so another size of first chest must stop the test here
    // and not fail in each language.
    ASSERT_EQ(chest()->getChestNeedStars(), 15);
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        const std::string code = VTLanguageManager::getLanguageCode(language);
        SCOPED_TRACE(code);
        setLanguage(language);
        auto* alert = open(StarChestAlert::create());
        auto* info = dynamic_cast<LabelExt*>(player::find(gameText("StarChest.info_1", 15)));
        ASSERT_TRUE(info);
        // A space has no letter of its own.
        std::vector<int> highlighted;
        // Letters are looked up by index in the label's string, and the index may have no letter
        // node, so null is checked before the colour.
        for (int index = 0; index < info->letterCount(); ++index) {
            const Node* letter = info->letter(index);
            if (letter && letter->getColor() == kHighlightLabelColor3B) highlighted.push_back(index);
        }
        // front() and back() below need at least one highlighted letter.
        ASSERT_FALSE(highlighted.empty());
        const std::u32string text = toUtf32(info->getString());
        // With the marks that a letter before them draws, as a vowel sign of Devanagari.
        auto end = static_cast<std::size_t>(highlighted.back()) + 1;
        while (end < text.size() && !info->letter(static_cast<int>(end)) && text[end] != U' ') ++end;
        // Takes the whole span from first to last highlighted letter, so the space inside "15
        // stars" is kept although it has no colour to test. Word joiners are invisible and would
        // break the comparison.
        std::u32string shown = toUtf32(withoutWordJoiners(
            toUtf8(text.substr(static_cast<std::size_t>(highlighted.front()), end - highlighted.front()))));
        std::ranges::replace(shown, U'\u00A0', U' ');
        // at() throws for a code that is not in the table, so a newly supported language needs an
        // entry there.
        EXPECT_EQ(toUtf8(shown), counts.at(code));
        alert->dismiss(false);
        player::wait(0.5);
    }
}

TEST_F(StarChestTest, Looks) {
    shootAtEveryShape("star-chest", [this] { open(StarChestAlert::create()); });
    shootAtEveryShape("star-chest-ready", [this] {
        // Runs anew for each shape. The fill adds just what is lacking, so repeating it does not
        // overfill the chest.
        fillChest(0);
        open(StarChestClaimAlert::create());
        player::wait(1.5);
    });
    shootAtEveryShape("star-chest-open", [this] { openChest(); });
}

}  // namespace
}  // namespace plumvale
