/*
 * Checks the shared widgets, from skeletons, buttons and badges to panels, blur and flights, by
 * building each one, changing it and measuring what is then on screen. Sizes and places are
 * compared after transforms into one common space, since widgets scale, tilt and nest their parts.
 * Several tests repeat their checks in every supported language, because the length of the words
 * drives the layout. Those loops remove the widget at the end of each pass, so that the next
 * lookup by text or type cannot find a leftover. Tests that take a widget off and show it again
 * hold it in a Retained meanwhile.
 */
#include <functional>

#include "app/config/DataConfig.h"
#include "engine/base/Log.h"
#include "engine/graphics/ColorLayer.h"
#include "platform/ads/AdCallbacks.h"
#include "support/Pixels.h"
#include "support/Reading.h"
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/animation/UISpineRes.h"
#include "ui/buttons/StoreItems.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/PictureFaces.h"
#include "ui/motion/ActionUtil.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/widgets/BlurNode.h"
#include "ui/widgets/DiscountNode.h"
#include "ui/widgets/ProgressNode.h"
#include "ui/widgets/ReminderNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

using WidgetsTest = UiTest;

/// Whether the boxes of a text's glyphs lie within a rectangle of the screen.
bool inkWithin(const Label& text, const Rect& face) {
    // Starts from the first glyph's box and not from an empty rectangle, which could pull the
    // union towards the origin. The text must therefore have at least one glyph.
    Rect ink = text.toWorldTransform().applyToRect(text.glyphInks().front().box);
    for (const Label::GlyphInk& glyph : text.glyphInks())
        ink = ink.united(text.toWorldTransform().applyToRect(glyph.box));
    // Takes up the rounding of the transforms, so that ink exactly on the rim counts as inside.
    constexpr float kSlack = 0.01f;
    return ink.left() >= face.left() - kSlack && ink.right() <= face.right() + kSlack &&
           ink.bottom() >= face.bottom() - kSlack && ink.top() <= face.top() + kSlack;
}

TEST_F(WidgetsTest, SkeletonsShareTheirDataAndOutliveItsUnloading) {
    UISpineLoader* loader = UISpineLoader::sharedInstance();
    EXPECT_EQ(UISpineRes::getFilePrefix(UISpineFileID::Key), "Spine/Elements/ElementKey/ElementKey");
    EXPECT_EQ(loader->getAnimation(UISpineFileID::None), nullptr);

    auto* clock = show(loopSpine(UISpineFileID::Clock));
    // Weak, so that the test itself does not keep the data alive and the last check can see it go.
    const Weak<UISpineData> data = clock->getSpineData();
    EXPECT_EQ(loader->getAnimation(UISpineFileID::Clock)->getSpineData(), data.get());
    // Unloaded while the clock still plays: the node's own hold on the data has to carry it
    // through the checks that follow.
    loader->unload(UISpineFileID::Clock);
    clock->setCurrentTrackProgress(0.5f);
    player::wait(clock->getDuration("Idle") * 0.75);
    // Half a clip plus three quarters of its length comes to 1.25, which wraps round to 0.25 in a
    // looping clip.
    EXPECT_NEAR(clock->getCurrentTrackProgress(), 0.25f, 0.01f);

    clock->setAnimation("Stop", false, true);
    EXPECT_EQ(clock->getCurrentTrackProgress(), 0) << "A clip without length";
    player::wait(0.2);
    EXPECT_EQ(data.get(), nullptr);
}

TEST_F(WidgetsTest, ThePoolKeepsFiveSkeletonsAndHandsEachOutOnceInOrder) {
    UISpineLoader* loader = UISpineLoader::sharedInstance();
    std::vector<Weak<UISpineAnimation>> nodes;
    for (int i = 0; i < 6; ++i) nodes.push_back(show(loopSpine(UISpineFileID::Clock)));
    // The first node is handed in here and again by the loop below. If it took two of the five
    // places, node 4 would be dropped and the order below would break.
    loader->removeAndCacheAnimation(nodes[0]);
    for (UISpineAnimation* node : nodes) loader->removeAndCacheAnimation(node);
    player::wait(0.1);
    // The sixth finds the pool full and is let go, which the weak reference shows after a moment's
    // wait.
    EXPECT_EQ(nodes[5].get(), nullptr);
    // Nodes come back in the order in which they went in, and five different ones, so none is
    // handed out twice.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loader->getAnimation(UISpineFileID::Clock), nodes[i].get());
}

TEST_F(WidgetsTest, OnlyASettingsButtonFollowsTheLanguageAndItStaysGreyThroughTheChange) {
    auto* settings = show(SettingsAlertMenuItem::create("Common/tick.png", "No.such.key", nullptr));
    auto* answer = show(PositiveAlertMenuItem::createWithTitle("Yes", nullptr));
    const std::string latinFont = answer->getTitleLabel()->getFontName();
    // Disabled before the language changes, because the new font must not bring the enabled
    // colours back with it.
    settings->setEnabled(false);
    setLanguage(VTLanguageType::Japanese);
    EXPECT_NE(settings->getTitleLabel()->getFontName(), latinFont);
    EXPECT_EQ(answer->getTitleLabel()->getFontName(), latinFont);
    // A key without a text is shown as the key itself, and that holds after the change of language
    // too.
    EXPECT_EQ(textOf(settings), "No.such.key");

    // Hidden so that only the settings button can add pixels of the outline colour to the count.
    answer->setVisible(false);
    EXPECT_EQ(Screenshot().count(kGreenItemTitleOutlineColor), 0);
    settings->setEnabled(true);
    // Shows that the count of zero above came from the grey state and not from a colour that this
    // button never draws.
    EXPECT_GT(Screenshot().count(kGreenItemTitleOutlineColor), 0);
}

TEST_F(WidgetsTest, APriceNeverRunsUnderItsLockAndTheStrikeGoesWithTheFullPrice) {
    auto* locked = show(StoreLockedIAPItem::create(nullptr, 420));
    // Centred, leaning on the lock, shrunk, and at last on one line at the smallest size that reads, between the
    // button's end and the lock moved out; the glyphs of each keep clear of the lock by more than a touch.
    for (const char* price : {"$1", "$9.99", "$19.99", "Rp 149.000", "$1"}) {
        locked->updatePrice(price);
        const auto* label = static_cast<const Label*>(player::find(price));
        EXPECT_EQ(label->lineCount(), 1) << price;
        EXPECT_GE(label->getBoundingBox().left(), units(20)) << price;
        // Looked up anew for each price, since the lock itself moves to make room.
        const float lockLeft = player::find("Common/icon_lock.png")->getWorldBox().left();
        for (const Label::GlyphInk& glyph : label->glyphInks()) {
            EXPECT_LE(label->toWorldTransform().applyToRect(glyph.box).right(), lockLeft - 2) << price;
        }
    }
    // One too long for the room at the smallest size that reads stays at that size.
    locked->updatePrice("Rp 1.499.000,00");
    const auto* longest = static_cast<const Label*>(player::find("Rp 1.499.000,00"));
    // The size on screen is the font's size times the label's scale, so the limit holds whichever
    // of the two does the shrinking.
    EXPECT_NEAR(longest->getFontSize() * longest->getScale(), kSmallestTextSize, 0.01);

    auto* offer = show(makePriceButton("$1", 420, nullptr));
    offer->updatePrice("$2", "$5");
    EXPECT_EQ(textOf(offer), "$2 $5");
    offer->updatePrice("$5");
    // With one price there is nothing to strike out, so both the old figure and the line across it
    // must go.
    EXPECT_EQ(textOf(offer), "$5");
    EXPECT_EQ(player::find("Common/discountLine.png"), nullptr);
}

TEST_F(WidgetsTest, AVideoButtonsBadgeMakesWayForItsTitleRatherThanShrinkItInEveryLanguage) {
    struct Case {
        const char* what;
        std::function<CommonVideoItem*()> make;
        const char* title;
    };
    // The widths of the stores' rows and of the submarine tower's claim.
    const Case cases[] = {
        {"merge store", [] { return CommonVideoItem::createGreenSmall(nullptr, 430); }, "Common.Free"},
        {"energy and life stores", [] { return CommonVideoItem::createGreenSmall(nullptr, 450); }, "Common.Free"},
        {"coin store", [] { return CommonVideoItem::createGreenSmall(nullptr, 500); }, "Common.Free"},
        {"merge tip", [] { return CommonVideoItem::createBlueSmall(nullptr, 500); }, "Common.Free"},
        {"claim", [] { return CommonVideoItem::createGreenBig(nullptr, 625, gameText("Common.Claim")); },
         "Common.Claim"},
    };
    // A title may shrink by its font or by its scale, so only the product of the two can be
    // compared.
    const auto drawnSize = [](const Label& label) { return label.getFontSize() * label.getScale(); };
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        setLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(formatText("%s, %s", c.what, VTLanguageManager::getLanguageCode(language).c_str()));
            CommonVideoItem* video = show(c.make());
            // Shown first without the badge to get the size that the title has when it need not
            // share its room. The same label is measured again with the badge, so the second call
            // must keep the node.
            video->showTitle(false);
            const auto* title = dynamic_cast<const Label*>(player::find(gameText(c.title)));
            ASSERT_NE(title, nullptr);
            const float withoutBadge = drawnSize(*title);
            video->showTitle(true);
            EXPECT_NEAR(drawnSize(*title), withoutBadge, 0.01f);
            const Rect badge = video->getReminderNode()->getBoundingBox();
            for (const Label::GlyphInk& glyph : title->glyphInks()) {
                // Tested glyph by glyph, because the badge may lie over empty parts of the title's
                // box. Both rectangles are in the space of the parent that badge and title share.
                const Size overlap = badge.intersection(title->toParentTransform().applyToRect(glyph.box)).size;
                // The area is zero as soon as one side is, so a badge that merely touches a
                // glyph's edge passes.
                EXPECT_EQ(overlap.width * overlap.height, 0) << "the badge on a glyph";
            }
            // Otherwise the next case's search for the same words could find this button's title.
            video->removeFromParent();
        }
    }
}

TEST_F(WidgetsTest, AVideoButtonShowsTheTitleItIsGivenBeforeOrAfterItShowsOne) {
    // Disabled, so that no badge adds its mark to the text.
    CommonVideoItem* early = show(CommonVideoItem::createGreenSmall(nullptr, 500));
    early->setTitleString(gameText("Common.Claim"));
    early->showTitle(false);
    EXPECT_EQ(textOf(early), gameText("Common.Claim"));

    CommonVideoItem* late = show(CommonVideoItem::createGreenSmall(nullptr, 500));
    late->showTitle(false);
    EXPECT_EQ(textOf(late), gameText("Common.Free"));
    late->setTitleString(gameText("Common.Claim"));
    EXPECT_EQ(textOf(late), gameText("Common.Claim"));
    late->showLoading();
    // Set while the loading state is up; the title has to be remembered until it is shown again.
    late->setTitleString(gameText("Common.Free"));
    late->showTitle(false);
    EXPECT_EQ(textOf(late), gameText("Common.Free"));
}

TEST_F(WidgetsTest, AFreeGiftsWordShrinksToTheWidthItIsGiven) {
    StoreFreeItem* gift = show(StoreFreeItem::create(nullptr, 420));
    const Node* word = player::find(gameText("Common.Free"));
    ASSERT_NE(word, nullptr);
    // Not so narrow that the word would drop below the smallest size that reads.
    const float narrower = 0.8f * word->getBoundingBox().size.width;
    // The setter takes design units while boxes are measured in points, hence the division by the
    // length of one unit.
    gift->setLabelPerfectWidth(narrower / units(1));
    EXPECT_NEAR(word->getBoundingBox().size.width, narrower, 0.5f);
}

TEST_F(WidgetsTest, ABadgeShowsOneStyleAtATimeAndFitsLongNumbers) {
    auto* badge = show(ReminderNode::createDot());
    badge->setNum(7, false);
    // The badge began as a dot, so giving it a number must take the dot's picture away.
    EXPECT_EQ(player::find("Common/Reminder/dot.png"), nullptr);
    badge->setHintAnimation(false);
    badge->setNum(128, true);
    player::wait(1);
    // Three digits are shrunk to the width that the badge allows, with the wait letting the
    // animated change finish.
    EXPECT_NEAR(player::find("128")->getWorldBox().size.width, units(62), 0.1f);
    badge->setStyle(ReminderNode::Style::Dot);
    // Back to a dot, the number must go as well, so that no text is left.
    EXPECT_EQ(textOf(badge), "");
}

TEST_F(WidgetsTest, ADiscountBadgeHoldsItsWordsOnItsFaceAtASizeThatReadsInEveryLanguage) {
    // The store's burst, with its figure and word tilted, and the Valentine sale's heart, which grows from its top.
    const DiscountOptions heart{.backgroundFrameName = "HolidaySaleAlert/Valentine_discountBg.png",
                                .fontSize1 = 120,
                                .fontSize2 = 115,
                                .position1 = {175, 220},
                                .position2 = {145, 100},
                                .maxWidth = 260,
                                .rotation = 10,
                                .growsFrom = anchor::kTop};
    ScopedSheet sheet("Alert/HolidaySale/HolidaySaleAlert");
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        setLanguage(language);
        for (const bool isHeart : {false, true}) {
            SCOPED_TRACE(formatText("%s, %s", isHeart ? "heart" : "burst",
                                    VTLanguageManager::getLanguageCode(language).c_str()));
            DiscountNode* badge = show(isHeart ? DiscountNode::create(40, heart) : DiscountNode::create(40));
            // The picture has to be the badge's first child; the cast and the check after it catch
            // a change in that order.
            auto* picture = dynamic_cast<Sprite*>(badge->ownChildren().front().get());
            ASSERT_NE(picture, nullptr);
            const float grown = picture->getScale();
            EXPECT_GE(grown, 1);
            // The point that it grows from stays where the badge has it.
            const auto pointOf = [](const Rect& box, Vec2 share) {
                return box.origin + Vec2(share.x * box.size.width, share.y * box.size.height);
            };
            // The burst grows evenly about its centre, while the heart hangs from its top and
            // grows downwards.
            const Vec2 from = isHeart ? anchor::kTop : anchor::kCenter;
            EXPECT_NEAR(pointOf(picture->getWorldBox(), from).y, pointOf(badge->getWorldBox(), from).y, 0.01f);
            EXPECT_NEAR(pointOf(picture->getWorldBox(), from).x, pointOf(badge->getWorldBox(), from).x, 0.01f);
            const std::vector<Rect> faces = facesOf(*picture);
            ASSERT_EQ(faces.size(), 1u) << "a badge's words keep to one face";
            const Rect face = picture->toWorldTransform().applyToRect(faces.front());
            // Zero stands for no text measured yet, so the first label sets the value and later
            // ones can only lower it.
            float smallest = 0;
            for (const Label* text : player::findAll<Label>()) {
                SCOPED_TRACE(text->getString());
                EXPECT_TRUE(inkWithin(*text, face)) << "ink off the face";
                // The length of the transformed y axis gives the total scale of all parents even
                // when the text is tilted, where a single matrix entry would come out too small.
                // The last factor turns the result into points on a phone.
                const float shown =
                    text->getFontSize() * text->toWorldTransform().yAxis.length() * phonePointsPerPoint();
                smallest = smallest > 0 ? std::min(smallest, shown) : shown;
            }
            EXPECT_GE(smallest, kSmallestTextSize * 0.999f);
            // It grows only as far as it must for its smallest text to read.
            if (grown > 1) {
                // A badge that grew further than needed would have its smallest text above the
                // limit, so the two must meet.
                EXPECT_NEAR(smallest, kSmallestTextSize, 0.01f);
            }
            // Shown again, it grows from its own size, not from the grown one.
            const Retained<DiscountNode> held(badge);
            badge->removeFromParent();
            show(badge);
            EXPECT_FLOAT_EQ(picture->getScale(), grown);
            badge->removeFromParent();
        }
    }
}

TEST_F(WidgetsTest, ADiscountBadgeKeptWithinItsRoomMovesInFromTheSidesThatItGrowsPastAndStaysSoOnStage) {
    // As the play-on offer's, which grows from its top left out over its button's end, where the screen's side is, and
    // down past the foot of the strip that clips it.
    setLanguage(VTLanguageType::Russian);
    Node* room = show(Node::create(Size(300, 200)));
    const auto inRoom = [room](const Node& picture) {
        // A bounding box is in the space of the node's parent, so it goes from there to the world
        // and then back into the room.
        const Transform toRoom = room->toWorldTransform().inverse() * picture.getParent()->toWorldTransform();
        return toRoom.applyToRect(picture.getBoundingBox());
    };
    // The free badge is the counter-check: it must stick out on both sides, or the kept one would
    // prove nothing.
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "kept" : "free");
        DiscountNode* badge = DiscountNode::create(40, {.growsFrom = anchor::kTopLeft});
        // Ten points from the right side and ten above the foot: growing from its top left, the
        // picture runs past both.
        badge->setPosition({room->width() - 10, 10});
        room->addChild(badge);
        if (isKept) badge->keepWithin(*room, Rect({}, room->getContentSize()));
        const Node& picture = *badge->ownChildren().front();
        const Rect kept = inRoom(picture);
        // One comparison serves both passes, since being inside must be true when kept and false
        // when free.
        EXPECT_EQ(kept.right() <= room->width() + 0.01f, isKept) << kept.right();
        EXPECT_EQ(kept.bottom() >= -0.01f, isKept) << kept.bottom();
        // Fitted again as it comes on stage, it moves in from its own place, not from where it was kept.
        const Retained<DiscountNode> held(badge);
        badge->removeFromParent();
        room->addChild(badge);
        // If the shift were added to the place already shifted, the second fitting would land
        // further in than the first.
        EXPECT_NEAR(inRoom(picture).left(), kept.left(), 0.01f);
        badge->removeFromParent();
    }
}

TEST_F(WidgetsTest, ABadgeWithoutAPictureKeepsItsWordsOnTheFaceOfTheCardThatItIsSetOnInEveryLanguage) {
    // As the energy sale's: a tilted figure and word straight on a card, set in its corner, where its rim rounds off.
    const DiscountOptions bare{.backgroundFrameName = "", .backgroundSize = {250, 250}, .rotation = -12};
    constexpr char kCard[] = "MergeLayer/Alert/MergeEnergySaleCellBg_2.webp";
    ScopedPictures pictures;
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        setLanguage(language);
        SCOPED_TRACE(VTLanguageManager::getLanguageCode(language));
        // As a sale's cell holds them: the card's picture, scaled in a group of its own, and beside it the badge, its
        // words over the top of the card's face and its left, put together before the cell is shown.
        Node* card = pictures.show(kCard);
        Node* cell = Node::create(card->getBoundingBox().size);
        place(card, cell);
        const auto* picture = dynamic_cast<const Sprite*>(card->ownChildren().front().get());
        ASSERT_NE(picture, nullptr);
        const std::vector<Rect> faces = facesOf(*picture);
        ASSERT_EQ(faces.size(), 1u);
        // The face is given in the picture's space, and the picture sits in the card, which sits
        // in the cell; the two transforms are applied in that order, inner first. World transforms
        // come later, once the cell is shown.
        const Rect onCell = (card->toParentTransform() * picture->toParentTransform()).applyToRect(faces.front());
        // The badge is set 60 units right of and 50 below the face's top left corner.
        place(DiscountNode::create(40, bare), cell, Spot(Vec2(onCell.left(), onCell.top()) + units(Vec2(60, -50))));
        show(cell);
        const Rect face = picture->toWorldTransform().applyToRect(faces.front());
        for (const Label* text : player::findAll<Label>()) {
            SCOPED_TRACE(text->getString());
            EXPECT_TRUE(inkWithin(*text, face)) << "ink off the face";
        }
        cell->removeFromParent();
    }
}

TEST_F(WidgetsTest, ProgressEndsOnItsValueAndNeverCountsBackwardsOnTheWayUp) {
    auto* bar = show(ProgressNode::create(
        {.barFrameName = "Common/tipBg.png", .labelPrefix = "Common/Number/", .barWidth = 1000, .barMinWidth = 35}));
    // Goes one past the maximum: at 23 of 22 the animated bar must stop at "22/22".
    for (int value = 1; value <= 23; ++value) {
        bar->updateProgress(value, 22, true);
        for (int step = 0; step < 20; ++step) {
            player::wait(1 / 60.0);
            // The number before the slash is read, as parsing stops there. On the way from 7 to 8
            // it may show 7 or more, never less.
            ASSERT_GE(std::atoi(textOf(bar).c_str()), value - 1);
        }
        EXPECT_EQ(textOf(bar), std::to_string(std::min(value, 22)) + "/22");
    }
    bar->updateProgress(12, 10, false);
    // A maximum of zero is no progress that can be shown, so the call must leave the earlier
    // "12/10" as it is.
    bar->updateProgress(3, 0, false);
    EXPECT_EQ(textOf(bar), "12/10");

    // Of a bar 1000 wide, 0.001 would be 1 and is raised to the minimum of 35, while exactly 0
    // stays empty and 0.5 gives 500.
    for (const auto& [fraction, length] : {std::pair(0.001f, 35), {0.f, 0}, {0.5f, 500}}) {
        bar->updateProgress(fraction, false);
        EXPECT_NEAR(player::find("Common/tipBg.png")->width(), units(length), 0.01f);
    }
}

TEST_F(WidgetsTest, PanelsSlideOffAndBackAndTheBottomOneMakesRoomForTheBannerUnlessHidden) {
    // One point smaller on each side, so that a panel parked flush against the screen's edge does
    // not count as still visible.
    const Rect screen{{1, 1}, View::size() - Size(2, 2)};
    // The bottom edge has to come last: the loop leaves its panel in the variable, and the banner
    // checks below work on that one.
    const std::pair<DirectionType, Vec2> edges[] = {{DirectionType::Up, anchor::kTop},
                                                    {DirectionType::Left, anchor::kLeft},
                                                    {DirectionType::Right, anchor::kRight},
                                                    {DirectionType::Down, anchor::kBottom}};
    UIPanel* panel = nullptr;
    for (const auto& [edge, side] : edges) {
        const Vec2 home = View::size().at(side);
        panel = place(UIPanel::create(edge, 100, 100, 0.8f), screen_, home, side);
        panel->hiddenAction();
        player::wait(0.4);
        EXPECT_FALSE(panel->getWorldBox().intersects(screen));
        panel->showAction();
        player::wait(0.4);
        EXPECT_LT(panel->getPosition().distanceTo(home), 0.01f);
    }

    // Moved off its place by hand, so that the dismissal has something to put back.
    panel->setPositionY(77);
    AdBannerCallback::adBannerWillDismiss();
    player::wait(0.4);
    EXPECT_NEAR(panel->getPosition().y, 0, 0.01f);
    panel->hiddenAction();
    AdBannerCallback::adBannerWillDisplay();
    player::wait(0.4);
    // Making room for the banner would lift the panel, which must not bring a hidden one into
    // view.
    EXPECT_FALSE(panel->getWorldBox().intersects(screen));
}

TEST_F(WidgetsTest, ABlurSoftensEdgesAndKeepsItsPictureUntilItIsChanged) {
    auto* blur = show(BlurNode::create());
    blur->addChild(ColorLayer::create(color::kBlack));
    Node* square = ColorLayer::create(color::kWhite, {200, 200});
    blur->addChild(square);
    // The sample lies on the square's right edge, where white and black blend to about half of
    // 255; a sharp edge would give one or the other.
    EXPECT_NEAR(Screenshot().at({200, 100}).r, 128, 50);

    square->setVisible(false);
    // Hiding a child does not redraw the blurred picture, so the inside of the square is still
    // white here.
    EXPECT_GT(Screenshot().at({100, 100}).r, 240);
    blur->setBlurInfo(4, 2);
    // New blur settings make the picture be drawn again, now without the square.
    EXPECT_LT(Screenshot().at({100, 100}).r, 15);
}

TEST_F(WidgetsTest, AFlightAcrossTheBoardTakesLongerTheFartherItGoesUpToTwoThirdsOfASecond) {
    // Time does not simply follow distance: 750 takes 0.22 and not half of the 0.33 that 1500
    // takes. From 3000 on it stays at 0.66.
    const std::pair<float, float> cases[] = {{0, 0}, {750, 0.22f}, {1500, 0.33f}, {3000, 0.66f}, {4000, 0.66f}};
    for (const auto& [distance, seconds] : cases) {
        EXPECT_NEAR(ActionUtil::flyTimeOfRowCol(units(distance)), seconds, 0.005f) << distance;
    }
}

TEST_F(WidgetsTest, AFlightIsUnbrokenAndEndsOnItsTargetInBoundedTime) {
    // The configuration is loaded before the first flight is made.
    DataConfig::shareInstance()->initConfig();
    for (const auto flight : {ActionUtil::singleFlyAction2, ActionUtil::singleFlyAction}) {
        for (int i = 0; i < 200; ++i) {
            // The targets spiral outwards from 0 to 597 points, turning 0.7 radians each time, to
            // cover many directions. The first target is the start itself.
            const Vec2 to = Vec2::fromAngle(i * 0.7f) * (i * 3);
            Node* node = Node::create();
            Action* action = flight({}, to);
            ASSERT_TRUE(action->duration() > 0.799 && action->duration() < 1.501) << action->duration();

            constexpr int kSteps = 200;
            float length = 0;
            float longestStep = 0;
            // The action is driven by hand and not by the frame clock, so the steps are exactly
            // even.
            action->start(*node);
            for (int step = 1; step <= kSteps; ++step) {
                const Vec2 before = node->getPosition();
                action->seek(action->duration() * step / kSteps);
                length += before.distanceTo(node->getPosition());
                longestStep = std::max(longestStep, before.distanceTo(node->getPosition()));
            }
            EXPECT_LT(node->getPosition().distanceTo(to), 0.2f) << i;
            // No step may reach twice the average one. A jump anywhere on the path would stand out
            // as a single long step.
            EXPECT_LT(longestStep, 2 * length / kSteps) << i;
        }
    }
}

}  // namespace

}  // namespace plumvale
