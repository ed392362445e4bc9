#pragma once

#include "core/Prelude.h"
#include "engine/scene/Transition.h"

namespace plumvale {

class LoadingLayer;

/// Covers a change of screen with the loading page. Behind it the old screen is emptied first and the new one loaded
/// and built afterwards, so the two are never in memory together; but a sheet that both show stays.
class LoadingTransitionScene : public Transition {
public:
    /// Null without a scene.
    static LoadingTransitionScene* create(Scene* incoming) { return build<LoadingTransitionScene>(incoming); }
    bool init(Scene* incoming);

    void onEnter() override;
    void onExit() override;

private:
    void showLoadingLayer();
    void changeScreens();
    void hideOutScene();
    void createInSceneLayer();

    Node* curtain_ = nullptr;
    LoadingLayer* loadingLayer_ = nullptr;
};

}  // namespace plumvale
