/*
 * Turns each AlertType into a row of poster settings and has EventPosterAlert build the poster
 * from it.
 */
#include "liveops-ui/challenge/FantasyForestAlert.h"

#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {
namespace {

constexpr const char* kTitle = "ChallengeLevels.title";
constexpr const char* kPoster = "ChallengeLevels/ChallengePoster.webp";

// Rows stand in the order of AlertType's values, since create uses the value as the index:
// NextStage, 2, takes the info_3 row.
constexpr PosterRow kRows[] = {
    {kTitle, kPoster, "ChallengeLevels.info_5", kChallengeLevelsUnlockLevel, "Common.Locked", false, true},
    {kTitle, kPoster, "ChallengeLevels.info_1", 0, "Common.Play", true, true},
    {kTitle, kPoster, "ChallengeLevels.info_3", 0, "Common.Continue", true, false},
    {kTitle, kPoster, "ChallengeLevels.info_4", 0, "Common.Continue", true, false},
};

}  // namespace

EventPosterAlert* FantasyForestAlert::create(AlertType type) {
    return EventPosterAlert::create(kRows[static_cast<int>(type)]);
}

}  // namespace plumvale
