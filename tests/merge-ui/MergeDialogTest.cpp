/*
 * Holds what the tests of the merge dialogs share: an exact coin balance, the claiming of a reward
 * pop-up, and a level map whose own pop-ups are out of the way before a test starts.
 */
#include "MergeDialogTest.h"

#include "app/TextTables.h"
#include "engine/scene/Stage.h"
#include "merge-ui/MergeDialogs.h"

namespace plumvale {

void setCoins(int coins) {
    UserData* user = DataManager::currentUser();
    // The purse is emptied first, so the result does not depend on what was in it: with 500 in
    // hand, setCoins(1999) takes 500 and adds 1999.
    user->costCoins(user->getCoinCount(), TACoinConsume::None, false);
    user->addCoins(coins, TACoinBonus::None, true);
}

void claimShownRewards() {
    ASSERT_TRUE(player::waitUntil([] { return player::find(gameText("Common.Claim")) != nullptr; }, 5));
    player::wait(1);
    player::tap(*player::find(gameText("Common.Claim")));
    player::wait(2);
}

void MergeMapTest::SetUp() {
    UiTest::SetUp();
    reachLevel(15);
    connectMergeDialogs();
}

MainMenuLayer* MergeMapTest::enterMap(bool closes) {
    map_ = MainMenuLayer::createWithLevelID(LayerType::None, user()->getCurrentLevelID());
    screen_ = map_.get();
    Stage::replaceScene(LayerBoard::builtSceneWith(map_));
    if (!closes) return map_;
    const bool settled = player::waitUntil(
        [this] {
            // Runs at each poll, so pop-ups that come one after another are closed in turn. A
            // dialog not yet enabled is left until it takes input.
            if (map_->hasAlert() && map_->getAlert()->isEnabled()) player::pressBack();
            return map_->isAutoPopupDone() && map_->isLayerEnabled() && !map_->hasAlert();
        },
        20);
    EXPECT_TRUE(settled);
    return map_;
}

AlertBoard* MergeMapTest::waitForAlert() const {
    if (!player::waitUntil([this] { return map_->hasAlert() && map_->getAlert()->isEnabled(); }, 5)) return nullptr;
    return map_->getAlert();
}

}  // namespace plumvale
