#pragma once

namespace plumvale {
class MergeData;
class UserData;
}  // namespace plumvale

namespace host {

/// The boosters that the player holds, of every kind, without those that run for a time.
long long boostersHeld(plumvale::UserData& user);
/// The merge game's items: on the board, in the inventory and waiting beside the board, in flight or landed.
int mergeItemsHeld(plumvale::MergeData& merge);
/// What the merge store's shelf still has to sell, of all its offers.
int shelfStock(const plumvale::MergeData& merge);
/// What the board's producers can still make before they wait for their charges, and its open boxes before they are
/// empty.
int producerCharges(plumvale::MergeData& merge);

}  // namespace host
