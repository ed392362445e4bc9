#pragma once

#include "core/Prelude.h"
#include "engine/scene/Layer.h"

namespace plumvale {

/// Seconds that each time server gets to answer.
constexpr int kServerTimeTimeout = 20;

/// The logo on white. Behind it the saves, the configuration and the services are started, in a fixed order.
class SplashLayer : public Layer {
public:
    /// With `debug` it leads to the developer menu in place of the game.
    static Scene* scene(bool debug);
    static SplashLayer* create(bool debug) { return build<SplashLayer>(debug); }
    bool init(bool debug);

    void onEnterTransitionFinished() override;

private:
    /// The splash shows for at least a second from `start`, when it began to read.
    void loadGame(double start);
    static void checkUserGroup();
    void enterGame();

    bool debug_ = false;
};

}  // namespace plumvale
