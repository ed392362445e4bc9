#pragma once

#include <functional>
#include <string>

#include "liveops/Reward.h"
#include "ui-lib/scroll/VTTableLayerCell.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace vantor2d {
class VTLabelSpriteFrame;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

class SpriteExt;

/// The heights of the season table's rows, in units.
constexpr float kTopTableCellHeight = 385;
constexpr float kRewardTableCellHeight = 400;
constexpr float kFooterTableCellHeight = 70;

/// A row of the season table, whose buttons are in a menu that gives way to the table's scrolling.
class TreasureSeasonTableCell : public VTTableLayerCell {
public:
    bool init(std::string identifier);
    virtual void setEnabled(bool) {}

protected:
    VTScrollMenu* menu_ = nullptr;
};

/// The headers of the two tracks: the free one leads to the help, the golden one to the golden ticket.
class TreasureSeasonTopCell : public TreasureSeasonTableCell {
public:
    static TreasureSeasonTopCell* create(std::string identifier, std::function<void()> freeTapped,
                                         std::function<void()> goldenTapped) {
        return build<TreasureSeasonTopCell>(std::move(identifier), std::move(freeTapped), std::move(goldenTapped));
    }
    bool init(std::string identifier, std::function<void()> freeTapped, std::function<void()> goldenTapped);
};

/// One card of a season level, free or golden: hidden without a reward, locked ahead of the season, with its Claim
/// button once reached, and ticked once claimed.
class TreasureSeasonRewardCellMenuItem : public MenuItemSpriteExt {
public:
    std::function<void(TreasureSeasonRewardCellMenuItem*)> clickCallback;

    static TreasureSeasonRewardCellMenuItem* createWithLevelID(int level, bool golden) {
        return build<TreasureSeasonRewardCellMenuItem>(level, golden);
    }
    bool init(int level, bool golden);

    void reload(int level);
    void updateState();
    void showClaimButtonAction();
    void showCollectAction();
    /// The origin without a card.
    Vec2 getItemWorldPosition() const;
    RewardList getRewards() const;
    int getLevelID() const { return levelID_; }
    bool getIsPro() const { return golden_; }
    bool isCollectButtonShown() const;
    bool isGoldLockShown() const;
    bool isChecked() const;
    /// The frame of the card's face.
    const std::string& getCardFrame() const { return cardFrame_; }

    void selected() override;
    void unselected() override;

private:
    void createCardBg();
    void createReward();
    void createGoldLock();
    void createMask();
    void createCheck();
    void createCollectButton();
    Node* createRewardCount(RewardType type, int count) const;
    void rewardMenuItemAction();
    Vec2 collectButtonHome() const;

    int levelID_ = -1;
    bool golden_ = false;
    std::string cardFrame_;
    SpriteExt* card_ = nullptr;
    Node* reward_ = nullptr;
    Node* collectButton_ = nullptr;
    SpriteExt* goldLock_ = nullptr;
    SpriteExt* mask_ = nullptr;
    SpriteExt* check_ = nullptr;
    SpriteExt* collectFaceNormal_ = nullptr;
    SpriteExt* collectFacePressed_ = nullptr;
};

/// The row of a season level: its free card, its badge and its golden card, and the lock line under the last level
/// reached.
class TreasureSeasonRewardCell : public TreasureSeasonTableCell {
public:
    static TreasureSeasonRewardCell* createWithLevelID(int level, std::string identifier) {
        return build<TreasureSeasonRewardCell>(level, std::move(identifier));
    }
    bool init(int level, std::string identifier);

    void reload(int level);
    void setEnabled(bool on) override;
    void setClickRewardMenuItemCallBack(const std::function<void(TreasureSeasonRewardCellMenuItem*)>& callback);
    void updateState();
    void showClaimButton();
    void showCollect(bool golden);
    void showUnlock();
    void showLock();
    /// In world coordinates; the origin before the line exists.
    Vec2 getSplitLinePosition() const;
    virtual int getLevelID() const { return levelID_; }
    TreasureSeasonRewardCellMenuItem* getCard(bool golden) const { return golden ? goldenCard_ : freeCard_; }
    bool isLockLineShown() const;

private:
    void initView();
    void createItem();
    void createLevel();
    void createSplitLine();
    void createLockSplitLine();

    int levelID_ = -1;
    TreasureSeasonRewardCellMenuItem* freeCard_ = nullptr;
    TreasureSeasonRewardCellMenuItem* goldenCard_ = nullptr;
    VTLabelSpriteFrame* levelLabel_ = nullptr;
    SpriteExt* lockLine_ = nullptr;
};

/// Room under the last row.
class TreasureSeasonFooterCell : public VTTableLayerCell {
public:
    static TreasureSeasonFooterCell* create(std::string identifier) {
        return build<TreasureSeasonFooterCell>(std::move(identifier));
    }
    bool init(std::string identifier);
};

}  // namespace plumvale
