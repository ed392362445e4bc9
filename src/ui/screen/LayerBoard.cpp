/*
 * Runs the life of a screen: wrapping the layer in a scene, building its menu and background,
 * loading queued pictures, switching input and moving to other scenes. sceneWith tags the layer so
 * that LoadingTransitionScene can find it and call load and createView later, while builtSceneWith
 * calls both at once. Replacing or pushing a scene goes through disableLayer first, so the menu
 * and the back key are off during the change.
 */
#include "ui/screen/LayerBoard.h"

#include "engine/action/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "platform/sound/SoundEngine.h"
#include "platform/sound/SoundManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/screen/AlertBoard.h"
#include "ui/screen/LoadingTransitionScene.h"

namespace plumvale {
Scene* LayerBoard::sceneWith(LayerBoard* layer) {
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer, 0, kSceneLayerTag);
    return scene;
}

Scene* LayerBoard::builtSceneWith(LayerBoard* layer) {
    if (!layer) return nullptr;
    Scene* scene = sceneWith(layer);
    layer->load();
    layer->createView();
    return scene;
}

void LayerBoard::preloadPicture(const std::string& file) {
    TextureCache::load(file);
}

bool LayerBoard::createView() {
    // The flag is set before anything is made, so a second call returns without adding another
    // menu.
    if (std::exchange(layerCreated_, true)) return true;
    setCascadeOpacity(true);
    menu_ = Menu::create();
    menu_->setContentSize(getContentSize());
    place(menu_, this, {0, 0}, {anchor::kBottomLeft, kMenuZOrder});
    return true;
}

void LayerBoard::setBackgroundNode(Node* node) {
    if (!node || layerContainer_) return;
    // The size counts the node's scale: 1000 wide at a scale of 1.5 makes the layer 1500 wide. A
    // menu made earlier is resized to match; one made later takes the size in createView.
    const Size size(node->width() * node->getScaleX(), node->height() * node->getScaleY());
    setContentSize(size);
    if (menu_) menu_->setContentSize(size);

    layerContainer_ = makeGroup();
    layerContainer_->setContentSize(size);
    place(layerContainer_, this);
    backgroundNode_ = place(node, layerContainer_);
}

void LayerBoard::loadTextureAsync() {
    // One load runs at a time, and each finished one starts the next until the queue is empty. A
    // call in between can return, as the running chain also reaches files added meanwhile.
    if (isLoadingTexture_) return;
    if (textureFiles_.empty()) return textureLoadedCallback(this);

    const std::string file = std::move(textureFiles_.front());
    textureFiles_.pop_front();
    isLoadingTexture_ = true;
    // The player may have left the screen by the time that the picture is there.
    TextureCache::loadAsync(file, [weak = Weak(this)](Texture*) {
        const Retained<LayerBoard> layer = weak.get();
        if (!layer) return;
        layer->isLoadingTexture_ = false;
        // The flag must be down first, or this call would return at once. Naming the class skips
        // overrides, so their extra work is not repeated for each file.
        layer->LayerBoard::loadTextureAsync();
    });
}

void LayerBoard::enableLayer() {
    layerEnabled_ = true;
    if (menu_) menu_->setEnabled(true);
    enableKeyboard();
}

void LayerBoard::disableLayer() {
    layerEnabled_ = false;
    if (menu_) menu_->setEnabled(false);
    disableKeyboard();
}

void LayerBoard::enableKeyboard() {
    // Enabling twice must not add a second listener.
    if (!keyboardListener_) keyboardListener_ = addBackKeyListener([this] { hearBackKey(); });
}

void LayerBoard::disableKeyboard() {
    removeListener(std::exchange(keyboardListener_, nullptr));
}

void LayerBoard::hearBackKey() {
    if (backKeySpentInStep_ == Stage::stepCount()) return;
    // The parent is kept now because onKeyBackClicked may detach this layer. If a dialog goes in
    // step 500, the layer beneath ignores the key in step 500 and hears it again from step 501.
    const Retained<LayerBoard> beneath = dynamic_cast<LayerBoard*>(getParent());
    onKeyBackClicked();
    // A dialog without an exit animation is gone before the layer beneath hears the same key.
    if (beneath && !getParent()) beneath->backKeySpentInStep_ = Stage::stepCount();
}

AlertBoard* LayerBoard::getAlert() const {
    return childByTag<AlertBoard>(kDefaultAlertTag);
}

LayerBoard* LayerBoard::screenOf(Node* node) {
    // Dialogs are layer boards too, so the climb passes over them.
    for (; node; node = node->getParent()) {
        auto* layer = dynamic_cast<LayerBoard*>(node);
        if (layer && !dynamic_cast<AlertBoard*>(layer)) return layer;
    }
    return nullptr;
}

int LayerBoard::playEffect(SoundEffect effect, bool loop) {
    return SoundManager::playEffect(effect, loop);
}

void LayerBoard::delayPlayEffect(SoundEffect effect, float delay) {
    run(act::after(delay, [effect] { playEffect(effect); }));
}

void LayerBoard::preloadEffect(SoundEffect effect) {
    SoundEngine::sharedInstance()->preloadEffect(effect);
}

void LayerBoard::unloadEffect(SoundEffect effect) {
    SoundEngine::sharedInstance()->unloadEffect(effect);
}

void LayerBoard::stopEffect(int audioID) {
    SoundEngine::sharedInstance()->stopEffect(audioID);
}

void LayerBoard::replaceSceneWithLoading(Scene* scene) {
    leaveFor(LoadingTransitionScene::create(scene));
}

void LayerBoard::leaveFor(Scene* transition) {
    // Without a scene the layer stays enabled, so a route that nobody has added leaves the player
    // on a working screen.
    if (!transition) return;
    disableLayer();
    ResourceManager::unloadWebpTextureFiles();
    Stage::replaceScene(transition);
}

void LayerBoard::pushScene(Scene* scene) {
    if (!scene) return;
    disableLayer();
    Stage::pushScene(scene);
}

void LayerBoard::popScene() {
    Stage::popScene();
}

}  // namespace plumvale
