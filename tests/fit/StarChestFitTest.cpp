// The star chest's button on a hub: its count keeps clear of its star and of its fill's end for every count of stars,
// at every shape.

#include "host/player/FitCheck.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops/bonuses/StarChestData.h"
#include "support/HubTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

class StarChestFit : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeStarChestEntry);
    }
};

TEST_F(StarChestFit, TheCountKeepsClearOfTheStarAndTheFillAtEveryCount) {
    StarChestData& chest = *user()->getStarChestData();
    const int need = chest.getChestNeedStars();
    for (const Size window : {Size(720, 1280), Size(720, 1560), Size(960, 1280)}) {
        setWindow(window);
        for (int stars = 0; stars < need; ++stars) {
            chest.addNewStars(stars - chest.getStars());
            showHub();
            for (const player::Misplacement& misfit : player::findMisfits()) {
                if (misfit.kind != player::Misfit::IconOnText) continue;
                ADD_FAILURE() << window.width << "x" << window.height << ", " << stars
                              << " stars: " << describe(misfit);
            }
        }
    }
}

}  // namespace
}  // namespace plumvale
