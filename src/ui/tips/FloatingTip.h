#pragma once

#include <string>

#include "ui/layout/Place.h"
#include "ui/text/LabelStyle.h"
#include "ui/tips/TipNode.h"

namespace plumvale {

/// Holds the one bubble that a screen has open; keep it as a member.
///
///     tip_.show(TipNode::createWithRewards(rewards), this, toLocal(chest->toWorld({chest->width() / 2,
///     chest->height()})));
class TipSlot {
public:
    static constexpr int kZOrder = 100;

    /// Hides the last bubble and pops this one in. It goes at the next touch anywhere, which it lets through, or after
    /// `seconds` if that is positive. A null bubble only hides the last.
    void show(TipNode* tip, Node* parent, Spot spot, float seconds = 0);
    /// The same, with the arrow on the middle of the target's nearest edge.
    void showAt(TipNode* tip, Node* parent, const Node* target, float seconds = 0);
    void hide();
    /// Null when none is open.
    TipNode* get() const;
    /// Also while the bubble goes, as it does at the touch that taps its own control: that tap is to close it.
    bool isShownOrGoing() const { return tip_ && tip_->getParent(); }

private:
    Weak<TipNode> tip_;
};

/// White with a brown rim, to be read over anything.
inline constexpr LabelStyle kFloatingTipStyle{
    .size = {80, {{lang::Cjk, 75}, {lang::Th, 100}}},
    .outline = {{150, 62, 36}, 6},
    .shadow = {{0, 0, 0, 90}, 0, -4},
    .wrapWidth = 1300,
};

/// A notice that fades in as it rises by `rise` units, stays a moment and fades out. Each call adds one of its own.
Node* showRisingTip(const std::string& text, Node* parent, Spot spot, const LabelStyle& style, float rise);

/// A short notice that pops up at the spot, rises and fades. It is kept on screen and replaces the parent's last one.
Node* showFloatingTip(const std::string& text, Node* parent, Spot spot = kCentered,
                      const LabelStyle& style = kFloatingTipStyle);

}  // namespace plumvale
