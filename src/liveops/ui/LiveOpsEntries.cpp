#include "liveops/ui/LiveOpsEntries.h"

#include "hub/HubEntry.h"

namespace plumvale {

void addLiveOpsEntries() {
    HubEntry::add(makeStarChestEntry);
    HubEntry::add(makeUpdateRewardEntry);
}

}  // namespace plumvale
