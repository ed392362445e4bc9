#pragma once

namespace plumvale {

/// Adds the makers of the merge game's stores and event dialogs to `MergeScreens`, and gives every hub the energy
/// store behind its energy counter.
void connectMergeDialogs();

}  // namespace plumvale
