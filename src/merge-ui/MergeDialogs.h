#pragma once

namespace plumvale {

/// Adds the makers of the merge game's stores and event dialogs to `MergeScreens`, gives every hub the energy store
/// behind its energy counter, and registers the pinata party's hub entry.
void connectMergeDialogs();

}  // namespace plumvale
