#pragma once

#include <optional>
#include <string>

namespace plumvale {

/// What a power cut said on standard error as the process died: the number of changes that it could have lost alone,
/// where it fell on the sync of a folder, the last moment before that folder's new names last. Nothing where it fell
/// on another change, or where no cut spoke.
std::optional<int> losableAtASync(const std::string& errors);

}  // namespace plumvale
