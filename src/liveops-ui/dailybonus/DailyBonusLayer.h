#pragma once

#include <map>
#include <vector>

#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace plumvale {

class DailyBonusCell;
class DailyBonusProgress;
class RewardNode;

/// Why the daily bonus opened. Nothing depends on it.
enum class DailyBonusSource {
    Button = 1,
    Notification = 5,
    ServerTime = 6,
    Foreground = 7,
    AutoPopup = 8,
};

/// The week of daily gifts with the month's bar above it: Claim pays today's gift, a light flies to the bar, and on
/// the month's 8th, 15th, 22nd and 30th claim a box opens with that gift. Otherwise it counts down to the next gift,
/// and turns into Claim at midnight. It runs on the server's clock, and cannot be made without it.
class DailyBonusLayer : public AlertBoard {
public:
    static DailyBonusLayer* create(DailyBonusSource source) { return buildAlert<DailyBonusLayer>(source); }
    explicit DailyBonusLayer(DailyBonusSource source);
    ~DailyBonusLayer() override;

    bool createView() override;
    bool onTouchBegan(Touch& touch) override;
    /// The gifts on the bar go with the rest: the month's gift, which shows over them, has its Claim alone to tap.
    void setEnabled(bool enabled) override;

    void claimMenuItemAction();
    void claimDailyRewardAction(int day);
    void claimMonthlyRewardAction(int giftDay);
    void showMonthlyReward(int giftDay);
    void claimMonthlyRewardCallback(MenuItem* sender);
    void showClaimMenuItem();
    void showTimeLabel();
    void updateTimeLabel();
    /// The light of a claim, from the cell to the end of the bar's fill. Returns the seconds of its flight.
    float showProgressParticle(Vec2 from, Vec2 to);

    DailyBonusSource getSource() const { return source_; }
    DailyBonusCell* getCell(int day) const;
    DailyBonusProgress* getGiftBar() const { return giftBar_; }
    MenuItemSpriteExt* getClaimMenuItem() const { return claimMenuItem_; }
    Node* getTimeMenuItem() const { return timeMenuItem_; }
    LabelExt* getTimeLabel() const { return timeLabel_; }
    const std::vector<Retained<RewardNode>>& getMonthlyRewardNodes() const { return monthlyRewardNodes_; }

private:
    void becomeClaimable();
    void setDayNamesAlike();
    void flyMonthlyBox(Node* box);

    ScopedSheet sheet_{"Alert/DailyBonusLayer/DailyBonusLayer"};
    ScopedPictures pictures_;
    DailyBonusSource source_;
    MenuItemSpriteExt* claimMenuItem_ = nullptr;
    Node* timeMenuItem_ = nullptr;
    LabelExt* timeLabel_ = nullptr;
    DailyBonusProgress* giftBar_ = nullptr;
    std::map<int, Retained<DailyBonusCell>> cells_;
    std::vector<Retained<RewardNode>> monthlyRewardNodes_;
    Menu* monthlyMenu_ = nullptr;
};

}  // namespace plumvale
