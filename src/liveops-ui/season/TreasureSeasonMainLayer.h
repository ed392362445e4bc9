#pragma once

#include <vector>

#include "liveops/Reward.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/screen/LayerBoard.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class AlertBoard;
class LabelExt;
class MapItemTimerLabel;
class Scale9SpriteExt;
class SpriteExt;
class TreasureSeasonCfg;
class TreasureSeasonData;
class TreasureSeasonRewardCell;
class TreasureSeasonRewardCellMenuItem;

/// The golden ticket's button on the season screen.
class GoldCardMenuItem : public MenuItemSpriteExt {
public:
    static GoldCardMenuItem* create(MenuCallback callback) { return build<GoldCardMenuItem>(std::move(callback)); }
    bool init(MenuCallback callback);
};

/// The season pass, a screen pushed over the hub: the season's countdown, the medal bar with the level being worked
/// towards, the golden ticket, and a row for each of its levels with the free card and the golden one. It catches up
/// with the medals of the wins since the last visit when it opens, and stays disabled until that has played.
class TreasureSeasonMainLayer : public LayerBoard, public VTTableLayerDataSource {
public:
    /// Null when there is no season to show, so that nothing is pushed.
    static Scene* scene();
    static TreasureSeasonMainLayer* create();
    ~TreasureSeasonMainLayer() override;

    bool init();
    void load() override;
    void unload() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    bool onTouchBegan(Touch& touch) override;
    /// The ticket's result and the bonus, as after its dialog.
    void thankForPurchase(IAPTransaction* transaction) override;

    int tableLayerNumberOfRows(VTTableLayer* table) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;
    float tableLayerHeightForRow(VTTableLayer* table, int row) override;

    void setScrollContentOffserWithLevel(int level, bool animated);
    int getRemainSeconds() const;

    VTTableLayer* getTable() const { return table_; }
    GoldCardMenuItem* getGoldCardMenuItem() const { return goldCardItem_; }
    /// The row of a level while it is in view.
    TreasureSeasonRewardCell* getVisibleRewardCell(int level) const;
    /// The medal count as the bar shows it, "3/5".
    const std::string& getMedalCountText() const;
    float getProgressWidth() const;
    Node* getTipNode() const { return tipNode_; }

protected:
    void onEnterTransitionFinished() override;

private:
    enum class RowKind { Top = 1, Reward = 2, Footer = 3 };

    // Building: TreasureSeasonMainLayer.cpp
    void createMainBg();
    void createMain();
    void createScroll();
    void updateTime(int seconds);
    void closeMenuItemAction();
    void helpMenuItemAction();
    void showOnScreen(AlertBoard* alert);
    /// Its own menu, the table's touch and the visible cards.
    void setPartsEnabled(bool enabled);
    float fromTop(float units) const;

    // The medal bar and the level-ups: TreasureSeasonProgress.cpp
    void createProgress();
    void progressMenuItemAction();
    void checkLevelUp();
    void didUpdateProgress();
    void progressActionDone();
    void resetProgress();
    void showLevelUpEffect();
    void showLabelLevelUp();
    float showLevelUpParticle(int level);
    void showUnlockAction(int level);
    void showLockAction(int level);
    void showCollectButton(int fromLevel, int toLevel);
    void setMedalCount(int medals, int needed);
    void setProgressWidth(float width);
    void runCountUp(int from, int to, int needed, float seconds);
    void resizeProgress(float width, float seconds, Action* then);

    // Claims, tips and the golden ticket: TreasureSeasonClaims.cpp
    void onDidRewardMenuItem(TreasureSeasonRewardCellMenuItem* card);
    void showClaimRewardAction(int level, bool golden, Vec2 position);
    void claimStep(int level, bool golden);
    void showTip(bool golden, Vec2 position);
    void showRewardPreview(const RewardList& rewards, bool golden, Vec2 position);
    void showBubble(Node* content, Size bubbleSize, Vec2 contentOffset, Vec2 position);
    void hideTip();
    void activateMenuItemAction();
    void onGoldenTicketPurchased();
    void onPurchaseAlertDismiss();
    void updateGoldCardMenuItem();

    Retained<TreasureSeasonData> seasonData_;
    Retained<TreasureSeasonCfg> seasonCfg_;
    Menu* topMenu_ = nullptr;
    MapItemTimerLabel* timerLabel_ = nullptr;
    Node* progressBg_ = nullptr;
    Scale9SpriteExt* progress_ = nullptr;
    SpriteExt* levelBadge_ = nullptr;
    VTLabelSpriteFrame* levelLabel_ = nullptr;
    LabelExt* medalCountLabel_ = nullptr;
    GoldCardMenuItem* goldCardItem_ = nullptr;
    VTTableLayer* table_ = nullptr;
    Node* tipNode_ = nullptr;
    int tipLevelID_ = -1;
    int tipKind_ = 0;
    std::vector<RowKind> rowKinds_;
    int shownLevelID_ = 0;
    float topLift_ = 0;
};

}  // namespace plumvale
