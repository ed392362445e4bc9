#pragma once

#include "liveops/FeatureIds.h"
#include "store/sales/SaleSkins.h"

namespace plumvale {

/// How the dialog of a holiday sale on a layout looks.
SaleDialogSkin holidaySaleSkin(HolidaySaleID id);

}  // namespace plumvale
