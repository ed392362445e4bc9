/*
 * Maps a kind of rewarded video to the place that offers it: a constant table holds one row per
 * type, and placementOf searches it and returns a copy of the row. A row joins an analytics scene
 * with built-in rules and the names of remote values. Nothing here reads the remote values or
 * parses the rules; that is left to the callers.
 */
#pragma once

#include <algorithm>

#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"
#include "platform/remote/RemoteKeys.h"

namespace plumvale {

/// The rules of one place that offers rewarded videos, and the remote keys that override them.
struct VideoPlacement {
    VideoAdType type = VideoAdType::None;
    // Not unique: Moves and PlayOn both carry the scene Moves and share one limit key, so search
    // by type, not by scene.
    TAVideoAdScene scene = TAVideoAdScene::None;
    /// "daily limit,cool-down in seconds,unlock level"; the last two are optional.
    const char* rules = "";
    // The rows fill these fields by position, so one that sets just rulesKey writes two nullptr
    // first, and a field added in between would shift the keys. A key left out stays null, as all
    // three do for DreamlandEnergy.
    const char* limitKey = nullptr;
    const char* coolDownKey = nullptr;
    /// A remote text in the form of `rules`.
    const char* rulesKey = nullptr;
};

// clang-format off
inline constexpr VideoPlacement kVideoPlacements[] = {
    {VideoAdType::LifeStore,         TAVideoAdScene::LifeStore,         "20",        remote_key::kVideoLifeCount, remote_key::kVideoLifeCD},
    {VideoAdType::Moves,             TAVideoAdScene::Moves,             "10",        remote_key::kVideoMovesCount},
    {VideoAdType::Spin,              TAVideoAdScene::Spin,              "10,300,15", remote_key::kVideoSpinCount, remote_key::kVideoSpinCD},
    {VideoAdType::EventEnergy,       TAVideoAdScene::EventEnergy,       "10",        remote_key::kVideoEventEnergyCount},
    {VideoAdType::DreamlandEnergy,   TAVideoAdScene::DreamlandEnergy,   "3"},
    {VideoAdType::StartBooster,      TAVideoAdScene::StartBooster,      "20,0,15",   remote_key::kVideoStartBoosterCount},
    {VideoAdType::FailBooster,       TAVideoAdScene::FailBooster,       "20,0,15",   remote_key::kVideoFailBoosterCount},
    {VideoAdType::Balloon,           TAVideoAdScene::Balloon,           "20,0,20",   remote_key::kVideoBalloonCount, remote_key::kVideoBalloonCD},
    {VideoAdType::FreeCoins,         TAVideoAdScene::FreeCoins,         "10,300,15", remote_key::kVideoFreeCoinsCount, remote_key::kVideoFreeCoinsCD},
    {VideoAdType::PlayOn,            TAVideoAdScene::Moves,             "10",        remote_key::kVideoMovesCount},
    {VideoAdType::GameSuccess,       TAVideoAdScene::GameSuccess,       "5,0,20",    remote_key::kVideoGameSuccessCount},
    {VideoAdType::MergeEnergyStore,  TAVideoAdScene::MergeEnergyStore,  "10,300",    nullptr, nullptr, remote_key::kVideoMergeEnergyStore},
    {VideoAdType::MergeStoreEnergy,  TAVideoAdScene::MergeStoreEnergy,  "10,300",    nullptr, nullptr, remote_key::kVideoMergeStoreEnergy},
    {VideoAdType::MergeStoreRefresh, TAVideoAdScene::MergeStoreRefresh, "5",         nullptr, nullptr, remote_key::kVideoMergeStoreRefresh},
    {VideoAdType::MergeUnlockBubble, TAVideoAdScene::MergeUnlockBubble, "5",         nullptr, nullptr, remote_key::kVideoMergeUnlockBubble},
};
// clang-format on

/// One without rules for a type that is no placement.
inline VideoPlacement placementOf(VideoAdType type) {
    const VideoPlacement* placement = std::ranges::find(kVideoPlacements, type, &VideoPlacement::type);
    // No match gives the end pointer, which must not be dereferenced; the caller then gets a
    // default object whose type is None and whose keys are null.
    return placement == std::end(kVideoPlacements) ? VideoPlacement{} : *placement;
}

}  // namespace plumvale
