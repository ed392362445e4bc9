#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"
#include "liveops/FeatureIds.h"
#include "ui/animation/UISpineFileID.h"

namespace plumvale {

/// What tells a boat race from a balloon race on screen: its pictures, its keys, and which places win a box.
struct RaceSkin {
    /// Of the texts: "BoatRace." gives "BoatRace.Title1" and "BoatRace.Info1".
    const char* textPrefix;
    const char* helpSubtitle;
    const char* helpTip;
    const char* quitIcon;
    const char* infoIcon;
    /// On the start dialog's strip, before a round.
    const char* boardPicture;
    /// The worst place that still wins a box and a medal.
    int lastPayingRanking;

    // The race's own dialog.
    /// "RaceChallenge/BoatRaceBg_" and 1 for the front, 2 for what lies behind.
    const char* backgroundPrefix;
    /// "RaceChallenge/boat_": 1 for the player's, 2 for an opponent's.
    const char* racerPrefix;
    /// Where the boxes of the first places stand over the track, from the screen's centre in units.
    std::array<Vec2, 3> boxSpots;
    /// Where a winner goes once it has finished: off to the right, or up.
    Vec2 finishedFlight;
    /// Played on a winner's medal as it finishes.
    UISpineFileID ribbon;
    const char* ribbonClip;
    /// The racers run along lanes, one above the other, or up columns side by side.
    bool lanes;
};

/// Any race but the boat race looks like the balloon race.
const RaceSkin& raceSkinOf(RaceType type);
/// Of the player's race.
const RaceSkin& currentRaceSkin();

}  // namespace plumvale
