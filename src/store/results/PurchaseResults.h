#pragma once

namespace plumvale {

/// Tells `AlertBoard` how the dialogs that follow a purchase are made. Once, before anything is sold.
void connectPurchaseResultAlerts();

}  // namespace plumvale
