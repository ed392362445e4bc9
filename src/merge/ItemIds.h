#pragma once

namespace plumvale {

/// A chain of merge items, and a step within it. Both come from the configuration; 0 is none.
using ItemID = int;
using ItemLevel = int;

}  // namespace plumvale
