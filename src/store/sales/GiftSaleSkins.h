#pragma once

#include <optional>

#include "liveops/FeatureIds.h"
#include "store/sales/SamePriceSaleAlert.h"

namespace plumvale {

/// The look of a holiday sale of three cards at one price, or of one pack with free copies; none for another sale.
std::optional<SaleDialogSkin> samePriceOrGiftSkin(HolidaySaleID id);
/// The badges of a same-price sale's cards; none for another sale.
std::optional<SamePriceBadge> samePriceBadge(HolidaySaleID id);

}  // namespace plumvale
