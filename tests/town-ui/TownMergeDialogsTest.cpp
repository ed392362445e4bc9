/*
 * Checks that the town screen reaches dialogs belonging to the merge game: the energy store from
 * its counter, and the pinata party from the popup chain on entry. SetUp connects the dialogs
 * before a layer exists, and enter() then puts the town on the stage.
 */
#include "engine/scene/Stage.h"
#include "merge-ui/MergeDialogs.h"
#include "merge-ui/pinata/PinataPartyStateAlert.h"
#include "merge-ui/store/MergeEnergyStoreAlert.h"
#include "merge/pinata/PinataPartyData.h"
#include "town-ui/TownLayer.h"
#include "town-ui/TownUiTest.h"

namespace plumvale {
namespace {

/// The town with the merge game's dialogs connected as start-up connects them.
class TownMergeDialogsTest : public TownUiTest {
protected:
    void SetUp() override {
        TownUiTest::SetUp();
        connectMergeDialogs();
    }

    TownLayer* enter() {
        town_ = TownLayer::create(LayerType::None, false);
        screen_ = town_;
        Stage::replaceScene(LayerBoard::builtSceneWith(town_));
        return town_;
    }
    // Gives null after ten seconds without an enabled dialog. The casts in the tests turn that
    // into a plain failed expectation.
    AlertBoard* waitForAlert() const {
        if (!player::waitUntil([this] { return town_->hasAlert() && town_->getAlert()->isEnabled(); }, 10)) {
            return nullptr;
        }
        return town_->getAlert();
    }
    bool settle() const {
        return player::waitUntil(
            [this] {
                // The condition acts as well as looks: each poll closes an enabled dialog with the
                // back key, so a chain of several popups is worked through one by one. A dialog
                // that ignores that key would use up the twenty seconds.
                if (town_->hasAlert() && town_->getAlert()->isEnabled()) player::pressBack();
                return town_->isAutoPopupDone() && town_->isLayerEnabled() && !town_->hasAlert();
            },
            20);
    }

    Retained<TownLayer> town_;
};

TEST_F(TownMergeDialogsTest, TheTownsEnergyCounterOpensTheEnergyStore) {
    enter();
    ASSERT_TRUE(settle());
    player::tap(*town_->getTopCommonPanel()->getMainPanel(MainPanelType::Energy));
    EXPECT_NE(dynamic_cast<MergeEnergyStoreAlert*>(waitForAlert()), nullptr);
}

TEST_F(TownMergeDialogsTest, ThePinataPartyIsAnnouncedInTheTownsChain) {
    reachTownLevel(9);
    enter();
    auto* start = dynamic_cast<PinataPartyStateAlert*>(waitForAlert());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getStatus(), PinataPartyStateAlert::Status::Start);
    EXPECT_TRUE(merge()->getPinataPartyData()->isActive());
}

}  // namespace
}  // namespace plumvale
