#include "host/player/FitCheck.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MissionItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/missions/MissionAlert.h"
#include "liveops-ui/missions/MissionBoxNode.h"
#include "liveops-ui/missions/MissionCell.h"
#include "liveops-ui/missions/MissionHelpAlert.h"
#include "liveops-ui/missions/MissionPanel.h"
#include "liveops/missions/MissionData.h"
#include "support/HubTest.h"
#include "support/LanguagesAndWindows.h"
#include "ui/Kit.h"
#include "ui/layout/PictureFaces.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/text/LabelExt.h"
#include "ui/time/TimerLabel.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/ProgressNode.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

constexpr int kDay = kSecondsPerDay;

/// The pictures of a cell's faces share this beginning.
constexpr std::string_view kCellPicture = "Alert/MissionAlert/MissionCellBg_";

/// What a cell shows: the ink of each text and the box of its bar, on the screen, and its picture.
struct CellParts {
    std::vector<std::pair<std::string, Rect>> texts;
    std::vector<Rect> bars;
    const Sprite* picture = nullptr;
};

Rect inkOnScreen(const LabelExt& text) {
    std::optional<Rect> ink;
    for (const Label::GlyphInk& glyph : text.glyphInks()) {
        const Rect box = text.toWorldTransform().applyToRect(glyph.box);
        ink = !ink ? box
                   : Rect::spanning({std::min(ink->left(), box.left()), std::min(ink->bottom(), box.bottom())},
                                    {std::max(ink->right(), box.right()), std::max(ink->top(), box.top())});
    }
    return ink.value_or(Rect());
}

void gatherShown(const Node& node, CellParts& parts) {
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const LabelExt*>(&node))
        parts.texts.emplace_back(text->getString(), inkOnScreen(*text));
    if (dynamic_cast<const ProgressNode*>(&node)) parts.bars.push_back(node.getWorldBox());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->caption().starts_with(kCellPicture))
        parts.picture = sprite;
    for (const Node* child : node.ownChildren()) gatherShown(*child, parts);
}

/// Whether two boxes share more than their edges.
bool overlap(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.size.width > 0 && shared.size.height > 0;
}

/// Where a cell's picture shows its face, in the world: the rows down its middle between the rims at its foot and its
/// top, where the colour leaps from the face's gradient.
struct Face {
    float bottom;
    float top;
};

Face faceOf(const Sprite& picture) {
    constexpr float kStep = 0.25f;
    constexpr int kLeap = 40;
    const float middle = picture.getContentSize().width / 2;
    const auto leaps = [&](float from, float to) {
        const std::optional<Color> a = player::colourOfPictureAt(picture, {middle, from});
        const std::optional<Color> b = player::colourOfPictureAt(picture, {middle, to});
        return !a || !b || std::abs(a->r - b->r) + std::abs(a->g - b->g) + std::abs(a->b - b->b) > kLeap;
    };
    const auto edge = [&](float step) {
        float y = picture.getContentSize().height / 2;
        while (!leaps(y, y + step)) y += step;
        return picture.toWorld({middle, y}).y;
    };
    return {edge(-kStep), edge(kStep)};
}

/// The package's week of missions, opened on its first day for a player at level 71. Its first day holds a login (30
/// coins), three levels, eight stars and twenty merges, each worth five medals; the first box opens at 50.
class MissionsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeMissionsEntry);
        java_->configure(R"({"adverts": {"available": false}})");
        reachLevel(71);
        fetchServerTime();
        data()->checkActive();
        ASSERT_TRUE(data()->isActive());
    }

    static MissionData* data() { return user()->getMissionData(); }
    static Mission* mission(int day, MissionID id) { return data()->getMissionGroup(day)->getMissionByID(id); }
    /// Lets days of the week go by; their missions open.
    static void nextDays(int days) {
        skip(days * kDay);
        data()->unlockMissionGroup();
    }

    MissionItem* button() const { return dynamic_cast<MissionItem*>(hub_->getMenuItem(HubButtonSlot::Mission)); }
    MissionAlert* dialog() const { return dynamic_cast<MissionAlert*>(hub_->getAlert()); }
    void openByHand() {
        showHub();
        ASSERT_NE(button(), nullptr);
        player::tap(*button());
        ASSERT_NE(waitForAlert(), nullptr);
        ASSERT_NE(dialog(), nullptr);
        player::wait(0.6);
    }
    MissionCell* cell(int day, MissionID id) const {
        for (const auto& cell : dialog()->getPanel(day)->getCells()) {
            if (cell->getMission()->getMissionID() == id) return cell;
        }
        return nullptr;
    }
    int badge(int day) const {
        const ReminderNode* reminder = dialog()->getTab(day)->getReminderNode();
        return reminder && reminder->isVisible() ? reminder->getNum() : 0;
    }
};

TEST_F(MissionsTest, TheButtonsCountdownStandsOnAPillAsItsNeighboursDo) {
    // The medal is an animation, which paints no plate: without a pill of its own, the countdown would lie on whatever
    // the hub shows behind the button, as the town's road.
    showHub();
    ASSERT_NE(button(), nullptr);
    const TimerLabel* countdown = button()->getTimeLabel();
    ASSERT_TRUE(countdown && countdown->isVisible());
    const Vec2 middle = countdown->toWorld(countdown->getContentSize().center());
    bool isOnPill = false;
    for (const Node* picture : button()->getChildren()) {
        if (picture == countdown) break;
        const Vec2 onPicture = picture->toWorldTransform().inverse().apply(middle);
        isOnPill = isOnPill || (picture->isVisible() && faceUnder(*picture, onPicture));
    }
    EXPECT_TRUE(isOnPill);
}

TEST_F(MissionsTest, OpensOnTodaysTabWithBadgesOnTheDaysBefore) {
    mission(1, MissionID::LevelsWon)->collect(3);
    nextDays(2);
    openByHand();
    EXPECT_EQ(dialog()->getCurrentDay(), 3);
    EXPECT_TRUE(dialog()->getTab(3)->isOn());
    // The login of today counts on every day, and finishes the first day's.
    EXPECT_EQ(badge(1), 2);
    EXPECT_EQ(badge(2), 0);
    EXPECT_EQ(badge(4), 0) << "a day still locked shows nothing";
    EXPECT_EQ(button()->getReminderNode()->getNum(), 2);
    shoot("missions-day-3");
}

TEST_F(MissionsTest, AFinishedMissionPaysOnceAndItsMedalsFlyToTheBar) {
    openByHand();
    MissionCell* login = cell(1, MissionID::Login);
    ASSERT_TRUE(login->getMission()->isCanClaim());
    const int coins = user()->getCoinCount();
    player::tap(*login);
    EXPECT_EQ(user()->getCoinCount(), coins + 30);
    EXPECT_TRUE(login->isClaimedShown());
    EXPECT_EQ(badge(1), 0);
    EXPECT_EQ(data()->getMedals(), 5);
    player::wait(1);
    EXPECT_EQ(data()->getMedals(), 5);

    // Again: only the message that it was claimed.
    player::tap(*login);
    EXPECT_EQ(user()->getCoinCount(), coins + 30);
    EXPECT_TRUE(player::find(gameText("MissionAlert.claimedTip")));
    player::wait(0.5);
    shoot("missions-claimed-tip");
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coins + 30);
    EXPECT_TRUE(mission(1, MissionID::Login)->isClaimed());
}

TEST_F(MissionsTest, ADoneMissionOfALaterDayWaitsForItsDay) {
    data()->collect(MissionID::LevelsWon, 7);
    openByHand();
    player::tap(*dialog()->getTab(2));
    ASSERT_EQ(dialog()->getCurrentDay(), 2);
    player::wait(0.6);
    MissionCell* levels = cell(2, MissionID::LevelsWon);
    player::tap(*levels);
    ASSERT_NE(dialog()->getLockedTip(), nullptr);
    EXPECT_FALSE(levels->isClaimedShown());
    EXPECT_FALSE(levels->getMission()->isClaimed());
    player::wait(0.4);
    shoot("missions-locked-tip");
    player::tap(*levels);
    EXPECT_EQ(dialog()->getLockedTip(), nullptr) << "a second tap closes it";
}

TEST_F(MissionsTest, TheMedalsThatReachABoxOpenIt) {
    // Everything of the first two days is done; all but the hard level are claimed: 40 medals.
    data()->collect(MissionID::Login, 2);
    data()->collect(MissionID::LevelsWon, 7);
    data()->collect(MissionID::HardLevelsWon, 1);
    data()->collect(MissionID::Stars, 18);
    data()->collect(MissionID::Merges, 20);
    data()->collect(MissionID::MergeOrders, 2);
    nextDays(1);
    for (const MissionID id : {MissionID::Login, MissionID::LevelsWon, MissionID::Stars, MissionID::Merges}) {
        data()->cliamMission(1, id);
    }
    for (const MissionID id : {MissionID::Login, MissionID::LevelsWon, MissionID::Stars, MissionID::MergeOrders}) {
        data()->cliamMission(2, id);
    }
    ASSERT_EQ(data()->getMedals(), 40);

    openByHand();
    MissionBoxNode* box = dialog()->getBox(1);
    EXPECT_EQ(box->getState(), MissionBoxNode::State::Counting);
    player::tap(*box);
    ASSERT_NE(dialog()->getBoxRewardTip(), nullptr);
    EXPECT_TRUE(player::find(gameText("MissionAlert.rewardTip", 50)));
    player::tap(*box);
    EXPECT_EQ(dialog()->getBoxRewardTip(), nullptr) << "a second tap closes it";

    player::tap(*cell(2, MissionID::HardLevelsWon));
    EXPECT_EQ(box->getState(), MissionBoxNode::State::Counting) << "until the first medal lands";
    player::wait(1);
    ASSERT_EQ(box->getState(), MissionBoxNode::State::Claimable);
    shoot("missions-box-ready");

    const int coins = user()->getCoinCount();
    player::tap(*box);
    ASSERT_TRUE(player::waitUntil([] { return player::find<ClaimRewardsLayer>(); }, 3));
    player::wait(2.5);
    shoot("missions-box-open");
    tap(gameText("Common.Claim"));
    EXPECT_EQ(user()->getCoinCount(), coins + 100);
    EXPECT_TRUE(data()->isCliamedBox(1));
    player::wait(1);
    EXPECT_EQ(box->getState(), MissionBoxNode::State::Claimed);
    player::tap(*box);
    player::wait(0.5);
    EXPECT_FALSE(player::find<ClaimRewardsLayer>()) << "an opened box does nothing";
}

TEST_F(MissionsTest, AWeekThatEndedPaysWhatWasLeftOnce) {
    mission(1, MissionID::LevelsWon)->collect(3);
    nextDays(8);
    ASSERT_TRUE(data()->isActive()) << "it owes rewards";
    const int coins = user()->getCoinCount();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Mission}; });
    ASSERT_NE(waitForAlert(), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTimerLabel()->isVisible(), true);
    closeAlert();
    ASSERT_TRUE(player::waitUntil([this] { return dynamic_cast<ClaimRewardsLayer*>(hub_->getAlert()); }, 3));
    // Paid before it shows: a kill now loses nothing and pays nothing twice.
    const int paid = user()->getCoinCount() - coins;
    EXPECT_GT(paid, 0) << "the login's coins";
    EXPECT_FALSE(data()->isActive());
    player::wait(2);
    shoot("missions-leftovers");
    tap(gameText("Common.Claim"));
    player::wait(1.5);
    EXPECT_FALSE(button()->isVisible());

    relaunch();
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Mission}; });
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
    EXPECT_EQ(user()->getCoinCount(), coins + paid);
    EXPECT_EQ(button(), nullptr);
}

TEST_F(MissionsTest, OpensByItselfOnceADay) {
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Mission}; });
    ASSERT_NE(waitForAlert(), nullptr);
    closeAlert();
    EXPECT_TRUE(chainFinished());
    showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::Mission}; });
    player::wait(1);
    EXPECT_FALSE(hub_->hasAlert());
}

/// A window of a phone, each in a case of its own, which CTest runs side by side: each looks in every language.
class MissionsWindowTest : public MissionsTest, public testing::WithParamInterface<Size> {};

TEST_P(MissionsWindowTest, EachMissionsTextKeepsClearOfItsIconInEveryLanguage) {
    mission(1, MissionID::LevelsWon)->collect(3);
    setWindow(GetParam());
    inEveryLanguage([this] {
        AlertBoard* missions = open(MissionAlert::create());
        player::wait(0.8);
        for (const player::Misplacement& misfit : player::findMisfits()) {
            EXPECT_NE(misfit.kind, player::Misfit::IconOnText) << describe(misfit);
        }
        missions->dismiss(false);
        player::wait(0.5);
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, MissionsWindowTest, testing::ValuesIn(kPhoneWindows), windowName);

TEST_F(MissionsTest, EachCellsTextsStandOnItClearOfEachOtherAndOfItsBarInEveryLanguage) {
    mission(1, MissionID::LevelsWon)->collect(3);
    mission(1, MissionID::Stars)->collect(2);
    inEveryLanguageAndWindow([this] {
        auto* missions = dynamic_cast<MissionAlert*>(open(MissionAlert::create()));
        ASSERT_NE(missions, nullptr);
        player::wait(0.8);
        // The day shows the login to claim, a mission claimed by a tap in the first language, and two under way.
        const auto& cells = missions->getPanel(1)->getCells();
        for (MissionCell* each : cells) {
            if (each->getMission()->getMissionID() == MissionID::LevelsWon && !each->isClaimedShown()) {
                player::tap(*each);
                player::wait(0.5);
            }
        }
        for (const MissionCell* each : cells) {
            CellParts parts;
            gatherShown(*each, parts);
            const Rect cellBox = each->getWorldBox();
            for (std::size_t i = 0; i < parts.texts.size(); ++i) {
                const auto& [text, ink] = parts.texts[i];
                EXPECT_TRUE(cellBox.intersection(ink) == ink) << text << " leaves its cell";
                for (const Rect& bar : parts.bars) EXPECT_FALSE(overlap(ink, bar)) << text << " lies on its bar";
                for (std::size_t j = i + 1; j < parts.texts.size(); ++j)
                    EXPECT_FALSE(overlap(ink, parts.texts[j].second)) << text << " lies on " << parts.texts[j].first;
            }
        }
        missions->dismiss(false);
        player::wait(0.5);
    });
}

/// Each text of a cell keeps to the face of its row, clear of the rims at its foot and its top, over every day's
/// missions: a title of two lines over its bar, and a count of two lines under Claim, with Claim above it.
TEST_F(MissionsTest, EachCellsTextsKeepToTheFaceOfItsRowInEveryLanguage) {
    mission(1, MissionID::Stars)->collect(8);
    inEveryLanguageAndWindow([this] {
        auto* missions = dynamic_cast<MissionAlert*>(open(MissionAlert::create()));
        ASSERT_NE(missions, nullptr);
        player::wait(0.8);
        for (int day = 1; day <= MissionData::kMaxDay; ++day) {
            missions->switchDay(day);
            player::wait(0.5);
            for (const MissionCell* each : missions->getPanel(day)->getCells()) {
                CellParts parts;
                gatherShown(*each, parts);
                ASSERT_NE(parts.picture, nullptr);
                const Face face = faceOf(*parts.picture);
                for (const auto& [text, ink] : parts.texts) {
                    EXPECT_GE(ink.bottom(), face.bottom) << text << " runs onto the rim at its row's foot";
                    EXPECT_LE(ink.top(), face.top) << text << " runs onto the rim at its row's top";
                }
            }
        }
        missions->dismiss(false);
        player::wait(0.5);
    });
}

/// The face of a tab that shows, where its ink lies in the world.
Rect inkOfTab(const MissionTabNode& tab) {
    for (const Node* face : tab.getChildren()) {
        if (face->isVisible() && face->caption().starts_with("MissionAlert/tab_"))
            return player::InkReader(*face).bounds().value_or(Rect());
    }
    return {};
}

/// The days' tabs share the dialog's foot: a row wider than it would show the outer tabs' cut tops past its round
/// corners, with the day in front at either end.
TEST_F(MissionsTest, TheDaysTabsHangSideBySideWithTheirTopsUnderTheDialogsFoot) {
    auto* missions = dynamic_cast<MissionAlert*>(open(MissionAlert::create()));
    ASSERT_NE(missions, nullptr);
    player::wait(0.8);
    const Node* panel = player::find("Alert/MissionAlert/MissionAlertBg.webp");
    ASSERT_NE(panel, nullptr);
    const player::InkReader foot(*panel);
    for (const int front : {1, MissionData::kMaxDay}) {
        missions->switchDay(front);
        std::optional<Rect> before;
        for (int day = 1; day <= MissionData::kMaxDay; ++day) {
            const Rect ink = inkOfTab(*missions->getTab(day));
            ASSERT_GT(ink.size.width, 0) << "day " << day;
            EXPECT_TRUE(foot.isInkedAt({ink.left(), ink.top()}) && foot.isInkedAt({ink.right(), ink.top()}))
                << "day " << day << " with day " << front << " in front";
            // The day in front may cover its neighbours' edges; those in the back stand apart.
            if (day == front) continue;
            if (before) {
                EXPECT_LE(before->right(), ink.left()) << "day " << day << " with day " << front << " in front";
            }
            before = ink;
        }
    }
}

/// The word for day over its number, which a narrow tab shows only on two lines, as in Thai, where the package keeps
/// the ordinal with its number by a no-break space.
TEST_F(MissionsTest, EachTabSetsItsDaysWordOverItsNumber) {
    setLanguage(VTLanguageType::Thai);
    open(MissionAlert::create());
    player::wait(0.8);
    const auto plain = [](std::string text) {
        for (const std::string_view space : {"\u00A0", " ", "\n"}) {
            for (std::size_t at = text.find(space); at != std::string::npos; at = text.find(space))
                text.erase(at, space.size());
        }
        return text;
    };
    int days = 0;
    for (const Label* label : player::findAll<Label>()) {
        for (int day = 1; day <= 7; ++day) {
            if (plain(label->getString()) != plain(gameText("MissionAlert.day", std::to_string(day)))) continue;
            ++days;
            EXPECT_EQ(label->lineCount(), 2) << label->getString();
        }
    }
    EXPECT_EQ(days, 7);
}

/// A day that no space parts, as Japanese "2日目", keeps to one line on a tab in the back as on the one in front.
TEST_F(MissionsTest, ADayThatNoSpacePartsKeepsToOneLine) {
    setLanguage(VTLanguageType::Japanese);
    open(MissionAlert::create());
    player::wait(0.8);
    int days = 0;
    for (const Label* label : player::findAll<Label>()) {
        for (int day = 1; day <= MissionData::kMaxDay; ++day) {
            if (label->getString() != gameText("MissionAlert.day", std::to_string(day))) continue;
            ++days;
            EXPECT_EQ(label->lineCount(), 1) << label->getString();
        }
    }
    EXPECT_EQ(days, MissionData::kMaxDay);
}

TEST_F(MissionsTest, Looks) {
    mission(1, MissionID::Stars)->collect(5);
    mission(1, MissionID::LevelsWon)->collect(3);
    nextDays(1);
    shootAtEveryShape("missions", [this] {
        open(MissionAlert::create());
        player::wait(0.8);
    });
    shootAtEveryShape("missions-help", [this] {
        open(MissionHelpAlert::create());
        player::wait(1.5);
    });
}

}  // namespace
}  // namespace plumvale
