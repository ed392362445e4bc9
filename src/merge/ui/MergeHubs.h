#pragma once

namespace plumvale {

/// Gives every hub the merge game's part in it: the energy store behind its energy counter.
void connectMergeToHubs();

}  // namespace plumvale
