#pragma once

namespace plumvale {

/// The dialog under which a promotion strip hangs.
enum class AlertType { LifeStore = 1, PlayOn = 2 };

}  // namespace plumvale
