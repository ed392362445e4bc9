#pragma once

#include <string>

#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/MainMenuItem.h"
#include "liveops-ui/EventPosterAlert.h"
#include "support/HubTest.h"

namespace plumvale {

/// A hub with a timed feature's entry, and what every such feature's button on the level map does.
class EntryTest : public HubTest {
protected:
    /// Taps a button that is only a preview: the feature's poster says `text` and offers nothing yet. With `shot`,
    /// the poster is shot under that name. The poster has gone afterwards.
    void expectLockedPoster(MainMenuItem& button, const std::string& text, const std::string& shot = {}) {
        player::tap(button);
        auto* poster = dynamic_cast<EventPosterAlert*>(waitForAlert());
        ASSERT_NE(poster, nullptr);
        EXPECT_FALSE(poster->getButton()->isEnabled());
        EXPECT_TRUE(player::find(text));
        if (!shot.empty()) shoot(shot);
        closeAlert();
        EXPECT_FALSE(hub_->hasAlert());
    }

    /// The button stays to the last seconds of its edition's clock and goes with it.
    static void expectButtonGoesWithClock(MainMenuItem& button) {
        skip(button.getRemainSeconds() - 5);
        player::wait(1);
        EXPECT_TRUE(button.isVisible());
        player::wait(6);
        EXPECT_FALSE(button.isVisible());
    }
};

}  // namespace plumvale
