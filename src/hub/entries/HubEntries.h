#pragma once

#include <memory>

namespace plumvale {

class HubEntry;
class MainLayerBoard;

/// Registers the entries of the features whose dialogs come before the hubs: the piggy bank, the special offer, the
/// lucky coupon, the dated, endless and energy sales and the win streak; and the way to the unlimited levels.
void addHubEntries();

std::unique_ptr<HubEntry> makePiggyBankEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeSpecialOfferEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeLuckyCouponEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeHolidaySaleEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeWeekendSaleEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeWinStreakEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeUnlimitedLevelsEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeEndlessSaleEntry(MainLayerBoard& hub);
std::unique_ptr<HubEntry> makeMergeEnergySaleEntry(MainLayerBoard& hub);

}  // namespace plumvale
