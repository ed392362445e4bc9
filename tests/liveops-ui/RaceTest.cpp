/*
 * Takes the race event through its life on the hub: a round is joined, won and claimed, its box
 * opens, and the next round is offered or the race ends. RaceTest drives the race record directly
 * and then looks at what the hub and the dialogs show, with start coming before winRound because
 * winning needs a joined round. The hub's chain of popups is set by each test through its order,
 * and shown_ tells whether the chain got past the race. The remaining tests measure the track, the
 * balloons, the ribbons and the titles over several windows and languages.
 */
#include <map>
#include <utility>

#include "engine/scene/View.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "host/player/FitCheck.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "liveops-ui/race/RaceChallengeAlert.h"
#include "liveops-ui/race/RaceEntries.h"
#include "liveops-ui/race/RaceInfoAlert.h"
#include "liveops-ui/race/RacePlayerNode.h"
#include "liveops-ui/race/RaceQuitNode.h"
#include "liveops-ui/race/RaceSkin.h"
#include "liveops/race/RaceChallenge.h"
#include "support/HubTest.h"
#include "support/LanguagesAndWindows.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr double kWeek = 7 * kSecondsPerDay;
/// What a ribbon keeps from each edge of the screen, in points, so that its tails do not look cut.
constexpr float kEdgeRoom = 4;

// Climbs from the node through its parents. The dialog counts as being on itself, and a null node
// gives false.
bool isOn(const Node* node, const Node* dialog) {
    for (; node; node = node->getParent()) {
        if (node == dialog) return true;
    }
    return false;
}

class RaceTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        addRaceEntries();
        // An entry that only leaves its name in shown_. In showMap's order it stands behind the
        // race, so "after" appears there once the race has let the chain go on.
        addEntry({.check = PopupCheck::UnlockBooster, .shown = &shown_, .name = "after"});
        reachLevel(kRaceUnlockLevel + 1);
    }

    static RaceChallenge* race() { return user()->getRaceChallenge(); }

    static void start(RaceType type) {
        race()->activeNewRace(deviceNow(), RaceChallenge::getEventEndTime(), type);
        // Activating alone leaves the race without a round. Joining supplies the one that winRound
        // reads.
        race()->joinNextRace();
    }

    /// The player passes the round's levels before anyone can.
    static void winRound() {
        // The goal is read once, and the loop then counts down from it: a goal of 8 gives eight
        // completed levels. No opponent is moved in between, which leaves the first place to the
        // player.
        for (int i = race()->getRaceRound()->getGoalLevels(); i > 0; --i) race()->levelCompleted(false);
        race()->checkRaceStatus();
        // A failed ASSERT returns from this helper only, and the test that called it runs on.
        ASSERT_EQ(race()->getStatus(), RaceStatus::Won);
    }

    void showMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) {
            hub.order = {PopupCheck::RaceChallenge, PopupCheck::UnlockBooster};
        });
    }

    /// The boat race's rounds, without their boxes.
    static void payNothing() {
        // Two rounds, so that one is left to offer once the first has been claimed. Neither row
        // names a reward.
        configure(R"({"RaceChallengeCfg_1": [{"Round": 1, "Levels": 8}, {"Round": 2, "Levels": 8}]})");
    }

    /// A round won, its place claimed on the standings of the level's start dialog, with no chain to run.
    void claimOnTheStartDialog() {
        start(RaceType::Boat);
        winRound();
        // With an empty order no popup opens by itself, so the alert waited for below is the start
        // dialog.
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {}; });
        hub_->showGameStartAlert(user()->getCurrentLevel());
        ASSERT_NE(waitForAlert(), nullptr);
        tap(gameText("Common.Claim"));
    }
    /// The box of the place claimed opens by itself, and shows with the columns out of its way and the top bar left
    /// for its rewards.
    void waitForTheBox(const std::string& shot) {
        // The box gets 5 seconds to appear. The wait after it lets the box open and the panels
        // come to rest before their status is read.
        ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardsLayer>(); }, 5));
        player::wait(4);
        shoot(shot);
        EXPECT_EQ(hub_->getLeftUIPanel()->getUIStatus(), UIPanel::Status::Hidden);
        EXPECT_EQ(hub_->getRightUIPanel()->getUIStatus(), UIPanel::Status::Hidden);
        EXPECT_EQ(hub_->getTopUIPanel()->getUIStatus(), UIPanel::Status::Shown);
    }
    bool allPanelsShown() const {
        return std::ranges::all_of(std::vector{hub_->getTopUIPanel(), hub_->getBottomUIPanel(), hub_->getLeftUIPanel(),
                                               hub_->getRightUIPanel()},
                                   [](const UIPanel* panel) { return panel->getUIStatus() == UIPanel::Status::Shown; });
    }

    std::vector<std::string> shown_;
};

TEST_F(RaceTest, AWonPlaceThatTheRoundPaysNothingForIsClaimedAndTheNextRoundIsOffered) {
    // Has to come before the claim helper, which starts the race and wins its first round.
    payNothing();
    claimOnTheStartDialog();
    player::wait(2);
    EXPECT_EQ(race()->getStatus(), RaceStatus::Open);
    EXPECT_NE(player::find<RaceInfoAlert>(), nullptr) << "the next round is offered";
}

TEST_F(RaceTest, TheBoxOfAWonPlaceOpensWithTheColumnsOutOfItsWayAndTheTopBarLeftForItsRewards) {
    start(RaceType::Boat);
    winRound();
    showMap();
    RaceChallengeAlert* standings = nullptr;
    // The lambda assigns on purpose: the wait ends at the first dialog found, and standings then
    // points to it.
    ASSERT_TRUE(player::waitUntil([&] { return standings = player::find<RaceChallengeAlert>(); }, 5));
    const LabelExt* claim = nullptr;
    const auto claimShown = [&] {
        for (const LabelExt* label : player::findAll<LabelExt>()) {
            // Other nodes on the hub may carry the same text, so only a label inside the standings
            // is taken.
            if (label->getString() == gameText("Common.Claim") && isOn(label, standings)) claim = label;
        }
        return claim != nullptr;
    };
    ASSERT_TRUE(player::waitUntil(claimShown, 5));
    // Once its banner has slid in.
    player::wait(1);
    player::tap(*claim);
    waitForTheBox("race-box-of-a-won-place");
    // This is the button of the box, since the one on the standings was tapped above.
    tap(gameText("Common.Claim"));
    ASSERT_TRUE(player::waitUntil([] { return !player::find<ClaimRewardsLayer>(); }, 5));
    EXPECT_TRUE(allPanelsShown());
}

TEST_F(RaceTest, ThePlaceClaimedOnTheStartDialogOpensItsBoxWithTheColumnsStillAwayAndAllPanelsComeBackAfter) {
    claimOnTheStartDialog();
    // The start dialog closes under the box, which still wants the columns out of its way.
    waitForTheBox("race-box-claimed-on-the-start-dialog");
    EXPECT_EQ(player::find<GameStartAlert>(), nullptr);
    tap(gameText("Common.Claim"));
    ASSERT_TRUE(player::waitUntil([] { return !player::find<ClaimRewardsLayer>(); }, 5));
    // Checked before the next offer is waited for, because that offer hides panels again while it
    // is open.
    EXPECT_TRUE(allPanelsShown());
    // The next round's offer follows, and takes the panels away only while it shows.
    ASSERT_NE(dynamic_cast<RaceInfoAlert*>(waitForAlert()), nullptr);
    closeAlert();
    EXPECT_TRUE(allPanelsShown());
}

TEST_F(RaceTest, ClosingTheStartDialogOfARaceThatHasEndedMeanwhileLetsTheChainGoOn) {
    race()->checkActive();
    // The chain opens the race's dialog by itself only if this holds, so a failure here explains a
    // missing dialog below.
    ASSERT_TRUE(race()->canAutoShow());
    showMap();
    ASSERT_NE(dynamic_cast<RaceInfoAlert*>(waitForAlert()), nullptr);
    // Past its end, and before the next weekend, whose race would open at once.
    skip(race()->getRemainSeconds() + kSecondsPerDay);
    // The clock has moved while the dialog was open, so it is this closing that meets a race
    // already over. It must still hand control back to the chain, which then reaches the "after"
    // entry.
    closeAlert();
    EXPECT_EQ(race()->getStatus(), RaceStatus::Over);
    EXPECT_EQ(shown_, std::vector<std::string>{"after"});
    EXPECT_FALSE(hub_->getMenuItem(HubButtonSlot::RaceChallenge)->isVisible());
}

TEST_F(RaceTest, NoRaceDialogOpensWhenTheRaceHasEndedWithoutARound) {
    // Makes the race active without joining it, so there is no round when the week has passed. The
    // dialog's create must then give null.
    race()->checkActive();
    skip(kWeek);
    EXPECT_EQ(RaceChallengeAlert::create(), nullptr);
    EXPECT_EQ(race()->getRaceRound(), nullptr);
}

TEST_F(RaceTest, ARacerOfARoundWithoutAGoalStandsAtTheStart) {
    start(RaceType::Boat);
    // Built on its own and not by a round, the racer has a goal of 0.
    const Retained racer = make<RacePlayer>(RaceType::Boat, 1, RacePlayer::PlayerType::Simulated);
    ASSERT_EQ(racer->getGoalLevels(), 0);
    RacePlayerNode* node = show(RacePlayerNode::create(racer, 1));
    ASSERT_NE(node, nullptr);
    const Vec2 start = node->getPlayerEndPos(0);
    // Three levels passed out of a goal of 0 have no finite share of the track. The position must
    // be a real number and equal to the one for no levels at all.
    EXPECT_TRUE(std::isfinite(node->getPlayerEndPos(3).x));
    EXPECT_EQ(node->getPlayerEndPos(3), start);
}

TEST_F(RaceTest, TheTrackFillsTheScreenFromTheSkyToTheGroundInEveryShape) {
    struct Shape {
        Size window;
        /// Where the pictures meet, 570 over the middle, as on the 16:9 screen that they were drawn for.
        bool lineAsDrawn;
    };
    for (const RaceType type : {RaceType::Boat, RaceType::Balloon}) {
        const std::string pictures = raceSkinOf(type).backgroundPrefix;
        // The tall window is the one where the meeting line is not held to the drawn place. There
        // the two pictures need only cover the screen and touch.
        for (const Shape& shape : {Shape{{720, 1280}, true}, Shape{{720, 1560}, false}, Shape{{960, 1280}, true}}) {
            const std::string name =
                util::Format("race-track-{0}-{1}x{2}", static_cast<int>(type), static_cast<int>(shape.window.width),
                             static_cast<int>(shape.window.height));
            SCOPED_TRACE(name);
            setWindow(shape.window);
            start(type);
            RaceChallengeAlert* alert = open(RaceChallengeAlert::create());
            const Rect sky = player::find(pictures + "1.webp")->getWorldBox();
            const Rect ground = player::find(pictures + "2.webp")->getWorldBox();
            // Heights grow upwards from the bottom of the screen: the ground must reach 0 or
            // lower, and the sky the full height or higher. The hundredth allows for rounding.
            EXPECT_LE(ground.bottom(), 0.01f);
            EXPECT_GE(sky.top(), View::size().height - 0.01f);
            EXPECT_NEAR(sky.bottom(), ground.top(), 0.01f);
            if (shape.lineAsDrawn) {
                // The offset is scaled as the dialog's container is, so that the line stays in
                // step with what is drawn in it.
                const float line = View::size().height / 2 + units(570) * alert->alertContainerScale();
                EXPECT_NEAR(ground.top(), line, 0.01f);
            }
            shoot(name);
        }
    }
}

TEST_F(RaceTest, ABalloonAtTheGoalLeavesTheGoalsTextClearInEveryShapeInItsFlightAndAfter) {
    start(RaceType::Balloon);
    // An opponent reaches the goal first while the player is away.
    RaceRound* round = race()->getRaceRound();
    RacePlayer* first = round->getRacePlayer(RaceRound::kPlayerTrack + 1);
    while (!first->isFinished()) first->doLevelEnded(false, round->getGoalLevels());
    // The places are set by hand to agree with the levels just given to the opponent.
    first->setRanking(1);
    round->getRacePlayerYou()->setRanking(2);
    // The first opening shows its flight, the later ones where it came to rest.
    for (const Size window : {Size{720, 1560}, Size{720, 1280}, Size{960, 1280}}) {
        SCOPED_TRACE(util::Format("{0}x{1}", static_cast<int>(window.width), static_cast<int>(window.height)));
        setWindow(window);
        open(RaceChallengeAlert::create());
        player::wait(3);
        const Node* goal = player::find(gameText("BalloonRace.Info1", round->getGoalLevels()));
        ASSERT_NE(goal, nullptr);
        const Rect text = goal->getWorldBox();
        for (const Node* node : player::visibleNodes()) {
            // Balloons are known by the start of their picture's name. Buttons are held to the
            // same rule, so neither may cover the goal's text.
            if (node->caption().starts_with("RaceChallenge/balloon_") || dynamic_cast<const MenuItem*>(node)) {
                EXPECT_FALSE(node->getWorldBox().intersects(text))
                    << player::className(*node) << " " << node->caption();
            }
        }
        for (const player::Misplacement& misfit : player::findMisfits()) {
            EXPECT_NE(misfit.kind, player::Misfit::LabelOverButton) << describe(misfit);
        }
    }
}

TEST_F(RaceTest, TheQuitWarningShowsTheBoatOnlyInABoatRace) {
    for (const auto& [type, picture] : {std::pair{RaceType::Boat, "RaceChallenge/BoatRaceQuitIcon.webp"},
                                        {RaceType::Balloon, "RaceChallenge/BalloonRaceQuitIcon.webp"},
                                        {RaceType::None, "RaceChallenge/BalloonRaceQuitIcon.webp"}}) {
        // Clears the previous warning. The balloon and the typeless race expect the same picture,
        // so one left behind could satisfy the last case.
        showBareScreen();
        race()->activeNewRace(deviceNow(), RaceChallenge::getEventEndTime(), type);
        show(RaceQuitNode::create());
        shoot("race-quit");
        EXPECT_NE(player::find(picture), nullptr) << picture;
        EXPECT_NE(player::find(gameText("RaceChallenge.Info11")), nullptr);
    }
}

struct InfoCase {
    RaceType type;
    RaceStatus status;
    int ranking;
    // Both this and the button are keys of the text tables, and the test looks up their wording
    // through gameText.
    const char* info;
    const char* button;
};

TEST_F(RaceTest, TheInfoDialogSaysWhatComesNextByStatusAndPlace) {
    const InfoCase cases[] = {
        {RaceType::Boat, RaceStatus::Open, 3, "BoatRace.Info4", "Common.Play"},
        {RaceType::Balloon, RaceStatus::Open, 1, "BalloonRace.Info2", "Common.Play"},
        {RaceType::Boat, RaceStatus::Lost, 4, "BoatRace.Info5", "Common.Retry"},
        {RaceType::Balloon, RaceStatus::Over, 0, "BalloonRace.Info6", "Common.Finished"},
    };
    for (const InfoCase& shown : cases) {
        // The round stays 1 in all the cases, so only type, status and place decide the texts.
        RaceInfoAlert* alert = open(RaceInfoAlert::create(shown.type, shown.status, 1, shown.ranking));
        EXPECT_NE(player::find(gameText(shown.info)), nullptr) << shown.info;
        EXPECT_NE(player::find(gameText(shown.button)), nullptr) << shown.button;
        alert->dismiss(false);
        player::wait(0.5);
    }
}

TEST_F(RaceTest, TheInfoDialogsRibbonStaysOffTheScreensEdgesWithItsTitleAtAReadableSizeInEveryLanguage) {
    inEveryLanguageAndWindow([this] {
        // The balloon race's second round has the longest title.
        RaceInfoAlert* alert = open(RaceInfoAlert::create(RaceType::Balloon, RaceStatus::Lost, 2, 4));
        // The ribbon is measured once the dialog has had time to come to rest.
        player::wait(0.6);
        const Rect ribbon = player::find("RaceChallenge/RaceAlertTitleBg.webp")->getWorldBox();
        EXPECT_GE(ribbon.left(), kEdgeRoom);
        EXPECT_LE(ribbon.right(), View::size().width - kEdgeRoom);
        // Only these two kinds of misfit fail the test, and others that the search reports are
        // passed over.
        for (const player::Misplacement& misfit : player::findMisfits()) {
            EXPECT_NE(misfit.kind, player::Misfit::TitleShrunk) << describe(misfit);
            EXPECT_NE(misfit.kind, player::Misfit::TextTooSmall) << describe(misfit);
        }
        alert->dismiss(false);
        player::wait(0.5);
    });
}

/// A window of a phone, each in a case of its own, which CTest runs side by side: each looks in every language.
class RaceWindowTest : public RaceTest, public testing::WithParamInterface<Size> {};

TEST_P(RaceWindowTest, TheStartDialogsBoardTitleInAScriptWithMarksAboveAndBelowStandsNearlyAsLargeAsTheJapanese) {
    // Joined once, before the languages are gone through, so each start dialog shows the same
    // round.
    start(RaceType::Balloon);
    setWindow(GetParam());
    // The title's size in points of the screen, by language.
    std::map<VTLanguageType, float> sizes;
    inEveryLanguage([&] {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {}; });
        hub_->showGameStartAlert(user()->getCurrentLevel());
        AlertBoard* dialog = waitForAlert();
        ASSERT_NE(dialog, nullptr);
        const Node* ribbon = player::find("RaceChallenge/RaceBoardTitleBg.webp");
        ASSERT_NE(ribbon, nullptr);
        // The ribbon's picture and its title share the node that the board places.
        const LabelExt* title = nullptr;
        for (const Retained<Node>& held : ribbon->getParent()->ownChildren()) {
            // The cast gives null for the picture, so the search goes on until the first label and
            // keeps that one.
            if (!title) title = dynamic_cast<const LabelExt*>(held.get());
        }
        ASSERT_NE(title, nullptr);
        // The size that the player sees is the font size times every scale above it: 40 points at
        // a scale of 0.5 under parents at 0.8 count as 16.
        sizes[VTLanguageManager::currentGameLanguage()] =
            title->getFontSize() * title->getScale() * shownScaleOfParents(*title);
        for (const player::Misplacement& misfit : player::findMisfits()) {
            // Any misfit against the ribbon itself counts here, whatever its kind.
            EXPECT_EQ(misfit.other.find("RaceBoardTitleBg"), std::string::npos) << describe(misfit);
        }
        dialog->dismiss(false);
        player::wait(0.5);
    });
    // Their marks take height that Japanese does not need: the ribbon's middle, where its rules arch apart, gives it.
    ASSERT_TRUE(sizes.contains(VTLanguageType::Japanese));
    for (const VTLanguageType marked : {VTLanguageType::Hindi, VTLanguageType::Thai}) {
        // With Japanese at 20 points, each of the two needs 18. A language never visited would be
        // read as 0 and fail, while a missing Japanese would lower the bar to 0, hence the check
        // before the loop.
        EXPECT_GE(sizes[marked], 0.9f * sizes[VTLanguageType::Japanese]) << VTLanguageManager::getLanguageCode(marked);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RaceWindowTest, testing::ValuesIn(kPhoneWindows), windowName);

TEST_F(RaceTest, BeforeAnyRoundTheGoalIsTheConfiguredOneOrFifteen) {
    // The balloon race's rounds are emptied, and no race is started, so the dialog has neither a
    // configured goal nor a round to read and falls back to 15.
    configure(R"({"RaceChallengeCfg_2": []})");
    open(RaceInfoAlert::create(RaceType::Balloon, RaceStatus::Open, 1, 0));
    EXPECT_NE(player::find(gameText("BalloonRace.Info1", 15)), nullptr);
}

}  // namespace
}  // namespace plumvale
