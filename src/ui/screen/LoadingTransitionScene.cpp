#include "ui/screen/LoadingTransitionScene.h"

#include "engine/action/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/screen/LayerBoard.h"
#include "ui/screen/LoadingLayer.h"

namespace plumvale {
namespace {

constexpr float kCurtainSeconds = 0.25f;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

bool LoadingTransitionScene::init(Scene* incoming) {
    if (!Transition::init(incoming)) return false;
    loadingLayer_ = place(LoadingLayer::create(), this);
    if (loadingLayer_) loadingLayer_->setVisible(false);
    curtain_ = place(ColorLayer::create(color::kClear), this);
    return true;
}

void LoadingTransitionScene::onEnter() {
    Transition::onEnter();
    // The old screen goes as soon as the page covers it, and the new one loads then, so that its sheets are decoded
    // and sent to the card while the page comes in; it is built once the page is up.
    curtain_->run(act::sequence(act::fadeIn(kCurtainSeconds), act::call([this] { showLoadingLayer(); }),
                                act::call([this] { changeScreens(); }), act::fadeOut(kCurtainSeconds),
                                act::delay(kPauseSeconds), act::call([this] { createInSceneLayer(); })));
}

void LoadingTransitionScene::onExit() {
    Transition::onExit();
    removeAllChildren();
    curtain_ = nullptr;
    loadingLayer_ = nullptr;
}

void LoadingTransitionScene::showLoadingLayer() {
    if (loadingLayer_) loadingLayer_->setVisible(true);
}

void LoadingTransitionScene::changeScreens() {
    // Kept until the new screen has loaded, so that a sheet that both show is not decoded and sent to the card again.
    const std::vector<ScopedSheet> shown = ResourceManager::holdSheetsInUse();
    hideOutScene();
    if (auto* layer = incomingScene()->childByTag<LayerBoard>(kSceneLayerTag)) layer->load();
}

void LoadingTransitionScene::hideOutScene() {
    if (!outgoingScene()) return;
    {
        // Removed nodes live to the end of their pool, and the step's own would last until the new screen is built.
        const ReleasePool pool;
        outgoingScene()->removeAllChildren();
        outgoingScene()->setVisible(false);
    }
    // The new screen loads again whatever it needs.
    ResourceManager::releaseUnused();
}

void LoadingTransitionScene::createInSceneLayer() {
    if (auto* layer = incomingScene()->childByTag<LayerBoard>(kSceneLayerTag)) layer->createView();
    incomingScene()->setVisible(true);
    if (loadingLayer_) loadingLayer_->dismiss();
    run(act::after(LoadingLayer::kDismissSeconds, [this] { finish(); }));
}

}  // namespace plumvale
