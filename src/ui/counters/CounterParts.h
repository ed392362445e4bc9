#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
namespace vantor2d {
class VTLabelSpriteFrame;
}

// What the counters of the top bar, of dialogs and of event screens have in common.

namespace plumvale {

class LabelExt;
class PerLanguage;

/// Sweeps a gleam over a sprite every few seconds, for ever.
void runIconShine(Node* icon);
/// In units.
void spaceDigits(VTLabelSpriteFrame* digits, float overlap, float spaceWidth);

/// Whether the player has reached the free-coins video, and adverts do not freeze this device.
bool isFreeCoinsVideoOffered();
/// Whether, besides, its limit and cool-down allow one now.
bool canWatchFreeCoinsVideo();

/// What a life counter shows.
struct LifeStatus {
    int lives = 0;
    bool isUnlimited = false;
    /// Until unlimited lives end or the next life comes; nothing when there is nothing to wait for.
    std::optional<int> secondsLeft;

    /// Credits the lives that time has brought back first.
    static LifeStatus current();
    void showOnHeart(LabelExt* countLabel, Node* unlimitedIcon) const;
};

/// The white number on a heart.
LabelExt* makeLifeCountLabel();
/// "Full", in units.
LabelExt* makeFullLabel(const PerLanguage& size, float fitWidth);

}  // namespace plumvale
