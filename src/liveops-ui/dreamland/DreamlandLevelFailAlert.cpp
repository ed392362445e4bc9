/*
 * Offers a paid second try at a lost ladder step, or ends the run when it is dismissed. The view
 * is built disabled, with the crossed-out pot between the texts and the boosters. Retry pays, logs
 * the event, clears the failed mark, saves and then replaces the game layer; dismissal resets the
 * ladder, saves and goes back to its map. Both write their save before they leave, and in a test
 * alert both just close the dialog.
 */
#include "liveops-ui/dreamland/DreamlandLevelFailAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/dreamland/DreamlandQuitNode.h"
#include "liveops-ui/dreamland/DreamlandStyles.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/DreamlandStages.h"
#include "platform/analytics/TAManager.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/IconGap.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kSheet = "DreamlandLayer/DreamlandLevelFailAlert";
constexpr const char* kBackground = "DreamlandLayer/DreamlandLevelFailAlertBg.webp";
constexpr float kRetryY = 180, kRetryWidth = 850, kRetryScale = 0.9f;

constexpr LabelStyle kRetryTitleStyle = kDreamlandTitleStyle.sized({130, {{Cjk, 120}, {Th, 140}}});
constexpr LabelStyle kRetryStyle = kGreenButtonStyle.sized({110, {{Cjk, 100}}}).fitted(390);

DreamlandData& ladder() {
    return *DataManager::currentUser()->getDreamlandData();
}

}  // namespace

// The price is fixed here from the tier of the level's step, so the button shows the same sum that
// is later charged. A null level takes the first tier's price, which leaves retryCoins_ set in
// either case.
DreamlandLevelFailAlert::DreamlandLevelFailAlert(DreamlandLevel* level)
    : PreBoosterAlert(level, LevelTheme::of(LevelDifficulty::Normal),
                      {.backgroundFile = kBackground, .closePosition = {1470, 1830}}),
      retryCoins_(level ? dreamlandTier(level->getDreamlandID()).retryCoins : kDreamlandTiers[0].retryCoins) {
    // Its own, not the difficulty's.
    options_.closeFile = "DreamlandLevelFailAlert/button_close.png";
}

void DreamlandLevelFailAlert::load() {
    PreBoosterAlert::load();
    holdSheet(kSheet);
}

void DreamlandLevelFailAlert::unload() {
    ResourceManager::removeTextureForKey(kBackground);
    PreBoosterAlert::unload();
}

bool DreamlandLevelFailAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("DreamlandRetry.title", kRetryTitleStyle), this, {kMid, perLanguage(1900, {{Hi, 1890}})});
    place(makeLabel("DreamlandRetry.info", kDreamlandInfoStyle), this, {kMid, perLanguage(1600, {{Hi, 1590}})});
    place(makeLostRewardsRow(50), this, {kMid, 1240});
    createBoosters({kMid, 805}, {kMid, 360});
    createRetryButton();
    setEnabled(false);
    return true;
}

void DreamlandLevelFailAlert::createRetryButton() {
    const float lift = units(perLanguage(0, {{Hi, -2}}));
    // The last list lifts the nodes in their order: the text by 0 units, or -2 in Hindi, and the
    // coin and the digits by -10, to bring them onto one line.
    GridNode* face = GridNode::createWithNodes(
        units(kIconGap),
        {makeLabel("Common.Retry", kRetryStyle), SpriteExt::create("DreamlandLevelFailAlert/icon_coins.png"),
         VTLabelSpriteFrame::create(std::to_string(retryCoins_), "DreamlandLevelFailAlert/CoinsNumber/")},
        {lift, units(-10), units(-10)});
    auto* button =
        makeButton(button_frames::kGreenDialog, kRetryWidth, face, [this](MenuItem*) { retryMenuItemAction(); });
    button->setOriginalScale(kRetryScale);
    place(button, menu_, {kMid, kRetryY})->setRepeatBonuceAction(true);
}

void DreamlandLevelFailAlert::retryMenuItemAction() {
    if (isTestAlert()) return dismiss(true);
    // Testing and paying are one call. When it fails, the store opens over this dialog, which
    // stays enabled with the failed mark untouched, so Retry can be pressed again once there are
    // coins.
    if (!DataManager::currentUser()->costCoins(retryCoins_, TACoinConsume::DreamlandRetry, true)) {
        if (CoinStoreAlert* store = CoinStoreAlert::create(TAPayScene::DreamlandRetry)) store->showInNode(this);
        return;
    }
    // The coins are already taken; a second tap before the scene changes must not take them again.
    setEnabled(false);
    const auto* step = static_cast<DreamlandLevel*>(level_.get());
    TAManager::event("mk_dreamland_retry", {{"dreamland_id", std::to_string(step->getDreamlandID())},
                                            {"level_id", std::to_string(step->getLevelID())},
                                            {"open_index", std::to_string(ladder().getOpenIndex())}});
    ladder().clearLevelFailed();
    // The coins and the cleared mark in one save: a kill now neither loses the run nor charges it twice.
    DataManager::saveUserData();
    replaceGameLayer();
}

void DreamlandLevelFailAlert::dismissAlert() {
    if (isTestAlert()) return dismiss(true);
    setEnabled(false);
    // Reset and saved before the map opens, so that a kill on the way does not bring back a run
    // that was given up.
    ladder().reset();
    DataManager::saveUserData();
    goTo(route::Dreamland{});
}

}  // namespace plumvale
