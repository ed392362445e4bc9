#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "support/StageTest.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/map/VTMapLayer.h"

namespace vantor2d {
namespace {

/// Twenty pages, each as high as the view.
class MapLayerTest : public StageTest {
protected:
    MapLayerTest() {
        Files::setPackageRoot(package_.path());
        std::vector<std::string> images;
        for (int page = 0; page < 20; ++page) {
            images.push_back(formatText("%d.png", page));
            EXPECT_TRUE(Image({4, 4}).savePng(package_.path(images.back())));
        }
        map_ = VTMapLayer::create(images, 100, {400, 400}, {400, 400}, {});
    }

    std::vector<int> loadedPages() const {
        std::vector<int> pages;
        for (int page = 0; page < map_->getNumberOfPage(); ++page) {
            if (map_->getPage(page)->isLoaded()) pages.push_back(page);
        }
        return pages;
    }

    TemporaryFolder package_;
    Retained<VTMapLayer> map_;
};

TEST_F(MapLayerTest, KeepsAWindowOfPagesAndBringsRecentOnesBackFromItsCache) {
    map_->showInNode(scene_, {});
    EXPECT_EQ(loadedPages(), (std::vector{0, 1, 2, 3, 4, 5, 6}));

    map_->setContentOffset({0, -5 * 400}, false);
    player::wait(0.1);
    EXPECT_EQ(loadedPages(), (std::vector{2, 3, 4, 5, 6, 7, 8}));
    map_->setContentOffset({}, false);
    EXPECT_TRUE(map_->getPage(0)->isDisplayed());

    map_->setContentOffset({0, map_->minOffsetY()}, false);
    player::wait(0.1);
    EXPECT_EQ(loadedPages(), (std::vector{13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(map_->getPage(19)->isDisplayed());
}

TEST_F(MapLayerTest, OfTwoCachedPagesAsFarFromTheViewTheLaterMakesRoom) {
    map_->showInNode(scene_, {});
    // Up to page 15, then back to page 11: when page 18 leaves, pages 5 and 17 are as far from the view, and 17 goes.
    for (const float page : {15, 11}) {
        map_->setContentOffset({0, -page * 400}, false);
        player::wait(0.1);
    }
    map_->setContentOffset({0, -5 * 400}, false);
    EXPECT_TRUE(map_->getPage(5)->isLoaded()) << "at once, from the cache";
    EXPECT_FALSE(map_->getPage(7)->isLoaded()) << "from its file, later";
}

TEST_F(MapLayerTest, DistancesFromTheViewAreComparedInWholePoints) {
    // Pages a quarter point higher than the view. Back near page 10, when page 17 leaves, pages 4 and 16 are 2001
    // whole points away, and 16 goes, though 4 is three quarters of a point farther.
    std::vector<std::string> images;
    for (int page = 0; page < map_->getNumberOfPage(); ++page) images.push_back(formatText("%d.png", page));
    map_ = VTMapLayer::create(images, 100, {400, 400}, {400, 400.25f}, {});
    map_->showInNode(scene_, {});
    for (const float offset : {14 * 400.25f, 10 * 400.25f + 0.5f}) {
        map_->setContentOffset({0, -offset}, false);
        player::wait(0.1);
    }
    map_->setContentOffset({0, -4 * 400.25f}, false);
    EXPECT_TRUE(map_->getPage(4)->isLoaded()) << "at once, from the cache";
}

TEST_F(MapLayerTest, StopsOnePointShortOfAPageThatIsNotReady) {
    Files::remove(package_.path("2.png"));
    map_->showInNode(scene_, {});
    player::drag({200, 390}, {200, 10}, 0.1);
    player::wait(3);
    EXPECT_TRUE(near(map_->getContentOffset(), {0, -399}));
}

}  // namespace
}  // namespace vantor2d
