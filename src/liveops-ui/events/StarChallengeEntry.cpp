#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/events/StarChallengeAlert.h"
#include "liveops-ui/events/StarChallengeItem.h"
#include "liveops/events/StarChallengeData.h"

namespace plumvale {
namespace {

constexpr float kChainSeconds = 0.5f;
constexpr float kAfterStarsSeconds = 1.5f;

StarChallengeData* challenge() {
    return DataManager::currentUser()->getStarChallengeData();
}

/// The star challenge of the week: its button, its dialog once a day, the stars of a win flying into the button, and
/// the coins that a bought challenge still owes at its end.
class StarChallengeEntry
    : public ButtonEntry<StarChallengeItem, HubButtonSlot::StarChallenge, PopupCheck::StarChallenge> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        StarChallengeData* record = challenge();
        record->checkActive();
        if (!record->isActive()) return nullptr;
        return createButton([this] { showStarChallengeLayer(); });
    }

    /// The next challenge, which opens once the last one has rested.
    bool onDayTurned() override { return renewButtonIfDue(); }

private:
    bool checkFeaturePopup() override {
        StarChallengeData* record = challenge();
        if (record->canAutoShow()) {
            record->didAutoShow();  // Before showing: the next run must not show it again.
            if (showStarChallengeLayer()) return true;
        }
        if (!record->isActive() || record->getAddStars() <= 0) return false;
        if (item_) item_->collectStars(record->getAddStars());
        record->didAddStars();
        hub_.delayCheckAutoPopup(kAfterStarsSeconds);
        return true;
    }

    bool showStarChallengeLayer() {
        return hub_.openAlert(StarChallengeAlert::create(),
                              {.hideSides = true, .selling = true, .closed = [this] { closed(); }});
    }

    void closed() {
        StarChallengeData* record = challenge();
        if (item_) {
            item_->updateMenuItem();
            if (!record->isActive()) hub_.hideMenuItem(item_);
        }
        const bool owes = record->isPurchased() && record->isExpired() && record->getAddStars() <= 0;
        if (owes && checkStarChallengeFinished()) return;
        hub_.delayCheckAutoPopup(kChainSeconds);
    }

    /// What a bought challenge that has ended still owes, in one claim.
    bool checkStarChallengeFinished() {
        StarChallengeData* record = challenge();
        if (!record->isPurchased() || !record->isExpired()) return false;
        const int coins = record->getUnclaimedCoins();
        if (coins <= 0) return false;
        return hub_.claimLeftoverRewards({.rewards = {Reward::create(RewardType::Coins, coins)},
                                          .source = TACoinBonus::StarChallenge,
                                          .subtitle = "StarChallenge.finished\nCommon.UnclaimedRewards",
                                          .finished = [record] { record->claimUnclaimedRewards(); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeStarChallengeEntry(MainLayerBoard& hub) {
    return std::make_unique<StarChallengeEntry>(hub);
}

}  // namespace plumvale
