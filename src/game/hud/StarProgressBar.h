#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class LevelCfg;
struct HubTheme;

/// The bar that fills with the score, and lights a star at each of the level's three thresholds.
class StarProgressBar : public Node {
public:
    static StarProgressBar* create(const LevelCfg& cfg, const HubTheme& theme) {
        return build<StarProgressBar>(cfg, theme);
    }
    bool init(const LevelCfg& cfg, const HubTheme& theme);

    void updateStarProgress(int score);
    void update(float seconds) override;

private:
    struct Star {
        /// As a share of the bar.
        float threshold = 0;
        Node* lit = nullptr;
    };

    void createStarAnimation(Node* star);

    std::array<Star, 3> stars_;
    Node* fill_ = nullptr;
    float fullScore_ = 1;
    /// The shares that the score has reached, and that the bar shows on its way there.
    float reached_ = 0;
    float shown_ = 0;
};

}  // namespace plumvale
