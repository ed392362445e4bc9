/*
 * Registers one factory for each hub entry with HubEntry, in the order listed, so that an entry
 * can be made for a given hub.
 */
#include "hub/entries/HubEntries.h"

#include "hub/HubEntry.h"

namespace plumvale {

void addHubEntries() {
    for (HubEntry::Factory factory :
         {makePiggyBankEntry, makeSpecialOfferEntry, makeLuckyCouponEntry, makeHolidaySaleEntry, makeWeekendSaleEntry,
          makeEndlessSaleEntry, makeMergeEnergySaleEntry, makeWinStreakEntry, makeUnlimitedLevelsEntry}) {
        HubEntry::add(std::move(factory));
    }
}

}  // namespace plumvale
