#pragma once

#include <optional>

#include "liveops/FeatureIds.h"
#include "store/sales/SaleSkins.h"

namespace plumvale {

/// The look of a holiday sale of three cards and a button that buys them all; none for a sale that has no look of
/// its own on that layout.
std::optional<SaleDialogSkin> buyAllSaleSkin(HolidaySaleID id);

}  // namespace plumvale
