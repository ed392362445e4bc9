/*
 * Puts a hub on stage whose pop-up order and entries the test chooses. addEntry registers a
 * factory, so it must come before the showHub call whose hub is to have the entry. Then
 * waitForAlert and closeAlert step through the dialogs, and chainFinished tells when the chain is
 * over.
 */
#include "support/HubTest.h"

#include "engine/scene/Stage.h"
#include "hub/buttons/MainMenuItem.h"
#include "settings/QuitGameAlert.h"
#include "ui/Kit.h"

namespace plumvale {

TestHub::TestHub(LayerType from) : MainLayerBoard(LayerType::LevelMap, from) {
    listenToAppEvents();
}

bool TestHub::createView() {
    if (!MainLayerBoard::createView()) return false;
    disableLayer();
    return true;
}

void TestHub::createTopUIItems() {
    createTopCommonPanel(MainTopCommonPanel::Layout::LevelMap);
}

void TestHub::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    delayCheckAutoPopup(0.2f);
}

MainMenuItem* TestEntry::createMenuItem() {
    if (!setup_.hasButton) return nullptr;
    button = MainMenuItem::createItem<MainMenuItem>();
    button->initWithImage("Common/icon_coins_1.png", nullptr);
    button->showTitleLabel("Common.Free");
    return button;
}

bool TestEntry::checkPopup(PopupCheck check) {
    // The exchange runs only for the matching check, so other checks do not use up the notice. The
    // first match reads false and goes on; later ones read true and stop here.
    if (check != setup_.check || std::exchange(noticeShown_, true)) return false;
    if (setup_.shown) setup_.shown->push_back(setup_.name);
    return hub_.openAlert(QuitGameAlert::create(), {.restart = HubAlertOptions::Restart::Always});
}

bool TestEntry::onPendingPurchaseCompleted(IAPProductID id) {
    if (id != setup_.soldBy || !button) return false;
    button->setVisible(false);
    return true;
}

void HubTest::addEntry(TestEntry::Setup setup) {
    // Each hub gets its own entry from a copy of the setup, so the notice can show again in a new
    // hub. The copies share the list behind shown, which must outlive them.
    HubEntry::add([setup](MainLayerBoard& hub) { return std::make_unique<TestEntry>(hub, setup); });
}

TestHub* HubTest::showHub(LayerType from, const std::function<void(TestHub&)>& arrange) {
    hub_ = make<TestHub>(from);
    if (arrange) arrange(*hub_);
    screen_ = hub_.get();
    Stage::replaceScene(LayerBoard::builtSceneWith(hub_));
    player::wait(0.5);
    return hub_;
}

AlertBoard* HubTest::waitForAlert() const {
    if (!player::waitUntil([this] { return hub_->hasAlert() && hub_->getAlert()->isEnabled(); }, 5)) return nullptr;
    return hub_->getAlert();
}

void HubTest::closeAlert() {
    ASSERT_TRUE(waitForAlert());
    player::pressBack();
    player::wait(1);
}

bool HubTest::chainFinished() const {
    return hub_->isAutoPopupDone() && hub_->isLayerEnabled();
}

}  // namespace plumvale
