#pragma once

#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "level/boosters/BoosterCfg.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// The player's stock of one booster, saved in the user file. Change it through `UserData`, which tells the screens.
class Booster : public Coded<TrackedRecord> {
public:
    static constexpr char kCoderKey_BoosterType[] = "1";
    static constexpr char kCoderKey_BoosterCount[] = "2";
    static constexpr char kCoderKey_BoosterLocked[] = "3";
    static constexpr char kCoderKey_UnlimitedStartTime[] = "4";
    static constexpr char kCoderKey_UnlimitedEndTime[] = "5";

    static Booster* create() { return make<Booster>(); }
    static Booster* createWithType(BoosterType type);
    bool initWithType(BoosterType type);

    BoosterType getType() const { return type_; }
    /// Null when the configuration has no entry for the type.
    BoosterCfg* getBoosterCfg() const;
    int getPriceForCount(int count) const;

    int getCount() const { return count_; }
    /// Play stops at the most that it fills a stock to; a purchase goes on to the most that a purse holds.
    void addCount(int count, Credit credit = Credit::Play);
    /// False, and no change, when the player has fewer.
    bool costCount(int count);

    bool isLocked() const { return locked_; }
    /// The first time, this also makes the player a gift of three.
    void unlock();
    /// Every launch unlocks the boosters whose level the player has reached, with their gift: one read from `coder` as
    /// locked beyond that level is none that the game wrote, and reads as unlocked, so that its gift is not paid twice.
    /// It damages the record where the save held it so.
    void refuseLockedPast(const VTCoder& coder, int levelReached);

    bool isUnlimited() { return getUnlimitedRemainSeconds() > 0; }
    int getUnlimitedRemainSeconds();
    void addUnlimitedTime(int minutes);

private:
    void code(Fields& fields) override;

    BoosterType type_ = BoosterType::None;
    int count_ = 0;
    bool locked_ = true;
    UnlimitedWindow unlimited_;
    mutable Retained<BoosterCfg> cfg_;
};

}  // namespace plumvale
