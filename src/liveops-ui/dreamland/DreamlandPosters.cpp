/*
 * Makes the ladder's two posters, which share a title and a picture, by handing EventPosterAlert a
 * different constant row for each.
 */
#include "liveops-ui/dreamland/DreamlandPosters.h"

#include "liveops/modes/DreamlandData.h"

namespace plumvale {
namespace {

constexpr const char* kTitle = "DreamlandStart.title";
constexpr const char* kPoster = "DreamlandLayer/DreamlandPoster.webp";

// Carries the unlock level, where the open row has 0, and false for the button that cannot be
// pressed.
constexpr PosterRow kLocked{kTitle, kPoster, "DreamlandLocked.info", kDreamlandLevelsUnlockLevel, "Common.Locked",
                            false,  true};
constexpr PosterRow kOpen{kTitle, kPoster, "DreamlandStart.info", 0, "Common.Play", true, true};

}  // namespace

EventPosterAlert* DreamlandLockedAlert::create() {
    return EventPosterAlert::create(kLocked);
}

EventPosterAlert* DreamlandOpenAlert::create() {
    return EventPosterAlert::create(kOpen);
}

}  // namespace plumvale
