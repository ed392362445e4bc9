/*
 * Holds small records, each carrying the facts of one event. Apart from the tracking-consent
 * record they have no setters: a create call fixes the contents and the getters read them back.
 * The mission and season records look up player data themselves; the others keep what the caller
 * passes, unchecked.
 */
#pragma once

#include "core/Prelude.h"
#include "liveops/FeatureIds.h"
#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"

// The analytics records that are built and handed to `TAManager` at once.

namespace plumvale {

// Declared without their values, which is enough to store and pass them. Both have int as the
// underlying type; a definition that names a different one would not compile together with these
// lines.
enum class OrderDifficulty;
enum class OrderType;

/// Coins were spent or earned. `userCoins` is the balance before.
class TAEventCoins : public Object {
public:
    // The type of the scene picks the constructor, so the direction cannot disagree with the kind
    // of scene. Spending 100 from a balance of 250 is a TACoinConsume with coins 100 and userCoins
    // 250; isConsumed_ carries the direction, not a sign.
    TAEventCoins(TACoinConsume scene, int coins, int userCoins)
        : isConsumed_(true), consumeScene_(scene), coins_(coins), userCoins_(userCoins) {}
    TAEventCoins(TACoinBonus scene, int coins, int userCoins)
        : bonusScene_(scene), coins_(coins), userCoins_(userCoins) {}
    // One factory serves both constructors through auto; a scene of another type fails to compile.
    static TAEventCoins* create(auto scene, int coins, int userCoins) {
        return make<TAEventCoins>(scene, coins, userCoins);
    }

    // Ask this before reading a scene, since the scene getter of the other direction gives None.
    bool getIsConsumed() const { return isConsumed_; }
    TACoinConsume getConsumeScene() const { return consumeScene_; }
    TACoinBonus getBonusScene() const { return bonusScene_; }
    int getCoins() const { return coins_; }
    int getUserCoins() const { return userCoins_; }

private:
    bool isConsumed_ = false;
    TACoinConsume consumeScene_ = TACoinConsume::None;
    TACoinBonus bonusScene_ = TACoinBonus::None;
    int coins_;
    int userCoins_;
};

/// A rewarded video was watched to its end.
class TAEventVideoAd : public Object {
public:
    TAEventVideoAd(TAVideoAdScene videoScene, int todayCompleted)
        : videoScene_(videoScene), todayCompleted_(todayCompleted) {}
    static TAEventVideoAd* create(TAVideoAdScene videoScene, int todayCompleted) {
        return make<TAEventVideoAd>(videoScene, todayCompleted);
    }

    TAVideoAdScene getVideoScene() const { return videoScene_; }
    int getTodayCompleted() const { return todayCompleted_; }

private:
    TAVideoAdScene videoScene_;
    int todayCompleted_;
};

/// The missions opened, one was completed, or a medal box was claimed.
class TAEventMission : public Object {
public:
    // Each constructor stands for one case: no arguments for the opening, a day and mission for a
    // completion, a box id for a claim. The fields of the other cases stay at 0 or None, and that
    // is how a reader can tell them apart.
    TAEventMission();
    TAEventMission(int day, MissionID missionID);
    explicit TAEventMission(int boxID);
    // The argument count selects the constructor: create(2) gives box 2 with day 0, while
    // create(2, id) gives day 2 with box 0.
    static TAEventMission* create(auto... arguments) { return make<TAEventMission>(arguments...); }

    int getUserLevel() const { return userLevel_; }
    int getDay() const { return day_; }
    MissionID getMissionID() const { return missionID_; }
    int getBoxID() const { return boxID_; }

private:
    int userLevel_;
    int day_ = 0;
    MissionID missionID_ = MissionID::None;
    int boxID_ = 0;
};

/// Where the player stands in the season pass now.
class TAEventSeason : public Object {
public:
    // Copies the season values at construction, so build it after the change to be reported has
    // been made; later progress does not reach an existing record.
    TAEventSeason();
    static TAEventSeason* create() { return make<TAEventSeason>(); }

    int getSeasonID() const { return seasonID_; }
    int getUserLevel() const { return userLevel_; }
    int getSeasonLevel() const { return seasonLevel_; }
    int getSeasonOpenIndex() const { return seasonOpenIndex_; }

private:
    int seasonID_ = 0;
    int userLevel_ = 0;
    int seasonLevel_ = 0;
    int seasonOpenIndex_ = 0;
};

/// A race opened, or one of its rounds began or ended.
class TAEventRaceChallenge : public Object {
public:
    // The round and the ranking are neighbouring ints, so swapped arguments compile without
    // complaint. The record does not tie the ranking to a status; the caller passes a value
    // whatever the status is.
    TAEventRaceChallenge(RaceType raceType, int userLevel, TARaceStatus raceStatus, int raceRound, int raceRanking)
        : raceType_(raceType),
          userLevel_(userLevel),
          raceStatus_(raceStatus),
          raceRound_(raceRound),
          raceRanking_(raceRanking) {}
    static TAEventRaceChallenge* create(RaceType raceType, int userLevel, TARaceStatus raceStatus, int raceRound,
                                        int raceRanking) {
        return make<TAEventRaceChallenge>(raceType, userLevel, raceStatus, raceRound, raceRanking);
    }

    RaceType getRaceType() const { return raceType_; }
    int getUserLevel() const { return userLevel_; }
    TARaceStatus getRaceStatus() const { return raceStatus_; }
    int getRaceRound() const { return raceRound_; }
    int getRaceRanking() const { return raceRanking_; }

private:
    RaceType raceType_;
    int userLevel_;
    TARaceStatus raceStatus_;
    int raceRound_;
    int raceRanking_;
};

/// The player was given a coupon.
class TAEventLuckyCoupon : public Object {
public:
    // The level is an int and the price a float, and each converts to the other implicitly:
    // swapped, 12 and 4.99 would be stored as level 4 and 12 dollars.
    TAEventLuckyCoupon(LuckyCouponType couponType, int userLevel, float maxPaidUSD)
        : couponType_(couponType), userLevel_(userLevel), maxPaidUSD_(maxPaidUSD) {}
    static TAEventLuckyCoupon* create(LuckyCouponType couponType, int userLevel, float maxPaidUSD) {
        return make<TAEventLuckyCoupon>(couponType, userLevel, maxPaidUSD);
    }

    LuckyCouponType getCouponType() const { return couponType_; }
    int getUserLevel() const { return userLevel_; }
    float getMaxPaidUSD() const { return maxPaidUSD_; }

private:
    LuckyCouponType couponType_;
    int userLevel_;
    float maxPaidUSD_;
};

/// The town reached a new level.
class TAEventTownLevelUp : public Object {
public:
    explicit TAEventTownLevelUp(int townLevel) : townLevel_(townLevel) {}
    static TAEventTownLevelUp* create(int townLevel) { return make<TAEventTownLevelUp>(townLevel); }

    int getTownLevel() const { return townLevel_; }

private:
    int townLevel_;
};

/// A step of a building was paid for.
class TAEventTownBuilding : public Object {
public:
    // Three ints in a row: id, level, step. Step 3 of level 2 of building 4 is passed as 4, 2, 3,
    // and no type check catches another order.
    TAEventTownBuilding(int buildingID, int buildingLevel, int buildingStep)
        : buildingID_(buildingID), buildingLevel_(buildingLevel), buildingStep_(buildingStep) {}
    static TAEventTownBuilding* create(int buildingID, int buildingLevel, int buildingStep) {
        return make<TAEventTownBuilding>(buildingID, buildingLevel, buildingStep);
    }

    int getBuildingID() const { return buildingID_; }
    int getBuildingLevel() const { return buildingLevel_; }
    int getBuildingStep() const { return buildingStep_; }

private:
    int buildingID_;
    int buildingLevel_;
    int buildingStep_;
};

/// A customer's order was fulfilled.
class TAEventMergeOrder : public Object {
public:
    // The two enums in the middle cannot be mixed up, but the two ints can: the order id comes
    // first and the town level last.
    TAEventMergeOrder(int orderID, OrderType orderType, OrderDifficulty orderDifficulty, int townLevel)
        : orderID_(orderID), orderType_(orderType), orderDifficulty_(orderDifficulty), townLevel_(townLevel) {}
    static TAEventMergeOrder* create(int orderID, OrderType orderType, OrderDifficulty orderDifficulty, int townLevel) {
        return make<TAEventMergeOrder>(orderID, orderType, orderDifficulty, townLevel);
    }

    int getOrderID() const { return orderID_; }
    OrderType getOrderType() const { return orderType_; }
    OrderDifficulty getOrderDifficulty() const { return orderDifficulty_; }
    int getTownLevel() const { return townLevel_; }

private:
    int orderID_;
    OrderType orderType_;
    OrderDifficulty orderDifficulty_;
    int townLevel_;
};

/// A piñata was smashed.
class TAEventPinataParty : public Object {
public:
    // The town level comes first here, though it is last in the order record; both arguments are
    // ints.
    TAEventPinataParty(int townLevel, int pinataIndex) : townLevel_(townLevel), pinataIndex_(pinataIndex) {}
    static TAEventPinataParty* create(int townLevel, int pinataIndex) {
        return make<TAEventPinataParty>(townLevel, pinataIndex);
    }

    int getTownLevel() const { return townLevel_; }
    int getPinataIndex() const { return pinataIndex_; }

private:
    int townLevel_;
    int pinataIndex_;
};

/// The answer to the tracking-permission prompt of other platforms.
class TAEventATTConsent : public Object {
public:
    ATTDisplayScene getDisplayScene() const { return displayScene_; }
    void setDisplayScene(ATTDisplayScene scene) { displayScene_ = scene; }
    ATTStatus getStatus() const { return status_; }
    void setStatus(ATTStatus status) { status_ = status; }
    ATTPreScene getPreScene() const { return preScene_; }
    void setPreScene(ATTPreScene scene) { preScene_ = scene; }

private:
    // Braces set all three to the zero value of their enum, so a getter called before its setter
    // returns a defined value and not a leftover one.
    ATTDisplayScene displayScene_{};
    ATTStatus status_{};
    ATTPreScene preScene_{};
};

}  // namespace plumvale
