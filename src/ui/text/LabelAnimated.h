#pragma once

#include <functional>

#include "ui/text/LabelExt.h"

namespace plumvale {

/// A label whose letters are child sprites that move on their own: the tutorial's typewriter, and other entrances.
/// A new text drops whatever the letters were doing. `spread` is the time between the first letter's start and the
/// last one's.
class LabelAnimated : public LabelExt {
public:
    /// An action runs on one node, so each letter needs a new one.
    using ActionMaker = std::function<Action*()>;
    using Completion = std::function<void()>;

    static LabelAnimated* create(const std::string& text, const LabelStyle& style);
    static LabelAnimated* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                        Size dimensions = {}, HAlign hAlign = HAlign::Left,
                                        VAlign vAlign = VAlign::Top);
    static LabelAnimated* createWithLocalizationTTF(const std::string& text, float fontSize, float maxLineWidth = 0,
                                                    HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    void setString(const std::string& text) override;

    // Blanks are no letters.

    // A letter is counted from 0; one beyond the last is ignored. Opacity runs from 0 to 255.

    void setCharScale(int index, float scale);
    void setCharOpacity(int index, float opacity);
    void setCharRotation(int index, float degrees);
    void setAllCharsScale(float scale);
    void setAllCharsOpacity(float opacity);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(Vec2 offset);
    void runActionOnSpriteAtIndex(int index, Action* action);
    void stopActionsOnAllSprites();

    // The letter that starts last calls the completion, and with `remove` it then removes itself.

    void runActionOnAllSprites(const ActionMaker& action, bool remove = false, Completion completion = {});
    void runActionOnAllSpritesSequentially(const ActionMaker& action, float spread, bool remove = false,
                                           Completion completion = {});
    void runActionOnAllSpritesSequentiallyReverse(const ActionMaker& action, float spread, bool remove = false,
                                                  Completion completion = {});

    void animateInTypeWriter(float spread, bool remove = false, Completion completion = {});
    void animateInSwell(float spread);
    void animateSwell(float spread);
    void animateInFlyInFromLeft(float spread);
    void animateInFlyInFromRight(float spread);
    void animateInFlyInFromTop(float spread);
    void animateInFlyInFromBottom(float spread);
    void animateInDropFromTop(float spread);
    /// Each letter runs through the colours of the rainbow and ends white.
    void animateRainbow(float spread);
    /// The letters come in from the left, swell in the middle of the screen and go on out to the right, where they
    /// stay. The first letter, the last to leave, then removes itself.
    void flyPastAndRemove();
    void animateJump(float spread, float height, float jumpTime);
    void animateStretchElastic(float squeezeTime, float releaseTime, float factor);
    void animateInRevealFromLeft(float seconds);
    void animateInSpin(float seconds, int turns);
    void animateInVortex(float seconds, int loops) { animateInVortex(false, true, seconds, loops); }
    /// With `echo`, three fainter copies swirl along.
    void animateInVortex(bool remove, bool echo, float seconds, int loops);

private:
    Node* letterAt(int index) const;
    /// The screen, in the label's own space.
    Size screenSize() const;
    /// Moves the letters away by the offset, and makes the actions that bring them back.
    ActionMaker displace(Vec2 offset, Action* (*easing)(Action*));
    void addVortexEchoes(float seconds, int loops);
};

}  // namespace plumvale
