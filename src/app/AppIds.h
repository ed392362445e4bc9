#pragma once

namespace plumvale {

/// The A/B group of an installation, settled once at its first launch. A further one that the Java side names plays
/// as `Default`, and is kept so.
enum class UserGroup { Unset = 0, Default = 1, MergeFirst = 3 };

/// Whether a level's first win pays bonus coins. Saves from before the test read as `On`.
enum class TestBonusCoins { On = 0, Off = 2 };

/// Profile pictures and their frames. Ids from `kFirstUniqueProfileID` on have to be unlocked.
using AvatarID = int;
using FrameID = int;
constexpr int kFirstUniqueProfileID = 1001;

}  // namespace plumvale
