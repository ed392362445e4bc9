/*
 * Drives the scrolling layers with simulated fingers: the plain scroll layer, the clip layer, the
 * table that reuses its cells, and the pager that snaps to a page. The fixtures put a layer on the
 * stage, and the tests drag, wait for glides and springs to end, and compare positions. Moving the
 * content up or to the left makes its offset negative. Where the moment of a touch matters, a test
 * sends single touches through Input instead of a whole drag.
 */
#include "engine/graphics/ColorLayer.h"
#include "engine/input/Input.h"
#include "support/Pixels.h"
#include "support/StageTest.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/scroll/VTScrollPageLayer.h"
#include "ui-lib/scroll/VTTableLayer.h"

namespace vantor2d {
namespace {

// Seconds that the finger lies still before it lifts, so that no glide follows and the offset is
// exactly the way of the finger.
constexpr double kRest = 0.2;

class ScrollLayerTest : public StageTest {
protected:
    Retained<VTScrollLayer> layer_ = show(VTScrollLayer::create({400, 400}, {1000, 2000}));
};

TEST_F(ScrollLayerTest, FollowsADragGlidesOnAfterAFlingAndSpringsBackFromAnEdge) {
    player::drag({300, 300}, {200, 100}, 0.2, kRest);
    player::wait(1);
    EXPECT_TRUE(near(layer_->getContentOffset(), {-100, -200}));

    layer_->setDirection(VTScrollLayer::Direction::Vertical);
    player::drag({300, 300}, {200, 100});
    player::wait(3);
    // The drag itself brings y to -400, while x keeps its -100 in the vertical direction. The
    // glide is the sum of steps that start at 1000 / 60 = 16.7 points a frame and lose a twentieth
    // each time, 16.7 / 0.05 = 333, so y ends near -733.
    EXPECT_TRUE(near(layer_->getContentOffset(), {-100, -400 - 1000 / 60.0 / 0.05}, 2));

    float furthest = 0;
    layer_->didScrollCallback = [&](auto*) { furthest = std::max(furthest, layer_->getContentOffset().y); };
    player::drag({300, 10}, {300, 390}, 0.05);
    player::wait(3);
    // The content must pass its edge at 0 visibly, but no further than the bounce allows, before
    // it springs back.
    EXPECT_GT(furthest, 10);
    EXPECT_LE(furthest, layer_->maxBounceOffsetY());
    EXPECT_TRUE(near(layer_->getContentOffset(), {-100, 0}));
}

TEST_F(ScrollLayerTest, RefusedTouchesDoNotKillTheLayer) {
    layer_->setDirection(VTScrollLayer::Direction::None);
    for (int i = 0; i < 5; ++i) player::tap({100, 100});
    layer_->setDirection(VTScrollLayer::Direction::Both);
    player::drag({300, 300}, {300, 200}, 0.2, kRest);
    EXPECT_TRUE(near(layer_->getContentOffset(), {0, -100}));
}

TEST_F(ScrollLayerTest, ZoomsAboutThePinchAndCentresAPointWhileZooming) {
    layer_->setIsZoomEnabled(true);
    layer_->setMaxZoomScale(3);
    player::pinch({200, 200}, 100, 200);
    EXPECT_NEAR(layer_->getZoomScale(), 2, 0.01);
    // The point between the fingers stays where it was while the content doubles around it.
    EXPECT_TRUE(near(layer_->convertContainerToWorldSpace({200, 200}), {200, 200}, 2));

    // The scale of 9 is held to the maximum of 3. At that scale the point lies far enough from the
    // edges to reach the middle of the view.
    layer_->scrollAndZoomContainerPositionToCenter({600, 900}, 9, 1);
    player::wait(1.5);
    EXPECT_EQ(layer_->getZoomScale(), 3);
    EXPECT_TRUE(near(layer_->convertContainerToWorldSpace({600, 900}), {200, 200}, 1));
}

using ClipLayerTest = PixelTest;

TEST_F(ClipLayerTest, ClipsWhereItIsNowAfterMovingItself) {
    VTClipLayer* clip = show(VTClipLayer::create({100, 100}));
    clip->addChild(ColorLayer::create(kRed, {400, 400}));
    EXPECT_EQ(Screenshot().count(kRed), 100 * 100);
    clip->setPosition(200, 200);
    EXPECT_EQ(Screenshot().count(kRed, {200, 200, 100, 100}), 100 * 100);
    // With as many red pixels in the whole picture as in the new square, none are left at the old
    // place or outside the clip.
    EXPECT_EQ(Screenshot().count(kRed), 100 * 100);
}

/// Fifty rows of 44 points, each with a button, in a view from y 100 to 400.
class TableLayerTest : public StageTest, public VTTableLayerDataSource {
protected:
    TableLayerTest() {
        table_->setPosition(0, 100);
        show(table_.get());
    }

    int tableLayerNumberOfRows(VTTableLayer*) override { return 50; }

    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override {
        VTTableLayerCell* cell = table->dequeueReusableCellWithIdentifier("row");
        if (!cell) cell = makeCell();
        // Set on each request, because a reused cell still carries the tag of its former row.
        cell->setTag(row);
        return cell;
    }

    VTTableLayerCell* makeCell() {
        ++cellsMade_;
        auto* cell = VTTableLayerCell::create("row");
        // Held weakly, so that the list can count living cells without keeping them alive.
        cells_.emplace_back(cell);
        // The button reads the tag when it is pressed, so it reports the row that the cell shows
        // at that moment.
        auto* button = MenuItem::create({200, 44}, [this, cell] { pressedRows_.push_back(cell->getTag()); });
        button->setPosition(100, 22);
        auto* menu = VTScrollMenu::create();
        menu->addChild(button);
        cell->addChild(menu);
        return cell;
    }

    int cellsMade_ = 0;
    std::vector<Weak<VTTableLayerCell>> cells_;
    std::vector<int> pressedRows_;
    // Declared last, because the table is given this fixture as its source: what makeCell() uses
    // is built by the time the table can ask for a cell.
    Retained<VTTableLayer> table_ = VTTableLayer::create({200, 300}, this);
};

TEST_F(TableLayerTest, ReusesItsCellsWhileItScrolls) {
    // Four drags of 220 points make 880, exactly 20 rows of 44, so row 20 is at the top, under the
    // tap.
    for (int i = 0; i < 4; ++i) player::drag({100, 150}, {100, 370}, 1, kRest);
    player::tap({100, 390});
    EXPECT_EQ(pressedRows_, std::vector{20});
    // A slow drag lets each row go a few steps before the next comes in, so the cells it passed are gone.
    EXPECT_LE(std::ranges::count_if(cells_, [](const auto& cell) { return cell.get(); }), 8);

    // There is no row 100, and the table stops with the last row, 49, in view.
    table_->scrollRowToTop(100, true);
    player::wait(1.5);
    EXPECT_EQ(table_->getVisibleCells().rbegin()->first, 49);
}

TEST_F(TableLayerTest, AButtonFiresAfterAWobbleButNotAfterADragOrWhereItIsClipped) {
    player::drag({100, 380}, {104, 380}, 0.1, kRest);
    EXPECT_EQ(pressedRows_, std::vector{0});

    // The finger ends where it began, but 6 points away on the way is already a drag and the press
    // stays cancelled. The 4 points above were not.
    Input::touchDown(0, {100, 380});
    Input::touchMove(0, {106, 380});
    Input::touchMove(0, {100, 380});
    Input::touchUp(0, {100, 380});
    // Row 6 reaches down to y 92.
    player::tap({100, 95});
    // The same button is pressed here, 5 points inside the view, where the tap below its edge did
    // nothing.
    player::tap({100, 105});
    EXPECT_EQ(pressedRows_, (std::vector{0, 6}));
}

TEST_F(TableLayerTest, ACellThatLeavesIsOfferedToTheNextRefreshAlone) {
    // Offsets from the top: at 40 row 7 has come in, at 50 row 0 has left, at 53 row 8 comes in.
    const struct {
        // Row 0 leaves past 44 and row 8 enters past 52. In the second way the refresh at 51 needs
        // no cell, so the one from row 0 is dropped and row 8 gets a new one.
        std::vector<float> way;
        bool reused;
    } cases[] = {{{40, 50, 53}, true}, {{40, 50, 51, 53}, false}};
    for (const auto& [way, reused] : cases) {
        table_->scrollRowToTop(0, false);
        Input::touchDown(0, {100, 150});
        Weak<VTTableLayerCell> first;
        int made = 0;
        for (float offset : way) {
            // Counted just before the last move, so that only a cell made for row 8 makes a
            // difference.
            if (offset == way.back()) made = cellsMade_;
            Input::touchMove(0, {100, 150 + offset});
            // Taken while row 0 is still in view, as it can't be asked for by row once it has
            // left.
            if (offset == 40) first = table_->cellForRow(0);
        }
        ASSERT_TRUE(table_->cellForRow(8));
        EXPECT_EQ(table_->cellForRow(8) == first.get(), reused) << way.size();
        EXPECT_EQ(cellsMade_ - made, reused ? 0 : 1) << way.size();
        player::wait(kRest);
        EXPECT_EQ(first.get() != nullptr, reused) << "a cell that nobody took is released";
        Input::touchUp(0, {100, 150 + way.back()});
        player::wait(3);
    }
}

class PageLayerTest : public StageTest {
protected:
    /// Where it has come to rest, once the page there lies in the middle of the window.
    int restingPage() {
        player::wait(1);
        const float page = pages_->getPageSize().width;
        EXPECT_TRUE(
            near(pages_->getContainer()->getPosition(), {(400 - page) / 2 - page * pages_->getCurrentPage(), 0}));
        return pages_->getCurrentPage();
    }

    Retained<VTScrollPageLayer> pages_ = show(VTScrollPageLayer::create({400, 200}, {400, 200}, 4));
};

TEST_F(PageLayerTest, SnapsToTheNearestPageOrOneFurtherAfterAFlick) {
    // Each drag starts from the page where the one before ended. Slow drags need more than half of
    // 400 to turn the page, so 150 falls back and 250 goes on, while 60 points in a tenth of a
    // second are enough for a flick.
    const struct {
        float way;
        double seconds;
        int page;
    } drags[] = {{100, 0.1, 0}, {-150, 1, 0}, {-250, 1, 1}, {-60, 0.1, 2}, {60, 0.1, 1}};
    for (const auto& [way, seconds, page] : drags) {
        player::drag({300, 100}, {300 + way, 100}, seconds);
        EXPECT_EQ(restingPage(), page) << way;
    }
}

TEST_F(PageLayerTest, ANewPageEndsTheGlideToTheOldOne) {
    // Both ways of scrolling must stop the glide to page 3, or it would carry on after the new
    // page was set.
    for (bool animated : {true, false}) {
        pages_->scrollToPage(3, true);
        player::wait(0.1);
        pages_->scrollToPage(1, animated);
        EXPECT_EQ(restingPage(), 1);
    }
}

TEST_F(PageLayerTest, TakesANewCountOrSizeOfPagesAtOnceOrOnceTheFingerIsUp) {
    int moves = 0;
    pages_->didScrollCallback = [&moves](auto*) { ++moves; };
    pages_->setCurrentPage(3);
    pages_->setNumberOfPage(2);
    EXPECT_EQ(pages_->getCurrentPage(), 1);
    // One callback for the jump to page 3 and one for being moved back to the new last page.
    EXPECT_EQ(moves, 2);
    player::drag({300, 100}, {50, 100}, 1);
    EXPECT_EQ(restingPage(), 1) << "there is no page beyond the last";

    // A negative count is taken as 0, and dragging a pager without pages must still come to rest
    // at page 0.
    pages_->setNumberOfPage(-3);
    EXPECT_EQ(pages_->getNumberOfPage(), 0);
    player::drag({100, 100}, {350, 100}, 1);
    EXPECT_EQ(restingPage(), 0);

    pages_->setNumberOfPage(4);
    pages_->setPageSize({200, 200});
    EXPECT_EQ(restingPage(), 0);
    player::drag({300, 100}, {170, 100}, 1);
    EXPECT_EQ(restingPage(), 1) << "over half of a page of 200";

    // While the finger is down the pages stay under it.
    Input::touchDown(0, {300, 100});
    Input::touchMove(0, {250, 100});
    pages_->setNumberOfPage(1);
    // Page 1 rested at -100 and the finger has moved it by -50. Losing that page changes nothing
    // until the finger lifts.
    EXPECT_TRUE(near(pages_->getContainer()->getPosition(), {-150, 0}));
    Input::touchUp(0, {250, 100});
    EXPECT_EQ(restingPage(), 0);
}

TEST_F(PageLayerTest, LetsTouchesThroughWhenToldAndKeepsWhatIsAddedToTheWindowStill) {
    struct Behind : TouchLayer {
        bool onTouchBegan(Touch&) override { return ++touches, true; }
        int touches = 0;
    };
    auto* behind = make<Behind>();
    behind->enableTouch();
    // Below the pager, so it gets a touch only when the pager lets it through.
    scene_->addChild(behind, -1);
    ASSERT_TRUE(pages_->getSwallowTouch());
    player::tap({200, 100});
    EXPECT_EQ(behind->touches, 0);
    pages_->setSwallowTouch(false);
    player::tap({200, 100});
    EXPECT_EQ(behind->touches, 1);

    auto* arrow = ColorLayer::create(color::kWhite, {20, 20});
    arrow->setPosition(10, 10);
    pages_->addChildToBound(arrow, 5, 7);
    auto* dots = ColorLayer::create(color::kWhite, {40, 10});
    dots->setPosition(100, 5);
    pages_->addChildToBound(dots, 6, "dots");
    player::drag({300, 100}, {50, 100}, 1);
    EXPECT_EQ(restingPage(), 1);
    for (Node* still : {static_cast<Node*>(arrow), static_cast<Node*>(dots)}) {
        // Children added this way belong to the pager and not to its moving container, so their
        // place in the world is the same after a page has turned.
        EXPECT_EQ(still->getParent(), pages_.get());
        EXPECT_TRUE(near(still->toWorld({}), still->getPosition()));
    }
    EXPECT_EQ(arrow->getZOrder(), 5);
    EXPECT_EQ(arrow->getTag(), 7);
    EXPECT_EQ(dots->getZOrder(), 6);
    EXPECT_EQ(dots->getName(), "dots");
}

}  // namespace
}  // namespace vantor2d
