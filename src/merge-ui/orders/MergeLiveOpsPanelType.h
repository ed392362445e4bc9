#pragma once

namespace plumvale {

/// The side panels at the left end of the orders bar, which stand from left to right in this order.
enum class MergeLiveOpsPanelType { None = 0, Building = 1, TempInventory = 2, PinataParty = 3 };

}  // namespace plumvale
