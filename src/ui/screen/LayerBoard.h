#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/TouchLayer.h"
#include "platform/sound/SoundIds.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/Listening.h"
#include "ui/screen/SceneRouter.h"

namespace engine {
class Menu;
}

namespace plumvale {

class AlertBoard;
class IAPTransaction;

/// Marks the `LayerBoard` of a scene, and a dialog in its parent.
constexpr int kSceneLayerTag = 9999;
constexpr int kDefaultAlertTag = 8888;

/// The base of every full screen and, through `AlertBoard`, of every dialog. It is built in two steps, `load` and
/// `createView`, which the loading transition takes once the old screen is gone.
class LayerBoard : public Listening<TouchLayer> {
public:
    static constexpr int kMenuZOrder = 10;

    /// Runs when `loadTextureAsync` has worked off its files.
    SenderCallback<LayerBoard> textureLoadedCallback;

    /// The body of a screen's `scene()`: a scene around a layer that the loading transition will build.
    static Scene* sceneWith(LayerBoard* layer);
    /// The same with the layer built at once, for a fade or a push.
    static Scene* builtSceneWith(LayerBoard* layer);

    virtual void load() {}
    /// Lets go of the held sheets. Destruction does so too.
    virtual void unload() { sheets_.clear(); }
    /// Makes the menu. An override returns at once if `getLayerCreated()`, and otherwise calls this first.
    virtual bool createView();
    bool getLayerCreated() const { return layerCreated_; }
    /// Loads `textureFiles_`, one after another.
    virtual void loadTextureAsync();

    /// The layer takes the background's size. Only the first one counts.
    void setBackgroundNode(Node* node);
    Node* getBackgroundNode() const { return backgroundNode_; }
    Node* getLayerContainer() const { return layerContainer_; }
    Menu* getMenu() const { return menu_; }

    /// The menu and the back key; touches have their own switch.
    virtual void enableLayer();
    virtual void disableLayer();
    bool isLayerEnabled() const { return layerEnabled_; }
    void enableKeyboard();
    void disableKeyboard();
    /// Every enabled layer hears the key, so one that `hasAlert` should leave it to the dialog.
    virtual void onKeyBackClicked() {}

    /// The dialog that is up on this layer, or null.
    AlertBoard* getAlert() const;
    bool hasAlert() const { return getAlert() != nullptr; }
    /// The full screen that holds `node`: the nearest layer board at or above it that is no dialog. Null off any.
    static LayerBoard* screenOf(Node* node);
    /// A dialog of this screen credited the purchase, but the credit was written only once the dialog had gone: the
    /// screen thanks the player for it in the dialog's place. A screen that shows no goods arriving ignores it.
    virtual void thankForPurchase(IAPTransaction* /*transaction*/) {}
    /// A dialog that this layer held has been dismissed and has gone from it.
    virtual void onAlertDismissed() {}

    static int playEffect(SoundEffect effect, bool loop = false);
    void delayPlayEffect(SoundEffect effect, float delay);
    static void preloadEffect(SoundEffect effect);
    static void unloadEffect(SoundEffect effect);
    static void stopEffect(int audioID);

    /// These disable the layer. Without a scene they do nothing.
    void replaceSceneWithLoading(Scene* scene);
    void pushScene(Scene* scene);
    void goTo(const auto& route) { replaceSceneWithLoading(SceneRouter::scene(route)); }
    static void popScene();

protected:
    /// Loads a sheet and keeps it for as long as the layer lives; for `load`.
    void holdSheet(const std::string& key) { sheets_.emplace_back(key); }
    /// Loads a picture that the first frame shows, so that the loading page has the time to decode it and send it to
    /// the card; for `load`. It stays in the texture cache until whoever shows it lets go of it, or else until the
    /// next change of screen.
    static void preloadPicture(const std::string& file);

    /// Has the layer's size, so that `place` measures buttons like everything else.
    Menu* menu_ = nullptr;
    Node* layerContainer_ = nullptr;
    Node* backgroundNode_ = nullptr;
    std::deque<std::string> textureFiles_;

private:
    void leaveFor(Scene* transition);
    void hearBackKey();

    std::vector<ScopedSheet> sheets_;
    Retained<KeyListener> keyboardListener_;
    /// When the back key last took a dialog off this layer.
    std::optional<std::uint64_t> backKeySpentInStep_;
    bool layerCreated_ = false;
    bool layerEnabled_ = true;
    bool isLoadingTexture_ = false;
};

}  // namespace plumvale
