#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class LabelExt;
class SpriteExt;

/// The green plate under a feature button's picture that says its reward is waiting. It is made the first time it
/// shows, and after that only shown and hidden.
class ClaimPlate {
public:
    /// A key of the game's texts. Hindi sits high in its line; some buttons lower it by so many units.
    explicit ClaimPlate(std::string key, float hindiLift = 0) : key_(std::move(key)), hindiLift_(hindiLift) {}

    void show(Node* button);
    void hide();
    /// After a change of language.
    void relabel();
    /// Null until it has shown.
    SpriteExt* background() const { return background_; }

private:
    std::string key_;
    float hindiLift_;
    SpriteExt* background_ = nullptr;
    LabelExt* label_ = nullptr;
};

}  // namespace plumvale
