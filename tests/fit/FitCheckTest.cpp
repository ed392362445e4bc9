// The check on small screens made for it: each kind of misfit where it is, and none where things only touch.

#include "host/player/FitCheck.h"

#include <sstream>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/text/WordJoiner.h"
#include "game/dialogs/start/PreBoosterMenuItem.h"
#include "host/player/BestBreaking.h"
#include "host/player/MarkCheck.h"
#include "host/player/PictureInk.h"
#include "host/player/PlateCheck.h"
#include "host/player/SceneSearch.h"
#include "hub/map/ProfileNode.h"
#include "level/boosters/Booster.h"
#include "liveops-ui/season/TreasureSeasonMainLayer.h"
#include "merge-ui/store/MergeStoreAlert.h"
#include "support/UiTest.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/IconGap.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/PictureFaces.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/rewards/RewardNode.h"
#include "ui/screen/AlertBoard.h"
#include "ui/text/LabelAnimated.h"
#include "ui/time/TimerLabel.h"
#include "ui/tips/GuideInfoNode.h"
#include "ui/widgets/BadgeLettering.h"
#include "ui/widgets/BadgeWay.h"
#include "ui/widgets/DiscountNode.h"
#include "ui/widgets/ReminderNode.h"

namespace plumvale {
namespace {

/// A large picture with a text on the shadow below it, on an empty node of the window's size, as staged dialogs are
/// built, or on a smaller one, which the picture frames.
class PictureAndCaption : public AlertBoard {
public:
    explicit PictureAndCaption(bool staged) : AlertBoard({.containerSize = {1200, 1200}}), staged_(staged) {}

    bool createView() override {
        AlertBoard::createView();
        place(ColorLayer::create(color::kWhite, unitSize(1000, 1000)), this, kCentered);
        place(makeText("Tap to continue", {.size = 70}), this, {kMid, kMid - 700});
        return true;
    }

protected:
    Node* createBackgroundNode() override {
        return staged_ ? Node::create(View::size()) : AlertBoard::createBackgroundNode();
    }

private:
    bool staged_;
};

class FitCheck : public UiTest {
protected:
    static std::vector<player::Misfit> kinds() {
        std::vector<player::Misfit> found;
        for (const player::Misplacement& misfit : player::findMisfits()) found.push_back(misfit.kind);
        return found;
    }
    /// The details of the misfits of that kind.
    static std::vector<std::string> detailsOf(player::Misfit kind) {
        std::vector<std::string> details;
        for (const player::Misplacement& misfit : player::findMisfits()) {
            if (misfit.kind == kind) details.push_back(misfit.detail);
        }
        return details;
    }
    /// A phone whose cutout takes 120 of its 1280 pixels at the top and its home bar 60 at the bottom: 80 and 40
    /// points.
    void notchThePhone() {
        ASSERT_TRUE(java_->configure(R"({"device": {"safeInsets": [60, 0, 0, 120]}})"));
        setWindow({720, 1280});
    }
    /// A menu of its own, with one button that draws nothing.
    static void addMenuWithButton(Node* onto, Vec2 at, Size size) {
        auto* menu = Menu::create();
        menu->setPosition({});
        MenuItem* button = MenuItem::create(size, nullptr);
        button->setPosition(at);
        menu->addChild(button);
        onto->addChild(menu);
    }
    LabelExt* text(const std::string& words, Vec2 at, const LabelStyle& style = {.size = 60}) {
        auto* label = makeText(words, style);
        label->setPosition(at);
        screen_->addChild(label);
        return label;
    }
};

TEST_F(FitCheck, FindsTextsOnEachOtherAndOffTheScreenButNotTextsThatTouch) {
    const Vec2 middle = View::size().center();
    LabelExt* first = text("Play on", middle);
    text("Play on", middle + Vec2(0, first->height()));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    text("Sale", middle + Vec2(10, 5));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverLabel});

    showBareScreen();
    text("Coins", {0, middle.y});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOffScreen});
}

TEST_F(FitCheck, FindsAButtonsWordOnTwoLinesButNotOneOnOneLineOrACardsTextThatTheButtonHolds) {
    // The free pack's button of a sale, narrow, and a card that takes a tap as a whole.
    const std::string free = "Miễn phí";
    const auto button = [&](Vec2 at, Size size, const LabelStyle& style, bool inCard) {
        auto* menu = place(Menu::create(), screen_, {0, 0}, anchor::kBottomLeft);
        MenuItem* item = place(MenuItem::create(size, nullptr), menu, at);
        Node* holder = inCard ? place(makeGroup(size.width / units(1), size.height / units(1)), item, kCentered) : item;
        place(makeText(free, style), holder, kCentered);
    };
    const Vec2 middle = View::size().center();
    const LabelStyle wrapped = LabelStyle{.size = 60}.fitted(140);
    button(middle, unitSize(400, 160), {.size = 60}, false);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    showBareScreen();
    button(middle, unitSize(400, 400), wrapped, true);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    showBareScreen();
    button(middle, unitSize(400, 400), wrapped, false);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ButtonLabelOnTwoLines});
    EXPECT_EQ(detailsOf(player::Misfit::ButtonLabelOnTwoLines), std::vector<std::string>{"Miễn | phí"});
}

TEST_F(FitCheck, FindsAPictureOrATextPastTheScreensEdgeOrCutByAClipButNotABarOrWhatAListScrollsPast) {
    // A clip of the screen's size, as the strip of the play-on offer's pages, cuts what runs past the edge as the edge
    // does; a window inside the screen, as the strip's foot, cuts it before, which is a misfit of its own. A bar may
    // run past both sides, and a list's rows pass the edges that it scrolls towards, the window's included.
    enum class Holder { Screen, Clip, Window, List, ListWindow };
    enum class Edge { Right, Bottom };
    struct Case {
        const char* what;
        bool isText;
        Holder holder;
        Edge edge;
        /// How far its ink reaches past the edge, in points; below zero where it keeps within.
        float past;
        std::vector<player::Misfit> found;
    };
    using enum player::Misfit;
    const Case cases[] = {
        {"a lock past the right edge", false, Holder::Screen, Edge::Right, 3, {PictureOffScreen}},
        {"a lock inside the right edge", false, Holder::Screen, Edge::Right, -1, {}},
        {"a lock that a clip cuts at the right edge", false, Holder::Clip, Edge::Right, 3, {PictureOffScreen}},
        {"a word that a clip cuts at the right edge", true, Holder::Clip, Edge::Right, 3, {LabelOffScreen}},
        {"a lock that a window cuts inside the right edge", false, Holder::Window, Edge::Right, 3, {CutByClip}},
        {"a word that a window cuts inside the right edge", true, Holder::Window, Edge::Right, 3, {CutByClip}},
        {"a lock that a window's side only touches", false, Holder::Window, Edge::Right, 0, {}},
        {"a lock that a window cuts at its foot", false, Holder::Window, Edge::Bottom, 3, {CutByClip}},
        {"a row's lock past the bottom edge", false, Holder::List, Edge::Bottom, 3, {}},
        {"a row's lock past the right edge", false, Holder::List, Edge::Right, 3, {PictureOffScreen}},
        {"a row's lock at the foot of a list's window", false, Holder::ListWindow, Edge::Bottom, 3, {}},
        {"a row's lock that a list's window cuts at its side", false, Holder::ListWindow, Edge::Right, 3, {CutByClip}},
    };
    const Size screen = View::size();
    for (const Case& each : cases) {
        showBareScreen();
        Node* holder = screen_;
        if (each.holder == Holder::Clip) holder = ScissorClip::create(Rect({}, screen));
        // The window keeps 20 points off the right edge and 40 off the bottom.
        const Size window = screen - Size(20, 40);
        const Rect windowBox({0, 40}, window);
        if (each.holder == Holder::Window) holder = ScissorClip::create(windowBox);
        if (each.holder == Holder::List || each.holder == Holder::ListWindow) {
            const Size shown = each.holder == Holder::List ? screen : window;
            auto* list = VTScrollLayer::create(shown, {shown.width, 3 * shown.height});
            list->setDirection(VTScrollLayer::Direction::Vertical);
            if (each.holder == Holder::ListWindow) list->setPosition(windowBox.origin);
            holder = list;
        }
        if (holder != screen_) screen_->addChild(holder);
        Node* node = each.isText ? static_cast<Node*>(makeText("Sale", {.size = 60}))
                                 : SpriteExt::create("Common/icon_lock.png");
        node->setPosition(screen.center());
        holder->addChild(node);
        const auto* label = dynamic_cast<const Label*>(node);
        const Rect ink = label ? *player::inkOf(*label) : *player::InkReader(*node).bounds();
        const bool isWindowed = each.holder == Holder::Window || each.holder == Holder::ListWindow;
        const Rect frame = isWindowed ? windowBox : Rect({}, screen);
        node->setPosition(node->getPosition() + (each.edge == Edge::Right
                                                     ? Vec2(frame.right() + each.past - ink.right(), 0)
                                                     : Vec2(0, frame.bottom() - each.past - ink.bottom())));
        EXPECT_EQ(kinds(), each.found) << each.what;
    }
    showBareScreen();
    show(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(1700, 0)));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{}) << "a bar past both sides";
}

/// A badge of the New Year sale's cards, which grows down from its top.
DiscountNode* newYearBadge() {
    return DiscountNode::create(60, {.backgroundFrameName = "HolidaySaleAlert/NewYear2_discountBg.png",
                                     .fontSize1 = 75,
                                     .fontSize2 = 60,
                                     .position1 = {111, 180},
                                     .position2 = {111, 115},
                                     .maxWidth = 140,
                                     .rotation = 0,
                                     .growsFrom = anchor::kTop});
}

/// A sale card's badge on the top left corner of its coin pile, as the New Year sale lays it out. In Russian its word
/// grows the badge down from its top over the pile; in English it keeps its size there. A panel that holds the whole
/// badge is what it stands on.
TEST_F(FitCheck, FindsABadgeGrownWithItsWordOverThePictureBesideItButNotOneOnItsCornerAtItsOwnSize) {
    ScopedSheet sheet("Alert/HolidaySale/HolidaySaleAlert");
    struct Case {
        VTLanguageType language;
        bool isOnPanel;
        bool isFound;
    };
    const Case cases[] = {
        {VTLanguageType::English, false, false},
        {VTLanguageType::Russian, false, true},
        {VTLanguageType::Russian, true, false},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        showBareScreen();
        const Vec2 middle = View::size().center();
        if (each.isOnPanel) show(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(1400, 1400)));
        Node* coins = show(SpriteExt::create("HolidaySaleAlert/coins_3.png"));
        coins->setPosition(each.isOnPanel ? middle + units(0, 450) : middle);
        auto* badge = newYearBadge();
        badge->setPosition(each.isOnPanel ? middle : middle + Vec2(-coins->width(), coins->height()) / 2);
        screen_->addChild(badge);
        EXPECT_EQ(detailsOf(player::Misfit::GrownBadgeOnPicture).size(), each.isFound ? 1u : 0u)
            << VTLanguageManager::getLanguageCode(each.language) << (each.isOnPanel ? " on a panel" : "");
    }
}

/// The same badge and pile on a card, which makes way for the badge grown in Russian: the pile moves down, off the
/// badge, where the goods below leave room; else the goods' column moves down towards the button, or the foot of the
/// card's face where that ends above the button, and closes up; and else the pile keeps above them while the badge
/// rises by what is left.
TEST_F(FitCheck, ACardMovesThePileBesideAGrownBadgeDownAboveTheGoodsAndElseTheBadgeRises) {
    ScopedSheet sheet("Alert/HolidaySale/HolidaySaleAlert");
    setLanguage(VTLanguageType::Russian);
    struct Case {
        /// The tops of the goods' lines, in units of the card, and how far under the last the button's top stands.
        std::vector<float> goodsTops;
        float buttonGap;
        /// How far above the button's top the card's face ends, in units; none where 0.
        float faceFoot;
        bool pileMoves;
        bool goodsMove;
        bool badgeRises;
    };
    const Case cases[] = {
        {{600}, 100, 0, true, false, false},          // room under the pile
        {{890}, 0, 0, false, false, true},            // none: the badge rises
        {{890, 590, 290}, 50, 0, true, true, false},  // the goods close up
        {{890, 709, 528}, 50, 0, true, true, true},   // closed up, they move down and the badge rises by the rest
        {{890, 709, 528}, 50, 45, true, true, true},  // the face ends above the button, and they keep above its foot
    };
    for (const Case& each : cases) {
        showBareScreen();
        Node* card = show(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(420, 1300)));
        std::vector<Node*> goods;
        for (float top : each.goodsTops)
            goods.push_back(place("HolidaySaleAlert/coins_1.png", card, {kMid, top}, anchor::kTop));
        const float buttonTop = inUnits(goods.back()->getBoundingBox().bottom()) - each.buttonGap;
        Node* button = place(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(300, 100)), card,
                             {kMid, buttonTop}, anchor::kTop);
        Node* coins = place("HolidaySaleAlert/coins_3.png", card, {kMid, 900}, anchor::kBottom);
        auto* badge = newYearBadge();
        place(badge, card, {kMid - 120, 1130});
        BadgeWay way;
        way.addGroup({coins});
        for (Node* line : goods) way.addLine(line);
        way.addFloor(button);
        const float faceFoot = button->getBoundingBox().top() + units(each.faceFoot);
        if (each.faceFoot > 0) way.addFoot(faceFoot);
        const float coinsAt = coins->getPosition().y;
        const float goodsAt = goods.front()->getPosition().y;
        const float badgeAt = badge->lettering().pictureBoxIn(*card).top();
        way.keep(badge->lettering(), *card);
        badge->lettering().keepOnFace();
        const std::string row = std::to_string(goods.size()) + " lines under the pile, " +
                                std::to_string(each.buttonGap) + " over the button, the face's foot " +
                                std::to_string(each.faceFoot) + " over it";
        ASSERT_GT(badge->lettering().growth(), 1.2f) << "the word grows the badge";
        EXPECT_EQ(coins->getPosition().y < coinsAt, each.pileMoves) << row << ": the pile makes way";
        EXPECT_EQ(goods.front()->getPosition().y < goodsAt, each.goodsMove) << row << ": the goods make way";
        EXPECT_GE(coins->getBoundingBox().bottom(), goods.front()->getBoundingBox().top())
            << row << ": above the goods";
        for (std::size_t line = 1; line < goods.size(); ++line) {
            EXPECT_GT(goods[line - 1]->getBoundingBox().bottom(), goods[line]->getBoundingBox().top())
                << row << ": line " << line << " apart from the one above";
        }
        EXPECT_GE(goods.back()->getBoundingBox().bottom(), faceFoot) << row << ": above the button and the face's foot";
        EXPECT_EQ(badge->lettering().pictureBoxIn(*card).top() > badgeAt + 1, each.badgeRises)
            << row << ": the badge rises";
        EXPECT_EQ(detailsOf(player::Misfit::GrownBadgeOnPicture), std::vector<std::string>{}) << row;
        card->removeFromParent();
    }
}

/// A picture that the dialog holds over a card, as the anniversary sale's portrait between the first card's coins and
/// its goods, gives way with the goods as the first line of their column, in its own parent's points: the card stands
/// smaller than the dialog.
TEST_F(FitCheck, APictureThatTheDialogHoldsOverACardGivesWayWithItsGoods) {
    ScopedSheet sheet("Alert/HolidaySale/HolidaySaleAlert");
    setLanguage(VTLanguageType::Russian);
    showBareScreen();
    Node* card = show(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(420, 1300)));
    card->setScale(0.8f);
    Node* coins = place("HolidaySaleAlert/coins_3.png", card, {kMid, 900}, anchor::kBottom);
    std::vector<Node*> goods;
    for (const float top : {590, 290})
        goods.push_back(place("HolidaySaleAlert/coins_1.png", card, {kMid, top}, anchor::kTop));
    Node* portrait = show(SpriteExt::create("HolidaySaleAlert/coins_1.png"));
    portrait->setScale(card->getScale());
    portrait->setAnchorPoint(anchor::kTop);
    portrait->setPosition(screen_->toLocal(card->toWorld({card->width() / 2, units(890)})));
    Node* button = place(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(300, 100)), card,
                         {kMid, inUnits(goods.back()->getBoundingBox().bottom()) - 50}, anchor::kTop);
    auto* badge = newYearBadge();
    place(badge, card, {kMid - 120, 1130});
    BadgeWay way;
    way.addGroup({coins});
    way.addLine(portrait);
    for (Node* line : goods) way.addLine(line);
    way.addFloor(button);
    const float portraitAt = portrait->getPosition().y;
    way.keep(badge->lettering(), *card);
    badge->lettering().keepOnFace();
    ASSERT_GT(badge->lettering().growth(), 1.2f) << "the word grows the badge";
    EXPECT_LT(portrait->getPosition().y, portraitAt) << "the portrait gives way";
    EXPECT_GE(coins->getWorldBox().bottom(), portrait->getWorldBox().top()) << "the pile keeps above the portrait";
    EXPECT_GT(portrait->getWorldBox().bottom(), goods.front()->getWorldBox().top()) << "the goods keep under it";
    EXPECT_EQ(detailsOf(player::Misfit::GrownBadgeOnPicture), std::vector<std::string>{});
}

TEST_F(FitCheck, FindsTheMarkAboveALetterInTheFigureAboveItWhereTheirLinesBarelyMeet) {
    // The hook of the Ả reaches a point and a half into the foot of the 0, where the lines' ink, at the height of most
    // letters, meets by less than a touch.
    const Vec2 middle = View::size().center();
    LabelExt* figure = text("60%", middle, {.size = 60});
    LabelExt* word = text("GIẢM", middle, {.size = 60});
    const float reach = player::inkOf(*word)->top() - player::inkOf(*figure)->bottom();
    word->setPositionY(middle.y - reach + 1.5f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverLabel});
    word->setString("GIAM");
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsGlyphsWhoseInkMeetsButNotOnesWhoseBoxesMeetInCornersWithoutInk) {
    // A glyph's box holds more than its ink, as a Devanagari letter's whose vowel curls under it. The tail of a p set
    // on the top of a d's stem meets it; set the other way, in the blank corners of their boxes beside the stems, it
    // does not, though their boxes reach as far into each other.
    const Vec2 middle = View::size().center();
    constexpr float kReach = 2.5f;
    for (const bool stemOnStem : {true, false}) {
        showBareScreen();
        LabelExt* lower = text("d", middle, {.size = 150});
        LabelExt* upper = text("p", middle, {.size = 150});
        const Rect below = *player::inkOf(*lower);
        const Rect above = *player::inkOf(*upper);
        const float across = stemOnStem ? below.right() - above.left() - kReach : below.left() - above.right() + kReach;
        upper->setPosition(upper->getPosition() + Vec2(across, below.top() - above.bottom() - kReach));
        EXPECT_EQ(kinds(), stemOnStem ? std::vector{player::Misfit::LabelOverLabel} : std::vector<player::Misfit>{})
            << (stemOnStem ? "stem on stem" : "blank corners");
    }
}

TEST_F(FitCheck, FindsABadgeOnTheAccentOfAWordButNotOneClearOfIt) {
    setLanguage(VTLanguageType::Vietnamese);
    LabelExt* word = text("Miễn phí", View::size().center(), {.size = 120});
    ReminderNode* badge = ReminderNode::createDefault();
    badge->setHintAnimation(false);
    badge->setAnchorPoint(anchor::kCenter);
    screen_->addChild(badge);
    const Size core = badge->getWorldBox().size * 0.8f;

    // Over the "ễ", only its accent rises as high as the badge's middle, whose edge is a point above the others.
    std::vector<Rect> glyphs;
    for (const Label::GlyphInk& glyph : word->glyphInks())
        glyphs.push_back(word->toWorldTransform().applyToRect(glyph.box));
    const auto accented = std::ranges::max_element(glyphs, {}, [](const Rect& box) { return box.top(); });
    const float x = accented->center().x;
    float othersTop = 0;
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
        const bool isUnder = glyph->right() > x - core.width / 2 && glyph->left() < x + core.width / 2;
        if (glyph != accented && isUnder) othersTop = std::max(othersTop, glyph->top());
    }
    ASSERT_GT(accented->top() - othersTop, 3);
    const float coreHalf = core.height / 2;
    badge->setPosition({x, othersTop + 1 + coreHalf});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::BadgeOnText});

    badge->setPositionY(accented->top() + 1 + coreHalf);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsAnIconThatTouchesItsButtonsTextButNotAPictureThatTheTextCaptions) {
    MenuItem* button = MenuItem::create({400, 120}, nullptr);
    show(button);
    auto* label = makeText("Watch", {.size = 60});
    label->setPosition({200, 60});
    button->addChild(label);
    // A count badge, whose digits stand beside the text but are the badge's.
    ReminderNode* badge = ReminderNode::create(3);
    badge->setHintAnimation(false);
    badge->setAnchorPoint(anchor::kCenter);
    badge->setPosition({label->getBoundingBox().right() + badge->width() / 2 + 20, 60});
    button->addChild(badge);
    // A picture above the text, which the text captions.
    auto* picture = SpriteExt::create("Common/icon_lock.png");
    picture->setPosition({200, label->getBoundingBox().top() + picture->height() / 2});
    button->addChild(picture);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    picture->setPosition({label->getBoundingBox().left() - picture->width() / 2 + 2, 60});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::IconOnText});
}

TEST_F(FitCheck, FindsALongTextRunIntoTheIconBesideItThoughTheIconHoldsItsLastLetters) {
    // As the star chest's video button in Russian: the icon stands at the button's right, drawn before the title,
    // whose end runs into the icon's ink far enough that the icon's box holds the middle of its last letter.
    setLanguage(VTLanguageType::Russian);
    MenuItem* button = MenuItem::create({400, 120}, nullptr);
    show(button);
    auto* icon = SpriteExt::create("Common/icon_video_1.png");
    icon->setPosition({340, 60});
    button->addChild(icon);
    auto* title = makeText("Бесплатные монеты", {.size = 60});
    title->setPosition({150, 60});
    button->addChild(title);
    const Rect iconInk = *player::InkReader(*icon).bounds();
    const auto lastLetter = [&] { return player::glyphsInWorld(*title).back(); };
    const auto endAt = [&](float reach) {
        title->setPositionX(title->getPosition().x + iconInk.left() + reach - lastLetter().right());
    };
    endAt(-6);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    endAt(11);
    ASSERT_TRUE(icon->getWorldBox().contains(lastLetter().center()));
    EXPECT_EQ(kinds(), (std::vector{player::Misfit::LabelOverPicture, player::Misfit::IconOnText}));
}

TEST_F(FitCheck, ReadsTheRowOfACountdownAsOneTextThatCaptionsItsButtonsPicture) {
    // As on a hub's button, a countdown wider than the picture lies over its lower part, its first figure just outside
    // the picture's edge: the row captions the picture, and an icon stands beside the whole row.
    MenuItem* button = MenuItem::create({400, 240}, nullptr);
    show(button);
    SpriteExt* picture = place("Common/buttonBg_1_1.png", button);
    TimerLabel* timer = place(TimerLabel::create({.fontSize = 100}), button);
    timer->updateTimerLabel(4 * kSecondsPerDay + 23 * kSecondsPerHour);
    const std::vector<LabelExt*> row = player::findAll<LabelExt>();
    ASSERT_EQ(row.size(), 4u);
    const auto firstGlyph = [&] {
        return row.front()->toWorldTransform().applyToRect(row.front()->glyphInks().front().box);
    };
    const Rect face = picture->getWorldBox();
    timer->setPosition(timer->getPosition() + Vec2(face.left() + 1 - firstGlyph().right(),
                                                   face.bottom() + face.size.height / 4 - firstGlyph().center().y));
    ASSERT_LT(firstGlyph().center().x, face.left());
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    auto* icon = SpriteExt::create("Common/icon_lock.png");
    icon->setPosition(button->toLocal({firstGlyph().left() - icon->width() / 2 + 1, firstGlyph().center().y}));
    button->addChild(icon);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::IconOnText});
}

TEST_F(FitCheck, FindsAPictureOverTheInkOfATextButNotItsPlateTheItemItCaptionsOrALineStruckThroughIt) {
    // The text is set on a plate and hangs over the foot of the item that it counts, both drawn before it; a lock
    // drawn after it over its first letter hides that letter's ink, and one drawn between it and the plate, beside its
    // line, meets it as a clock set too close to its countdown does.
    const Vec2 middle = View::size().center();
    auto* plate = SpriteExt::create("Common/buttonBg_1_1.png");
    plate->setPosition(middle);
    screen_->addChild(plate);
    auto* item = SpriteExt::create("Common/icon_lock.png");
    screen_->addChild(item);
    LabelExt* count = text("Coins 35", middle, {.size = 60});
    const Rect ink = *player::inkOf(*count);
    item->setPosition({middle.x, ink.top() + item->height() / 2 - 4});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    auto* lock = SpriteExt::create("Common/icon_lock.png");
    screen_->addChild(lock);
    const auto atFirstLetter = [&](float reach) {
        const Rect first = count->toWorldTransform().applyToRect(count->glyphInks().front().box);
        const Rect drawn = *player::InkReader(*lock).bounds();
        lock->setPosition(lock->getPosition() +
                          Vec2(first.left() + reach - drawn.right(), first.center().y - drawn.center().y));
    };
    atFirstLetter(3);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverPicture});
    // Clear of the letter, a lock beside it still keeps the gap that a picture keeps beside a text.
    atFirstLetter(-1);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::IconOnText});
    atFirstLetter(-3);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    lock->removeFromParent();
    screen_->addChild(lock, count->getZOrder());
    screen_->reorderChild(count, count->getZOrder());
    atFirstLetter(3);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverPicture});

    // A line struck through the whole of it, as across an old price, is the text's own mark.
    lock->removeFromParent();
    auto* line = SpriteExt::create("Common/buttonBg_1_1.png");
    line->setContentSize({ink.size.width + 10, ink.size.height / 4});
    line->setPosition(ink.center());
    screen_->addChild(line);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsACaptionOfWordsRunOntoThePictureAboveItButNotACountOnItsItem) {
    // A help page's step: its picture, and the line under it whose top reaches into the picture's foot. A count may
    // hang over its item's foot so; a line of words stands clear of it.
    const Vec2 middle = View::size().center();
    auto* picture = SpriteExt::create("Common/icon_lock.png");
    picture->setPosition(middle);
    screen_->addChild(picture);
    const float foot = player::InkReader(*picture).bounds()->bottom();
    for (const auto& [words, reach, misfits] :
         {std::tuple{"Pass levels to overtake", 3.0f, std::vector{player::Misfit::LabelOverPicture}},
          {"Pass levels to overtake", -1.0f, std::vector<player::Misfit>{}},
          {"Coins 35", 3.0f, std::vector<player::Misfit>{}}}) {
        LabelExt* caption = text(words, middle, {.size = 100});
        caption->setPosition(caption->getPosition() + Vec2(0, foot + reach - player::inkOf(*caption)->top()));
        EXPECT_EQ(kinds(), misfits) << words << " reaching " << reach;
        caption->removeFromParent();
    }
}

TEST_F(FitCheck, FindsAWordOnAFramesFootOverTheAvatarThatShowsThroughItButNotWhereTheFrameCoversIt) {
    // The race's "You" over its avatar's frame: at the frame's foot its ink reaches the face that the frame's window
    // shows; lower, it stands on the frame alone, which covers the face's picture there.
    Node* avatar = show(ProfileNode::create(3, 0));
    for (const auto& [y, misfits] :
         {std::pair{60.0f, std::vector{player::Misfit::LabelOverPicture}}, {5.0f, std::vector<player::Misfit>{}}}) {
        Node* you = place(makeText("You", {.size = 70}), avatar, {kMid, y}, 100);
        EXPECT_EQ(kinds(), misfits) << y;
        you->removeFromParent();
    }
}

TEST_F(FitCheck, FindsTheLinesOfATextSetOnEachOther) {
    // A descender over an ascender, as the lines of the font set them, then closer.
    LabelExt* lines = text("Play gently\nhold the key", View::size().center(), {.size = 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    lines->setLineSpacing(-0.3f * lines->getFontSize());
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LinesOnLines});
}

TEST_F(FitCheck, HoldsATextToTheFaceOfTheRibbonThatItsPicturePaintsAndSetsItThere) {
    // An arched title that fills the picture's box runs onto the ribbon's folds; set on the picture, it keeps to the
    // face, its outline and bend included, and so does one set on a holder beside the picture.
    const LabelStyle title{.size = 150, .outline = {color::kBlack, 6}, .arcRadius = 4500};
    auto* ribbon = SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp");
    show(ribbon);
    auto* loose = makeText("Balloon Race", title.fitted(1500));
    loose->setPosition(ribbon->center() + Vec2(0, units(60)));
    ribbon->addChild(loose);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOffPlate});

    loose->removeFromParent();
    place(makeText("Balloon Race", title.fitted(1500)), ribbon, {kMid, kMid + 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    showBareScreen();
    Node* holder = show(makeGroup(1620, 600));
    place("RaceChallenge/RaceAlertTitleBg.webp", holder);
    place(makeText("Balloon Race", title.fitted(1500)), holder, {kMid, kMid + 80});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsATextSetUnderFourteenPointsOfAPhoneByItsOwnScaleOrItsParentsButNotOneAtFourteen) {
    // 48 units are 14.2 points.
    LabelExt* coins = text("Coins", View::size().center(), {.size = 48});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    coins->setScale(0.95f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});
    // Exactly: at the floor, as the fitting sets a text, it reads; a hundredth of a point under, it does not.
    coins->setScale(leastLegibleScale(coins->getFontSize(), shownScaleOfParents(*coins), 1));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    coins->setScale(coins->getScale() * 13.99f / kSmallestTextSize);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});

    showBareScreen();
    Node* shrunk = show(makeGroup(1620, 600));
    shrunk->setScale(0.5f);
    place(makeText("Coins", {.size = 80}), shrunk);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});

    // A screen of 3:4 is 640 points tall, where a phone's is 853, and its points are larger by as much: a dialog
    // shrunk to fit its height keeps its size.
    setWindow({960, 1280});
    Node* dialog = show(makeGroup(1620, 600));
    dialog->setScale(0.75f);
    LabelExt* line = place(makeText("Coins", {.size = 48}), dialog);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    line->setScale(0.95f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});
}

TEST_F(FitCheck, FindsATextInPicturesWhoseInkIsShownSmallerThanAFontsAtFourteenPointsAndABitmapFontByItsEm) {
    // The clock's digits are pictures with no font size. At its own scale their ink stands taller than the number
    // font's digits at 14 points, 10.2 points; at 0.6 it does not.
    ScopedSheet sheet(kMergeCommonSheet);
    auto* clock = show(VTLabelSpriteFrame::create("11:59:20", "MainMenuLayer/Button/Number/"));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    clock->setScale(0.6f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});

    // A bitmap font's file gives the em that its letters are drawn at: 24.7 points, 12.3 at half.
    showBareScreen();
    auto* price = show(LabelExt::createWithBMFont("Font/StorePrice_1.fnt", "$4.99"));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    price->setScale(0.5f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});
}

TEST_F(FitCheck, FindsATitleLetteredIntoAPictureThatIsShownTooSmallToRead) {
    // The package letters the title at 155 of the picture's 320 units: 46 points as it stands, 11.5 at a quarter.
    auto* title = SpriteExt::create("Alert/HolidaySale/ValentineSaleTitle/ValentineSaleTitle-En.webp");
    show(title);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    title->setScale(0.25f);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TextTooSmall});
}

TEST_F(FitCheck, FindsATitleShrunkOnItsRibbonOrABarePanelUnderHalfOfItsEnglishSizeButNotOnAButton) {
    // 150 units are 44 points, and the ribbon's face is less than a third of the screen wide.
    setLanguage(VTLanguageType::Russian);
    const LabelStyle title{.size = {150, {{lang::Ru, 110}}}, .fitWidth = 1500};
    auto* ribbon = SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp");
    show(ribbon);
    LabelExt* name = place(makeText("Гонка", title), ribbon, {kMid, kMid + 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    name->setString("Большая гонка на воздушных шарах");
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TitleShrunk});

    const Size plate = ribbon->getContentSize();
    // On a bare panel as on a ribbon: its width shrinks it to a third of English's 150 units, 15 points.
    showBareScreen();
    place(makeText("Большая гонка на воздушных шарах", title.fitted(900)), show(makeGroup(1620, 600)));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TitleShrunk});

    // Exactly half of English's size keeps it; 0.498 of it, less than a tenth of a point short, does not.
    showBareScreen();
    LabelExt* half = place(makeText("Гонка", title), show(makeGroup(1620, 600)));
    constexpr float kRussianToEnglish = 150.f / 110;
    half->setScale(0.5f * kRussianToEnglish);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    half->setScale(0.498f * kRussianToEnglish);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::TitleShrunk});

    showBareScreen();
    MenuItem* button = MenuItem::create(plate, nullptr);
    show(button);
    place("RaceChallenge/RaceAlertTitleBg.webp", button);
    place(makeText("Большая гонка на воздушных шарах", title), button, {kMid, kMid + 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, TakesNoPictureDrawnOverATextForItsPlate) {
    // A tutorial's shade and its bubble over the bar below, as over a booster's caption: the caption lies under the
    // bubble, which covers it, and not on it.
    constexpr float kOnFace = 2;
    LabelExt* caption = text("Free", View::size().center(), {.size = 60});
    auto* shade = ColorLayer::create(color::kBlack.withAlpha(165), View::size());
    screen_->addChild(shade);
    auto* bubble = SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp");
    screen_->addChild(bubble);
    // The caption's middle just on the face's lower edge, its lower half off it.
    const Rect face = facesOf(*bubble).front();
    bubble->setPosition(caption->getPosition() + bubble->getContentSize().center() -
                        Vec2(face.center().x, face.bottom() + kOnFace));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsATitleMovedWhollyOffTheRibbonThatItIsKeptOn) {
    // Its middle then lies on no face, but the game still holds it to the ribbon's.
    auto* ribbon = SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp");
    show(ribbon);
    LabelExt* title = place(makeText("Race", {.size = 100}), ribbon, {kMid, kMid + 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    title->setPositionY(title->getPosition().y - ribbon->getContentSize().height);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOffPlate});
}

TEST_F(FitCheck, FindsATextScaledToNothing) {
    // Its box is empty, so no face lies under it and nothing else would see it. The hold on a face no longer shrinks a
    // text so far, but a text can still be scaled away.
    auto* ribbon = SpriteExt::create("RaceChallenge/RaceAlertTitleBg.webp");
    show(ribbon);
    LabelExt* title = place(makeText("Race", {.size = 100}), ribbon, {kMid, Coordinate{0, 0.7f}});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    title->setScaleX(0);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOffPlate});
}

TEST_F(FitCheck, KeepsATimerOnItsPillAsItsTextGrowsAndJudgesNoTextBesideTheFace) {
    ScopedSheet sheet("SubmarineLayer/SubmarineLayer");
    auto* pill = SpriteExt::createWithSpriteFrameName("SubmarineLayer/timerBg.png");
    show(pill);
    TimerLabel* timer = place(TimerLabel::create({.fontSize = 130}), pill);
    timer->updateTimerLabel(kSecondsPerDay + kSecondsPerHour);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    timer->updateTimerLabel(3 * kSecondsPerDay + 11 * kSecondsPerHour);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    // A caption under the pill stands on no face.
    place(makeText("Ends soon", {.size = 60}), pill, {kMid, 0}, anchor::kTop);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

/// A hub button's caption, in brick on its light pill.
constexpr LabelStyle kOnHubPill{.size = 60, .color = {185, 80, 49}};

TEST_F(FitCheck, FindsAWordAsWideAsItsPillPastItsRoundEndsThoughThePillsBoxHoldsIt) {
    // A word on a pill that lists no face, set tall: well within it, and nearly as wide as the pill, where its first
    // and last letters stand past the round ends.
    auto* pill = SpriteExt::create("Common/bg.png");
    show(pill);
    const Rect drawn = *player::InkReader(*pill).bounds();
    auto* word = makeText("Бесплатно", {.size = 60});
    pill->addChild(word);
    word->setPosition(pill->toWorldTransform().inverse().apply(drawn.center()));
    for (const auto& [share, isPast] : {std::pair{0.6f, false}, {0.93f, true}}) {
        word->setScale(1);
        const float scale = share * drawn.size.width / player::inkOf(*word)->size.width;
        word->setScaleX(scale);
        word->setScaleY(1.5f * scale);
        EXPECT_EQ(detailsOf(player::Misfit::LabelOutOfBox).size(), isPast ? 1U : 0U) << share;
    }
}

TEST_F(FitCheck, FindsABuyButtonsWordAgainstTheTicketThatItsPictureDrawsButNotBesideIt) {
    // The season pass's buy button, whose picture draws a ticket at its left: Russian "Купить" beside the ticket, and
    // 30 units further left, where its first letter meets the ticket's sticker as it once did.
    ScopedSheet sheet("Alert/TreasureSeason/TreasureSeasonLayer");
    setLanguage(VTLanguageType::Russian);
    show(GoldCardMenuItem::create(nullptr));
    LabelExt* word = player::find<LabelExt>();
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(word->getString(), "Купить");
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    word->setPosition(word->getPosition() - Vec2(units(30), 0));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::WordOffButtonFace});
}

TEST_F(FitCheck, FindsAClaimWordAtItsPillsRimButNotOnItsGlintOrGloss) {
    // The season pass's Claim pill: Hindi "लें" set where its vowel sign rose to the rim at the pill's top, then kept
    // under the rim; Russian "Забрать", as wide as the pill's face, over the glint at its left and on the gloss.
    ScopedSheet sheet("Alert/TreasureSeason/TreasureSeasonLayer");
    const LabelStyle claim = kGreenButtonStyle.sized(50).fitted(220);
    for (const auto& [language, keptUnder, misfits] :
         {std::tuple{VTLanguageType::Hindi, false, std::vector{player::Misfit::WordOffButtonFace}},
          {VTLanguageType::Hindi, true, std::vector<player::Misfit>{}},
          {VTLanguageType::Russian, false, std::vector<player::Misfit>{}}}) {
        showBareScreen();
        setLanguage(language);
        SpriteExt* face = SpriteExt::createWithSpriteFrameName("TreasureSeasonLayer/button_claim_1.png");
        MenuItem* button = show(MenuItem::create(face->getContentSize(), nullptr));
        place(face, button);
        LabelExt* word = place(makeLabel("Common.Claim", claim), button, {kMid, kMid + 15});
        if (keptUnder) keepInkUnder(*word, face->getBoundingBox().top() - units(14));
        EXPECT_EQ(kinds(), misfits) << word->getString() << (keptUnder ? " kept under the rim" : "");
    }
}

TEST_F(FitCheck, JudgesNoWordOnAButtonThatHoldsMoreThanItAsOnItsPill) {
    // The sales' "Buy all", whose word stands on a red ribbon across the top of a wide green button, over the price:
    // the ribbon is a plate of its own, the button no pill made for the word, and "у" reaches the ribbon's foot.
    setLanguage(VTLanguageType::Russian);
    auto* button = show(MenuItemSpriteExt::create("Common/button_buyAll.png", nullptr));
    place(makeLabel("SpecialOffer.BuyAll", {.size = 60, .outline = {{158, 10, 9}, 4}, .fitWidth = 500}), button,
          {kMid, 205});
    ASSERT_NE(player::find("Купить всё"), nullptr);
    EXPECT_EQ(detailsOf(player::Misfit::WordOffButtonFace), std::vector<std::string>{});
}

TEST_F(FitCheck, KeepsTheFreePreBoostersWordOffItsBannersRimInEveryScript) {
    // A Thai vowel or a Devanagari matra over "Free" on the start dialog's banner rose to the rim at its top.
    ScopedSheet sheet("Alert/PreBoostersNode");
    DataManager::currentUser()->getBoosterWithType(BoosterType::Rainbow)->unlock();
    for (const VTLanguageType language :
         {VTLanguageType::Thai, VTLanguageType::Hindi, VTLanguageType::Japanese, VTLanguageType::Russian}) {
        showBareScreen();
        setLanguage(language);
        show(PreBoosterMenuItem::createWithType(BoosterType::Rainbow, true, LevelDifficulty::Normal));
        ASSERT_NE(player::find("PreBoostersNode/bannerBg.png"), nullptr);
        EXPECT_EQ(detailsOf(player::Misfit::WordOffButtonFace), std::vector<std::string>{}) << toInt(language);
    }
}

TEST_F(FitCheck, FindsAPictureBesideALineThatComesWithinTheGapOfItsInkButNotOneThatKeepsIt) {
    // The golden ticket's avatar perk: its icon's sticker reaches to the right of its box's foot, beside the second
    // line, which began 5 units past the box; then the line starts the icons' gap clear of the box.
    ScopedSheet sheet("Alert/TreasureSeason/TreasureSeasonActivate");
    SpriteExt* icon = place("TreasureSeasonActivate/icon_head.png", screen_, kCentered);
    const LabelStyle perk{
        .size = 62, .outline = {{128, 0, 0}, 4}, .fitBox = {965, 170}, .align = HAlign::Left, .lineSpacing = -20};
    for (const auto& [gap, misfits] :
         {std::pair{5.0f, std::vector{player::Misfit::IconOnText}}, {kIconGap, std::vector<player::Misfit>{}}}) {
        LabelExt* line = makeText("An avatar and a frame of your own", perk);
        place(line, screen_, Vec2(icon->getWorldBox().right() + units(gap), icon->getWorldBox().center().y),
              anchor::kLeft);
        ASSERT_EQ(line->lines().size(), 2U);
        EXPECT_EQ(kinds(), misfits) << gap << " units past the icon's box";
        line->removeFromParent();
    }
}

TEST_F(FitCheck, FindsAPillGrownToItsTextOrATextAtTheScreensSideButNotABarDrawnToBoth) {
    ScopedSheet sheet(kMergeCommonSheet);
    const auto pillFor = [this](const std::string& words, float width, float x) {
        Node* pill = show(Scale9SpriteExt::createStretched("MainMenuLayer/Button/button_titleBg.png", {width, 0}));
        place(makeText(words, kOnHubPill), pill);
        pill->setPositionX(x);
        return pill;
    };
    // Grown past its picture to a long countdown, it keeps two points from the side, but not one.
    Node* pill = pillFor("6 d 23 h", 120, 62);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    pill->setPositionX(61);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::AtScreenSide});

    // A bar stretched across the screen is drawn to both sides.
    showBareScreen();
    pillFor("Daily gift", View::size().width, View::size().width / 2);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    // A text on no plate whose first glyph comes within a point of the side.
    showBareScreen();
    LabelExt* alone = text("Daily", View::size().center());
    alone->setAnchorPoint(anchor::kLeft);
    alone->setPositionX(1 - alone->glyphInks().front().box.left());
    EXPECT_EQ(kinds(), std::vector{player::Misfit::AtScreenSide});
}

TEST_F(FitCheck, FindsATextWhoseLettersFadeIntoWhatLiesUnderThemButNotOneThatStandsOutOrIsFramedByItsOutline) {
    // As a hub button's countdown in white on a light road. An outline asked thinner than a pixel is drawn a pixel
    // wide, which frames the letters where its colour sets them off from their fill.
    ScopedSheet sheet(kMergeCommonSheet);
    constexpr Color kRed{150, 40, 40};
    struct Case {
        const char* what;
        LabelStyle style;
        std::vector<player::Misfit> found;
        bool isShaded = false;
    };
    using enum player::Misfit;
    const Case cases[] = {
        {"white letters", {.size = 60, .color = color::kWhite}, {TextWithoutContrast}},
        {"white letters framed by a red outline asked thinner than a pixel",
         {.size = 60, .color = color::kWhite, .outline = {kRed, 2}},
         {}},
        {"white letters with an outline close to their white",
         {.size = 60, .color = color::kWhite, .outline = {{225, 225, 225}, 8}},
         {TextWithoutContrast}},
        {"white letters with a faint dark outline",
         {.size = 60, .color = color::kWhite, .outline = {{0, 0, 0, 40}, 8}},
         {TextWithoutContrast}},
        {"brick letters", kOnHubPill, {}},
        {"brick letters with a faint light outline and shadow, which are no letters",
         kOnHubPill.outlined({255, 255, 255, 76}, 8).shadowed({255, 255, 255, 76}, -8, -8),
         {}},
        {"white letters that a tutorial's shade dims", {.size = 60, .color = color::kWhite}, {}, true},
    };
    for (const Case& each : cases) {
        showBareScreen();
        Node* pill = show(Scale9SpriteExt::createStretched("MainMenuLayer/Button/button_titleBg.png", {300, 0}));
        place(makeText("6 d 23 h", each.style), pill);
        if (each.isShaded) screen_->addChild(ColorLayer::create(color::kBlack.withAlpha(165), View::size()));
        EXPECT_EQ(kinds(), each.found) << each.what;
    }
}

TEST_F(FitCheck, JudgesAPillOnAButtonWhereTheButtonRestsApartFromItsWobble) {
    ScopedSheet sheet(kMergeCommonSheet);
    auto* button = MenuItemSpriteExt::create("MainMenuLayer/Button/button_daily.png", nullptr);
    button->setOriginalScale(0.9f);
    show(button);
    Node* pill = place(Scale9SpriteExt::createStretched("MainMenuLayer/Button/button_titleBg.png", {100, 0}), button,
                       {kMid, 72});
    place(makeText("Giornaliero", kOnHubPill), pill);
    // At rest its pill keeps 3 points from the side; the wobble's widest squash takes it past the side for a moment.
    button->setPositionX(pill->width() * 0.9f / 2 + 3);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    button->setScaleX(0.9f * 1.15f);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    button->setPositionX(pill->width() * 0.9f / 2);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::AtScreenSide});
}

TEST_F(FitCheck, FindsATextTallerThanItsBoxAndOneThatSpillsOutOfItsButton) {
    LabelExt* boxed = text("Bank", View::size().center());
    boxed->setBox({200, 10});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOutOfBox});

    showBareScreen();
    MenuItem* button = MenuItem::create({40, 30}, nullptr);
    button->addChild(makeText("Claim everything", {.size = 60}));
    show(button);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOutOfBox});
}

TEST_F(FitCheck, TakesATextBesideItsPictureForItsCaptionButNotOneOverItsEdge) {
    auto* card = SpriteExt::create("Common/buttonBg_1_1.png");
    show(card);
    // A count under a card, as a sale's goods show them.
    LabelExt* count = place(makeText("x1", {.size = 60}), card, {kMid, 0}, anchor::kTop);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    count->setAnchorPoint(anchor::kCenter);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOutOfBox});
}

TEST_F(FitCheck, JudgesATiltedTextBesideAButtonInItsOwnSpace) {
    const Vec2 corner = View::size().center();
    auto* menu = Menu::create();
    menu->setPosition({});
    MenuItem* button = MenuItem::create({200, 60}, nullptr);
    button->setAnchorPoint(anchor::kTopRight);
    button->setPosition(corner);
    menu->addChild(button);
    screen_->addChild(menu);
    // A badge's word above and right of the button, turned as badges are: the box around it reaches into the
    // button's, its letters stay clear.
    LabelExt* word = text("DISCOUNT", corner + Vec2(-8, 6), {.size = 50});
    word->setAnchorPoint(anchor::kBottomLeft);
    word->setRotation(25);
    ASSERT_GE(word->getWorldBox().intersection(button->getWorldBox()).size.height, 3);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    word->setPosition(corner + Vec2(-8, -20));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverButton});
}

TEST_F(FitCheck, LetsADialogWithoutAPanelStandALineOnItsShadeButNotHalfOnAPicture) {
    auto* alert = open(buildAlert<AlertBoard>(AlertOptions{.containerSize = {1500, 2400}}));
    Node* picture = place(NodeUtil::createBackgroundNode("AlertBg/GameStartAlertBg_1.webp"), alert, {kMid, 900});
    LabelExt* line = place(makeText("Three packs at one price!", {.size = 70}), alert, {kMid, kTopEdge - 100});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    const Rect box = picture->getBoundingBox();
    line->setPosition({box.center().x, box.top()});
    EXPECT_EQ(kinds(), (std::vector{player::Misfit::LabelOutOfBox, player::Misfit::LabelOutOfDialog}));
}

TEST_F(FitCheck, FindsATextOnTheShadeOfADialogWithoutAPanelOverAButtonOfTheScreenBehind) {
    // The caption stands on the shade below the picture; a button of the screen behind shows through both.
    auto* alert = open(buildAlert<PictureAndCaption>(true));
    const Node* caption = player::find("Tap to continue");
    ASSERT_NE(caption, nullptr);
    addMenuWithButton(screen_, caption->getWorldBox().center(), {60, 60});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverButton});

    // Under the picture, it is hidden; as in the developer's gallery, no screen of the game is behind.
    showBareScreen();
    alert = open(buildAlert<PictureAndCaption>(true));
    addMenuWithButton(screen_, View::size().center(), {60, 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    addMenuWithButton(screen_, player::find("Tap to continue")->getWorldBox().center(), {60, 60});
    alert->markTestAlert();
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

TEST_F(FitCheck, FindsAButtonOfOneMenuUnderOneOfAnother) {
    const Vec2 middle = View::size().center();
    for (const Vec2 at : {middle, middle + Vec2(20, 20)}) {
        auto* menu = Menu::create();
        menu->setPosition({});
        MenuItem* button = MenuItem::create({80, 80}, nullptr);
        button->setPosition(at);
        menu->addChild(button);
        screen_->addChild(menu);
    }
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ButtonUnderButton});
}

TEST_F(FitCheck, LetsATapAnywhereCoverWhatLiesBeneathItsLayerButNotWhatTheLayerHolds) {
    show(MenuItem::create({80, 80}, nullptr));
    // A tutorial's step that waits for a tap: over the screen a layer, whose empty button spans it.
    auto* overlay = Node::create();
    screen_->addChild(overlay);
    addMenuWithButton(overlay, View::size().center(), View::size() * 2);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    // What the layer lifts must stand over its tap anywhere.
    overlay->ownChildren().back()->setZOrder(1);
    addMenuWithButton(overlay, View::size().center() + Vec2(0, 200), {80, 80});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ButtonUnderButton});
}

TEST_F(FitCheck, JudgesATapAnywhereThatShowsSomethingByWhatItShows) {
    // As the bonus time's invitation to skip: the tap anywhere is its own, but its banner must keep off the boosters.
    const Vec2 bar(View::size().width / 2, 50);
    addMenuWithButton(screen_, bar, {80, 80});
    auto* menu = Menu::create();
    menu->setPosition({});
    MenuItem* skip = MenuItem::create(View::size(), nullptr);
    skip->setPosition(View::size().center());
    LabelExt* invitation = makeText("Tap to skip", {.size = 70});
    skip->addChild(invitation);
    menu->addChild(skip);
    screen_->addChild(menu);
    invitation->setPosition(bar + Vec2(0, 150));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    invitation->setPosition(bar + Vec2(0, 30));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ButtonUnderButton});
}

TEST_F(FitCheck, LetsAPanelsTapAreaLieUnderItsOwnButtonsButNoOneElses) {
    // As a race's board under the start dialog: it opens its standings anywhere, but its Play takes the taps first.
    const Size size(300, 100);
    auto* board = Node::create(size);
    board->setPosition(View::size().center() - size.center());
    screen_->addChild(board);
    addMenuWithButton(board, size.center(), size);
    addMenuWithButton(board, size.center(), {80, 60});
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    addMenuWithButton(screen_, View::size().center() + Vec2(105, 0), {80, 60});
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ButtonUnderButton});
}

TEST_F(FitCheck, PutsWhatATutorialsShadeDarkensBehindWhatStandsOverIt) {
    // As a level's booster bar lies under its tutorial's shade, and the tutorial's text over both.
    addMenuWithButton(screen_, View::size().center(), {80, 80});
    auto* shade = ColorLayer::create(color::kBlack.withAlpha(165), View::size());
    screen_->addChild(shade);
    text("Swap these two", View::size().center());
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    shade->setVisible(false);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverButton});
    // What lies together under one shade, or over it, is judged as ever; a shade that hides all is no shade.
    shade->setVisible(true);
    text("Boosters", View::size().center() + Vec2(0, 10));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::LabelOverLabel});
    shade->setOpacity(255);
    EXPECT_EQ(kinds(), (std::vector{player::Misfit::LabelOverLabel, player::Misfit::LabelOverButton}));
}

TEST_F(FitCheck, LeavesTheMergeStoreItsBandAtTheTopForTheCountersOfTheScreenBehind) {
    open(MergeStoreAlert::create());
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});

    // Another full screen's top is its own.
    showBareScreen();
    screen_->removeAllChildren();
    screen_->addChild(ColorLayer::create(color::kWhite, {View::size().width, View::size().height - 90}));
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ShowsBehind});
}

TEST_F(FitCheck, MeasuresWhatShowsBehindAFullScreenAtItsEdges) {
    // A wide screen draws the board at the layout's frame, more pixels to the point than the screen has.
    for (const auto& [window, strip] :
         {std::pair{Size(720, 1280), "12 pixels at the bottom"}, {Size(960, 1280), "16 pixels at the bottom"}}) {
        setWindow(window);
        screen_->removeAllChildren();
        auto* ground = ColorLayer::create(color::kWhite, {View::size().width, View::size().height - 8});
        ground->setPosition({0, 8});
        screen_->addChild(ground);
        text("You", {View::size().width / 2, 12});
        const std::vector<player::Misplacement> misfits = player::findMisfits();
        ASSERT_EQ(misfits.size(), 2u) << window.width;
        EXPECT_EQ(misfits[0].kind, player::Misfit::ShowsBehind);
        EXPECT_EQ(misfits[0].detail, strip);
        EXPECT_EQ(misfits[1].kind, player::Misfit::LabelOffScreen);
    }
}

TEST_F(FitCheck, TakesADialogWithoutAPanelForAFullScreenOnlyOverABackdrop) {
    // The screen in units, which four cards fill between them, inset at its sides, as the coin store's rows do.
    constexpr Size kScreen{1620, 2880};
    constexpr int kRows = 4;
    const auto openCards = [&](bool onBackdrop) {
        showBareScreen();
        auto* alert = open(buildAlert<AlertBoard>(AlertOptions{.containerSize = kScreen}));
        // A backdrop that leaves a strip at the bottom.
        if (onBackdrop) {
            place(ColorLayer::create(color::kWhite, unitSize(kScreen.width, kScreen.height - 30)), alert, {0, 30},
                  anchor::kBottomLeft);
        }
        const float row = kScreen.height / kRows;
        for (int i = 0; i < kRows; ++i) {
            place(ColorLayer::create(color::kWhite, unitSize(kScreen.width - 50, row - 6)), alert,
                  {25, static_cast<float>(i) * row + 3}, anchor::kBottomLeft);
        }
    };
    openCards(false);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    openCards(true);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::ShowsBehind});
}

TEST_F(FitCheck, JudgesWhereAWrappedLineBreaksAndTreeShowsIt) {
    setLanguage(VTLanguageType::Thai);
    // As the quit dialog once broke it.
    LabelExt* label = text("คุณต้องการออกจากเกมจริงๆ ใช่ไหม?", View::size().center());
    label->setWrap(Wrap::Anywhere);
    label->setMaxLineWidth(makeText("คุณต้องการออกจากเก", {.size = 60})->width());
    ASSERT_EQ(label->lineCount(), 2);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::BreaksInsideWord});

    std::ostringstream tree;
    player::printTree(tree);
    EXPECT_NE(tree.str().find("\n      | คุณต้องการออกจากเก\n      | มจริงๆ ใช่ไหม?\n"), std::string::npos) << tree.str();
}

/// The play-on offer once broke "多 5 步，继续 | 游戏！" where the line had room to end after its comma, and level 26's
/// tutorial "…เพื่อดูว่ามัน | ซ่อนอะไรไว้" between two words of a phrase where "…ก้อนเมฆ | เพื่อดู…" had room: a Thai
/// conjunction opens a clause. Joiners that hold the stronger place leave the layout no other place.
TEST_F(FitCheck, FindsALineBrokenBetweenTwoWordsWhereItHadRoomToEndAfterAClause) {
    struct Case {
        VTLanguageType language;
        const char* before;
        const char* after;
        const char* widest;
    };
    const Case cases[] = {
        {VTLanguageType::SimpleChinese, "多 5 步，", "继\u2060\u2060\u2060续游\u2060\u2060\u2060戏！",
         "多 5 步，继续游"},
        {VTLanguageType::Thai, "จับคู่ข้างก้อนเมฆ", "เพื่อดูว่ามันซ่อนอะไรไว้", "จับคู่ข้างก้อนเมฆเพื่อดูว่ามัน"},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        const float width = makeText(each.widest, {.size = 60})->width();
        for (const bool isHeld : {true, false}) {
            showBareScreen();
            const std::string joiners = isHeld ? "\u2060\u2060\u2060" : "";
            LabelExt* label = text(each.before + joiners + each.after, View::size().center());
            label->setMaxLineWidth(width);
            ASSERT_EQ(label->lineCount(), 2) << each.widest;
            const std::vector<player::Misfit> weaker{player::Misfit::BreaksAtWeakerPlace};
            EXPECT_EQ(kinds(), isHeld ? weaker : std::vector<player::Misfit>{}) << each.widest << isHeld;
        }
    }
}

/// Level 5's tutorial once broke "บินไปยัง | จุด…" where "บิน | ไปยังจุด…" had room, and a French line can end
/// "dans un | portail" where "dans | un portail" has: a word that leans on the next ends a line only where it has no
/// room to end before it. Joiners that hold the place before the leaning word leave the layout no other place; those of
/// the Thai words before it hold them whole, as a single word would stand.
TEST_F(FitCheck, FindsALineEndingOnAWordThatLeansOnTheNextWhereItHadRoomToEndBeforeIt) {
    struct Case {
        VTLanguageType language;
        const char* before;
        const char* leaning;
        const char* after;
        /// What a line that ends on it is: a break at a weaker place, or one inside what a reader holds.
        player::Misfit kind = player::Misfit::BreaksAtWeakerPlace;
    };
    const Case cases[] = {
        {VTLanguageType::Thai, "แล้ว\u2060\u2060\u2060มัน\u2060\u2060\u2060บิน", "ไปยัง", "จุดนั้น"},
        {VTLanguageType::French, "Entrez dans ", "un ", "portail"},
        // The space after "around" repeated is no pause, and "around itself" reads as one.
        {VTLanguageType::Thai, "มัด\u2060\u2060\u2060ผลไม้", "รอบๆ ", "ตัวมัน"},
        // Joiners leave each line one place to end at but the two beside the leaning word.
        {VTLanguageType::German, "drei \u2060\u2060\u2060Früchte \u2060\u2060\u2060in ", "eine ", "Reihe bringen"},
        {VTLanguageType::Russian, "Собери \u2060\u2060\u2060фрукты ", "на ", "доске сразу"},
        // A Hindi line that ends before a particle or a light verb, or on "and".
        {VTLanguageType::Hindi, "धागे \u2060\u2060\u2060की \u2060\u2060\u2060रील ", "कटते ", "ही बाँधे"},
        {VTLanguageType::Hindi, "बीज \u2060\u2060\u2060को \u2060\u2060\u2060पाइप ", "निकल ", "जाता है।"},
        {VTLanguageType::Hindi, "थाली \u2060\u2060\u2060मिलान \u2060\u2060\u2060करें ", "और ", "आड़ू तोड़ें।"},
        // A Thai phrase that reads as one.
        {VTLanguageType::Thai, "คุณ\u2060\u2060\u2060จะ\u2060\u2060\u2060ต้อง\u2060\u2060\u2060กลับ\u2060\u2060\u2060ไป",
         "เริ่มต้น", "ช่วงนี้ใหม่!"},
        // A Russian preposition of one letter, which a typesetter holds to the word after it.
        {VTLanguageType::Russian, "Собери \u2060\u2060\u2060ряд ", "с ", "фруктом", player::Misfit::BreaksInsideWord},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        const std::string line = withoutWordJoiners(std::string(each.before) + each.leaning);
        for (const bool isHeld : {true, false}) {
            showBareScreen();
            LabelExt* label =
                text(each.before + std::string(isHeld ? "\u2060\u2060\u2060" : "") + each.leaning + each.after,
                     View::size().center());
            label->setMaxLineWidth(makeText(line, {.size = 60})->width());
            const std::vector<std::string> lines = player::linesAsSet(*label);
            ASSERT_EQ(lines.size(), 2u) << line;
            EXPECT_EQ(lines[0], isHeld ? line : withoutWordJoiners(each.before)) << line;
            const std::vector<player::Misfit> found{each.kind};
            EXPECT_EQ(kinds(), isHeld ? found : std::vector<player::Misfit>{}) << line << (isHeld ? ", held" : "");
        }
    }
}

/// Levels 1 and 19 parted their Vietnamese highlights, "cổng dịch | chuyển", a word that fits on a line: a layout that
/// holds the term only as a Korean one is held is found, the one that holds it as a word is not.
TEST_F(FitCheck, FindsAVietnameseHighlightPartedWhereItFitsOnALine) {
    setLanguage(VTLanguageType::Vietnamese);
    const float width = makeText("Thứ gì rơi vào cổng dịch", {.size = 60})->width();
    for (const bool asWord : {true, false}) {
        showBareScreen();
        LabelExt* label = text("", View::size().center());
        label->setMaxLineWidth(width);
        label->setHightLightString("Thứ gì rơi vào #cổng dịch chuyển# sẽ ra ở đây.", color::kWhite, color::kBlack);
        engine::TextFormat::Term term = label->format().heldTerm;
        ASSERT_TRUE(term.isWord);
        term.isWord = asWord;
        label->setHeldTerm(term);
        const std::vector<std::string> lines = player::linesAsSet(*label);
        ASSERT_TRUE(lines[1].starts_with(asWord ? "cổng dịch chuyển" : "chuyển")) << lines[1];
        EXPECT_EQ(detailsOf(player::Misfit::BreaksAtWeakerPlace).size(), asWord ? 0u : 1u);
    }
}

/// Levels 2 and 52 once parted their highlights, "줄무늬 | 과일이 생겨요!", where the next line had room for the term
/// whole. Joiners that hold the place before the term leave the layout no other place.
TEST_F(FitCheck, FindsAHighlightPartedWhereTheNextLineHadRoomForItWhole) {
    setLanguage(VTLanguageType::Korean);
    const float width = makeText("공을 네 개씩 맞추면 줄무늬", {.size = 60})->width();
    for (const bool isHeld : {true, false}) {
        showBareScreen();
        const std::string joiners = isHeld ? "\u2060\u2060\u2060" : "";
        LabelExt* label = text("", View::size().center());
        label->setMaxLineWidth(width);
        label->setHightLightString("공을 네 개씩 맞추면 " + joiners + "#줄무늬 과일#이 생겨요!", color::kWhite,
                                   color::kBlack);
        const std::vector<std::string> lines = player::linesAsSet(*label);
        ASSERT_EQ(lines, (std::vector<std::string>{isHeld ? "공을 네 개씩 맞추면 줄무늬 " : "공을 네 개씩 맞추면 ",
                                                   isHeld ? "과일이 생겨요!" : "줄무늬 과일이 생겨요!"}));
        const std::vector<std::string> parted =
            isHeld ? std::vector<std::string>{"parts its highlight: 공을 네 개씩 맞추면 줄무늬  | 과일이 생겨요!, "
                                              "where 공을 네 개씩 맞추면  | 줄무늬 과일이 생겨요! fits"}
                   : std::vector<std::string>{};
        std::vector<std::string> found;
        std::ranges::copy_if(detailsOf(player::Misfit::BreaksAtWeakerPlace), std::back_inserter(found),
                             [](const std::string& detail) { return detail.starts_with("parts"); });
        EXPECT_EQ(found, parted) << isHeld;
    }
}

/// Lines that a layout taking the first place that fits would set, or one that evens them less, break worse than the
/// best breaking of the whole text: "Win two. Then ..." ends its first line after the sentence only where the next
/// line breaks earlier too, which no single break moved alone shows. So do lines as the layout once set them: a Hindi
/// paragraph whose last line is short where an even breaking fits, as the coin store's note and a tutorial of level 58
/// were ("…विज्ञापन | हटा देती है!"), and the Thai consent's subject parted before its genitive ("พาร์ทเนอร์ | ของเรา").
/// The layout's own lines are that best.
TEST_F(FitCheck, FindsLinesBrokenWorseThanTheBestBreakingOfTheWholeText) {
    struct Case {
        VTLanguageType language;
        const char* text;
        const char* widest;
        /// Where the worse lines start, after the first.
        std::vector<std::u32string> starts;
        const char* worse;
    };
    const Case cases[] = {
        {VTLanguageType::English,
         "Win two. Then match four more",
         "Win two. Then",
         {U"match", U"more"},
         "Win two. Then  | match four  | more, where Win two.  | Then match  | four more fits"},
        {VTLanguageType::English,
         "Swap two red fruits with blue ones for big bombs",
         "Swap two red fruits",
         {U"fruits", U"ones"},
         "Swap two red  | fruits with blue  | ones for big bombs, where Swap two red fruits  | with blue ones for  | "
         "big bombs fits"},
        {VTLanguageType::Hindi,
         "कोई भी ख़रीदारी लेवल के बीच के विज्ञापन हटा देती है!",
         "कोई भी ख़रीदारी लेवल के बीच के विज्ञापन",
         {U"हटा"},
         "कोई भी ख़रीदारी लेवल के बीच के विज्ञापन  | हटा देती है!, where कोई भी ख़रीदारी  | लेवल के बीच के विज्ञापन हटा "
         "देती है! fits"},
        {VTLanguageType::Hindi,
         "फलों के फ़व्वारे पर तीन बार वार करें, और वह फलों को अपने रंग में रंग देगा!",
         "फलों के फ़व्वारे पर तीन बार वार करें,",
         {U"और", U"रंग देगा"},
         "फलों के फ़व्वारे पर तीन बार वार करें,  | और वह फलों को अपने रंग में  | रंग देगा!, where फलों के फ़व्वारे पर तीन "
         "बार वार करें,  | और वह फलों को  | अपने रंग में रंग देगा! fits"},
        {VTLanguageType::Thai,
         "หากคุณยินยอม พาร์ทเนอร์ของเราจะใช้ข้อมูลจากอุปกรณ์นี้เพื่อเลือกโฆษณาที่เหมาะกับคุณ",
         "หากคุณยินยอม พาร์ทเนอร์ของเรา",
         {U"ของเรา", U"เพื่อเลือก"},
         "หากคุณยินยอม พาร์ทเนอร์ | ของเราจะใช้ข้อมูลจากอุปกรณ์นี้ | เพื่อเลือกโฆษณาที่เหมาะกับคุณ, where หากคุณยินยอม "
         "พาร์ทเนอร์ของเรา | จะใช้ข้อมูลจากอุปกรณ์นี้ | เพื่อเลือกโฆษณาที่เหมาะกับคุณ fits"},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        showBareScreen();
        LabelExt* label = text(each.text, View::size().center());
        label->setMaxLineWidth(makeText(each.widest, {.size = 60})->width());
        const std::u32string text = engine::toUtf32(each.text);
        std::vector<std::size_t> starts;
        for (const std::u32string& start : each.starts) starts.push_back(text.find(start));
        EXPECT_EQ(player::breakingsWorseThanTheBest(*label, starts), std::vector<std::string>{each.worse});
        EXPECT_EQ(player::breakingsWorseThanTheBest(*label), std::vector<std::string>{})
            << ::testing::PrintToString(player::linesAsSet(*label));
    }
}

/// The best breaking of the whole text is sought among the places where the layout ends lines, ranked as it ranks
/// them, so none is proposed that it never takes: not a place that word joiners hold, though "Win two. | Then match |
/// four more" would read better, nor the hyphen that binds a Portuguese pronoun to its verb ("subi- | lo").
TEST_F(FitCheck, ProposesNoBetterBreakingAtAPlaceThatTheLayoutNeverTakes) {
    struct Case {
        VTLanguageType language;
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {VTLanguageType::English,
         "Win two. \u2060\u2060\u2060Then match four more",
         "Win two. Then",
         {"Win two. Then ", "match four ", "more"}},
        {VTLanguageType::English,
         "Swap two red fruits \u2060\u2060\u2060with blue ones for big bombs",
         "Swap two red fruits",
         {"Swap two red ", "fruits with blue ", "ones for big bombs"}},
        {VTLanguageType::Portuguese,
         "Arraste sobre um item para subi-lo um nível.",
         "Arraste sobre um item para subi-",
         {"Arraste sobre um item para ", "subi-lo um nível."}},
    };
    for (const Case& each : cases) {
        setLanguage(each.language);
        showBareScreen();
        LabelExt* label = text(each.text, View::size().center());
        label->setMaxLineWidth(makeText(each.widest, {.size = 60})->width());
        ASSERT_EQ(player::linesAsSet(*label), each.lines) << each.text;
        EXPECT_EQ(detailsOf(player::Misfit::BreaksAtWeakerPlace), std::vector<std::string>{}) << each.text;
    }
}

/// The layout leaves a short word alone on its last line rather than end the line above on a word that leans on the
/// next, as "Un | portail ici" would.
TEST_F(FitCheck, TakesNoShortWordAloneForLeftOverWhereJoiningItWouldEndALineOnALeaningWord) {
    setLanguage(VTLanguageType::French);
    LabelExt* label = text("Un portail ici", View::size().center());
    label->setMaxLineWidth(makeText("Un portail", {.size = 60})->width());
    ASSERT_EQ(player::linesAsSet(*label), (std::vector<std::string>{"Un portail ", "ici"}));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

/// Level 69 ends a line on "Frappe-les" and "Acerte-as", since a hyphen binds the pronoun to its verb: no line breaks
/// after that hyphen, however weak the place after the pronoun looks.
TEST_F(FitCheck, TakesNoBreakAfterTheHyphenThatBindsAPronounForABetterPlace) {
    for (const auto& [language, verb] :
         {std::pair{VTLanguageType::French, "Frappe-les "}, {VTLanguageType::Portuguese, "Acerte-as "}}) {
        setLanguage(language);
        showBareScreen();
        show(GuideInfoNode::createWithContent("Guide_69_1", false));
        const auto* bubble = player::find<LabelAnimated>();
        ASSERT_NE(bubble, nullptr);
        const std::vector<std::string> lines = player::linesAsSet(*bubble);
        ASSERT_TRUE(std::ranges::any_of(lines, [ending = verb](const std::string& line) {
            return line.ends_with(ending);
        })) << testing::PrintToString(lines);
        EXPECT_EQ(kinds(), std::vector<player::Misfit>{}) << verb;
    }
}

/// Level 48's "dela!" stays alone on its last line: joined to it, "lado" would part the highlight "uma combinação bem
/// ao lado", which the line above holds whole.
TEST_F(FitCheck, TakesNoShortWordAloneForLeftOverWhereJoiningItWouldPartTheHighlight) {
    setLanguage(VTLanguageType::Portuguese);
    show(GuideInfoNode::createWithContent("Guide_48_1", false));
    const auto* bubble = player::find<LabelAnimated>();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(player::linesAsSet(*bubble),
              (std::vector<std::string>{"Grama dura só é cortada por ", "uma combinação bem ao lado ", "dela!"}));
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
}

/// The tutorials' bubbles once left "นะ!" alone on a last line, and the two short words "บนนั้น" of level 28.
TEST_F(FitCheck, FindsNoShortWordAloneOnTheLastLineOfATutorial) {
    setLanguage(VTLanguageType::Thai);
    setWindow({720, 1560});
    for (const char* key : {"Guide_1_3", "Guide_28_1"}) {
        showBareScreen();
        show(GuideInfoNode::createWithContent(key, false));
        std::vector<std::string> lone;
        for (const player::Misplacement& misfit : player::findMisfits()) {
            if (misfit.kind == player::Misfit::LoneShortLastLine) lone.push_back(misfit.detail);
        }
        EXPECT_EQ(lone, std::vector<std::string>{}) << key;
    }
}

TEST_F(FitCheck, FindsTheLinesOfATutorialClearOfEachOtherWhereMarksStack) {
    // The vowel signs below one line and those above the next, as in "हुए" over "हैं", and an accented capital under a
    // descender, as "¡Á" under "...y".
    for (const auto& [language, key] :
         {std::pair{VTLanguageType::Hindi, "Guide_44_1"}, {VTLanguageType::Spanish, "Guide_83_2"}}) {
        setLanguage(language);
        showBareScreen();
        show(GuideInfoNode::createWithContent(key, false));
        EXPECT_EQ(kinds(), std::vector<player::Misfit>{}) << key;
    }
}

TEST_F(FitCheck, LetsTheTextsOfADialogWithoutAPanelStandOnItsShadow) {
    for (const bool staged : {true, false}) {
        showBareScreen();
        open(buildAlert<PictureAndCaption>(staged));
        const std::vector<player::Misfit> framed{player::Misfit::LabelOutOfDialog};
        EXPECT_EQ(kinds(), staged ? std::vector<player::Misfit>{} : framed) << (staged ? "staged" : "framed");
    }
}

/// The merge board's item strip draws its rim inside its box: a line of its description, or a word at its rounded end,
/// that stands on the rim lies within the box and still reads across the rim. What a plate's face encloses, as the
/// coupon card's dashed line, is no rim, and neither are the colours of a pile of coins that a count is set over.
TEST_F(FitCheck, FindsATextAcrossTheRimThatItsPlateDrawsInsideItsBoxButNotOverWhatItsFaceEncloses) {
    ScopedSheet strips("MergeLayer/MergeGameLayer/MergeGameLayer");
    ScopedSheet rewards(kRewardNodeSheet);
    // Its ink a point and a half inside the box at its bottom, and reaching its rounded end at its right.
    constexpr float kInside = 1.5f;
    // The coupon card's dashed line, across its width.
    constexpr float kCouponLine = 1070.f / 1560;
    // Its dashes are white on a purple face: their green is this far off the face's.
    constexpr int kOffFace = 64;
    // Whether some of the line down the sprite's picture there is of another colour than the face a few points
    // beside it.
    const auto drawsLineAt = [](const Sprite& plate, float across) {
        const Size size = plate.getContentSize();
        constexpr int kSteps = 40;
        for (int step = 0; step < kSteps; ++step) {
            const float down = size.height * static_cast<float>(step) / kSteps;
            const std::optional<Color> on = player::colourOfPictureAt(plate, {size.width * across, down});
            const std::optional<Color> beside = player::colourOfPictureAt(plate, {size.width * across - 8, down});
            if (on && beside && std::abs(on->g - beside->g) > kOffFace) return true;
        }
        return false;
    };
    enum class Side { Middle, Bottom, Right };
    struct Case {
        const char* picture;
        Size size;
        const char* words;
        /// The width of its ink, in the box's.
        float width;
        Side side;
        bool isFound;
        /// Where a line that its face encloses stands across the box: the text's middle stands on it, mid-screen.
        std::optional<float> enclosedLine;
        /// The plate's size over its picture's: a line that it draws 2 points wide is then a band of the check's cells.
        float scale = 1;
    };
    const Case cases[] = {
        {"MergeGameLayer/ItemInfo/infoBg.png", {1000, 300}, "Merge two to get new items.", 0.9f, Side::Middle, false},
        {"MergeGameLayer/ItemInfo/infoBg.png", {1000, 300}, "Merge two to get new items.", 0.9f, Side::Bottom, true},
        {"MergeGameLayer/ItemInfo/infoBg.png", {600, 150}, "Entfernen", 0.6f, Side::Right, true},
        {"Alert/CoinStoreLayer/LuckyCouponCellbg.webp", {}, "-20%", 0.03f, Side::Middle, false, kCouponLine, 3},
        {"RewardNode/coins.png", {}, "3000", 0.83f, Side::Bottom, false},
    };
    for (const Case& each : cases) {
        showBareScreen();
        Node* plate = each.size.width > 0 ? static_cast<Node*>(Scale9SpriteExt::createStretched(
                                                each.picture, unitSize(each.size.width, each.size.height)))
                                          : SpriteExt::create(each.picture);
        show(plate);
        plate->setScale(each.scale);
        const float fromMiddle = each.enclosedLine ? (*each.enclosedLine - 0.5f) * plate->getWorldBox().size.width : 0;
        plate->setPositionX(plate->getPosition().x - fromMiddle);
        if (each.enclosedLine) {
            ASSERT_TRUE(drawsLineAt(static_cast<const Sprite&>(*plate), *each.enclosedLine)) << each.picture;
        }
        const Rect box = plate->getWorldBox();
        LabelExt* line = text(each.words, box.center() + Vec2(fromMiddle, 0), {.size = 60});
        line->setScale(each.width * box.size.width / player::inkOf(*line)->size.width);
        const Rect ink = *player::inkOf(*line);
        if (each.side == Side::Bottom)
            line->setPosition(line->getPosition() + Vec2(0, box.bottom() + kInside - ink.bottom()));
        if (each.side == Side::Right) line->setPosition(line->getPosition() + Vec2(box.right() - ink.right(), 0));
        const std::vector<std::string> found = detailsOf(player::Misfit::LabelAcrossRim);
        EXPECT_EQ(found.size(), each.isFound ? 1u : 0u)
            << each.words << " on " << each.picture << ": " << testing::PrintToString(found);
    }
}

TEST_F(FitCheck, FindsATextWhoseInkRisesPastTheTopOfThePlateThatItLiesOnButNotOneOnIt) {
    // As a title set high on a ribbon that its panel's top cuts: the tops of its capitals and its marks stand on what
    // lies behind the plate.
    struct Case {
        const char* where;
        /// How far its glyphs' ink rises past the plate's top, in points; none where it stands in the middle.
        std::optional<float> past;
        std::vector<player::Misfit> found;
    };
    const Case cases[] = {
        {"in the middle", std::nullopt, {}},
        {"past the top", 3, {player::Misfit::LabelOutOfBox}},
    };
    for (const Case& each : cases) {
        showBareScreen();
        Node* plate = show(Scale9SpriteExt::createStretched("Common/buttonBg_1_1.png", unitSize(1000, 300)));
        const Rect top = *player::InkReader(*plate).bounds();
        LabelExt* title = text("Ärger", top.center());
        if (each.past)
            title->setPositionY(title->getPosition().y + top.top() + *each.past - player::inkOf(*title)->top());
        EXPECT_EQ(kinds(), each.found) << each.where;
    }
}

/// The crown rush's stamp: a see-through face ringed by a stroke of its word's colour, turned with its word, on a row
/// of a list. As it was laid out in Russian, the word's ends came within a point of the stroke, and the eye joined
/// them; laid out narrower and centred by its ink, it keeps clear. A word of another colour, or one outlined in
/// another, may come as near, as texts graze a ribbon's band. A word held by a node at the stamp's top right corner
/// lies wholly left of and below its parent's origin, and is read as well.
TEST_F(FitCheck, FindsAWordOnAStampThatComesWithinAPointOfItsStrokeOfTheWordsColour) {
    ScopedSheet sheet("Alert/VaridAridAlert/VaridAridAlert");
    setLanguage(VTLanguageType::Russian);
    constexpr Color kStampInk{212, 36, 166};
    constexpr Color kOtherInk{40, 40, 140};
    constexpr float kTurn = 8;
    struct Case {
        float fitWidth;
        /// How far above the stamp's middle it stands; none where its ink is centred on the stamp.
        std::optional<float> lift;
        Color colour;
        bool isInList;
        bool isFound;
        float outline = 0;
        bool isHeldAtTheCorner = false;
    };
    const Case cases[] = {
        {230, std::nullopt, kStampInk, true, false},
        {270, 6, kStampInk, true, true},
        {270, 6, kStampInk, false, true},
        {270, 6, kOtherInk, true, false},
        {270, 6, kStampInk, true, false, 6},
        {270, 6, kStampInk, false, true, 0, true},
    };
    for (const Case& each : cases) {
        showBareScreen();
        Node* row = screen_;
        if (each.isInList) {
            const Size window(View::size().width, 400);
            auto* list = VTScrollLayer::create(window, {window.width, 1200});
            list->setDirection(VTScrollLayer::Direction::Vertical);
            screen_->addChild(list);
            row = list;
        }
        auto* stamp = SpriteExt::create("VaridAridAlert/collectedBg.png");
        stamp->setPosition({View::size().width / 2, 200});
        row->addChild(stamp);
        auto* word = makeText(
            "Получено",
            {.size = 52, .color = each.colour, .outline = {kOtherInk, each.outline}, .fitWidth = each.fitWidth});
        place(word, stamp, {kMid, kMid + each.lift.value_or(0)})->setRotation(kTurn);
        if (!each.lift) centreInkBetween(*word, 0, stamp->height());
        if (each.isHeldAtTheCorner) {
            auto* holder = place(Node::create(), stamp, {kRightEdge, kTopEdge});
            const Vec2 onStamp = word->getPosition();
            word->removeFromParent();
            holder->addChild(word);
            word->setPosition(onStamp - holder->getPosition());
        }
        EXPECT_EQ(detailsOf(player::Misfit::LabelAcrossRim).size(), each.isFound ? 1u : 0u)
            << each.fitWidth << (each.isInList ? " in a list" : "")
            << (each.isHeldAtTheCorner ? " held at the corner" : "")
            << testing::PrintToString(detailsOf(player::Misfit::LabelAcrossRim));
    }
}

TEST_F(FitCheck, FindsANumberAloneOnALastLineOrPartedFromTheWordThatItCounts) {
    setLanguage(VTLanguageType::German);
    struct Case {
        const char* text;
        /// The line's width, in the text's letters that fill it.
        const char* width;
        std::vector<player::Misfit> found;
    };
    using enum player::Misfit;
    const Case cases[] = {
        // The breaker keeps a count with its label and its unit wherever the line has room for another place, so
        // these leave it none.
        {"Verbindungsaufgaben: 20", "Verbindungsaufgaben:", {LoneNumberOnLastLine}},
        {"Aufstiegskosten 1 Aufstiegsenergie", "Aufstiegskosten 1", {NumberPartedFromUnit}},
        {"Ein Aufstieg kostet 1 Energie", "Ein Aufstieg kostet", {}},
        // Where the text itself ends its line, it is laid out so.
        {"Verbindungen zu machen:\n20", "Verbindungen zu machen: 20", {}},
        {"Level 20 ist geschafft", "Level 20 ist geschafft", {}},
    };
    for (const Case& each : cases) {
        showBareScreen();
        LabelExt* label = text(each.text, View::size().center());
        label->setMaxLineWidth(makeText(each.width, {.size = 60})->width() + 1);
        EXPECT_EQ(kinds(), each.found) << each.text << " in " << each.width;
    }
}

/// A list rests at its ends, and a drag past one springs back: its lowest row, at the end that lifts it the most, is
/// read on the home bar where its window reaches down to the screen's bottom, and so is one that the list, scrolled
/// down, can lift no further than there. A row that the list can lift out of the home bar's room is read clear of it.
TEST_F(FitCheck, FindsATextOrAButtonInTheCutoutOrOnTheHomeBarAndARowOfAListThatRestsThere) {
    notchThePhone();
    LabelExt* line = text("Crowns", {View::size().width / 2, 10});
    EXPECT_EQ(detailsOf(player::Misfit::InUnsafeRoom).size(), 1u);
    line->setPositionY(60);
    EXPECT_EQ(kinds(), std::vector<player::Misfit>{});
    auto* close = show(MenuItemSpriteExt::create("Common/button_close_7.png", [] {}));
    close->setPositionY(close->getPosition().y + View::size().height / 2 - close->height() / 2);
    EXPECT_EQ(kinds(), std::vector{player::Misfit::InUnsafeRoom});

    const Size window(View::size().width, 400);
    using Direction = VTScrollLayer::Direction;
    for (const auto& [rowAt, offset, direction, isFound] :
         {std::tuple{10.f, 0.f, Direction::Vertical, true},
          {10.f, -20.f, Direction::Vertical, true},
          {300.f, -290.f, Direction::Vertical, false},
          {300.f, 0.f, Direction::Vertical, false},
          // A map that pans both ways, as the town's, shows what the player drags into view.
          {10.f, 0.f, Direction::Both, false}}) {
        showBareScreen();
        auto* list = VTScrollLayer::create(window, {window.width, 1200});
        list->setDirection(direction);
        screen_->addChild(list);
        auto* row = makeText("100", {.size = 60});
        row->setPosition({window.width / 2, rowAt});
        list->addChild(row);
        list->setContentOffset({0, offset}, false);
        EXPECT_EQ(detailsOf(player::Misfit::InUnsafeRoom).size(), isFound ? 1u : 0u) << rowAt << " at " << offset;
    }
}

}  // namespace
}  // namespace plumvale
