#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "ui/layout/Place.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

class IAPTransaction;
class LabelExt;
class MenuItemSpriteExt;
class Reward;
enum class IAPProductID;

/// What a dialog's constructor can choose. Lengths are in units.
struct AlertOptions {
    /// A picture file, which gives the dialog its size unless it is stretched to `backgroundSize`.
    std::string backgroundFile{};
    Size backgroundSize{};
    /// The size of a dialog without a background.
    Size containerSize{};
    /// On a screen lower than this, the dialog shrinks in proportion.
    int perfectHeight = 2880;
    /// For a dialog without a panel, whose texts stand on the shade among the bars of the screen behind: it keeps to
    /// the room that a notch and a home bar leave, shrinking to its height where it is lower than `perfectHeight` and
    /// standing in its middle, as the bars stand at its edges.
    bool keepsToSafeRoom = false;
    float originalScale = 1;
    /// From the middle of the screen, in points.
    Vec2 offset{};
    /// Zero is no shadow.
    int shadowOpacity = 204;
    /// A frame name; empty is no close button.
    std::string closeFile = "Common/button_close_1.png";
    /// Unless this is given, the button is at `closeOffset` from the top right corner.
    Vec2 closePosition{};
    Vec2 closeOffset{-75, -95};
};

/// The dialogs that follow a purchase. They belong to the store, so start-up says how they are made.
struct PurchaseResultAlerts {
    std::function<AlertBoard*()> piggyBankOpened{};
    /// For a product whose goods are collected on its own screen.
    std::function<AlertBoard*(IAPProductID)> productUnlocked{};
    std::function<AlertBoard*(IAPTransaction*)> goodsReceived{};
};

/// The base of every dialog: a container over a shadow that swallows touches. Children added to the dialog go into
/// the container. Its buttons and the back key work only between the end of its entrance and the start of its exit.
class AlertBoard : public LayerBoard {
public:
    enum class Animation { None, Scale, Top, Left, Right, Bottom };
    using Callback = SenderCallback<AlertBoard>;
    using CollectRewardCallback = std::function<void(Vec2 worldPoint, Reward* reward)>;

    /// When the entrance starts and ends, and when the exit starts and ends.
    Callback showCallback;
    Callback didShowCallback;
    Callback dismissCallback;
    Callback didDismissCallback;
    /// Set by the opening screen: flies a reward to its counters.
    CollectRewardCallback collectRewardCallback;

    explicit AlertBoard(AlertOptions options = {});
    /// Loads, makes the background and builds the view; see `buildAlert`.
    bool initAlert();
    void load() override;
    bool createView() override;

    // Showing and dismissing. Each works once.

    virtual void showInNode(Node* parent, bool animated = true);
    void showInNode(Node* parent, Animation animation);
    virtual void dismiss(bool animated = true);
    void dismiss(Animation animation);
    /// What the close button and the back key do: pops a pushed dialog and dismisses any other.
    virtual void dismissAlert();
    /// Slides this dialog out and the child in, until the child pops.
    virtual void pushAlert(AlertBoard* child);
    virtual void popAlert();

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void onKeyBackClicked() override;
    bool onTouchBegan(Touch&) override { return isShown(); }

    /// Makes the title plate on first use. After a change of language, `recreate` gets the label its new font.
    virtual void updateAlertTitleLabel(const std::string& text, bool recreate = false);
    /// Onto the dialog itself, where the container's scale and motion do not reach it.
    void addChildInLayer(Node* child);
    void addChildInLayer(Node* child, int zOrder);
    void addChildInLayer(Node* child, int zOrder, int tag);

    /// Shows what was bought in a coin store that this dialog opened.
    virtual void onCoinStorePurchaseCompleted(IAPTransaction* transaction);
    static void setPurchaseResultAlerts(PurchaseResultAlerts alerts);

    void showShadowLayer(bool animated);
    void dismissShadowLayer(bool animated);
    /// Removes it for good.
    void hiddenShadowLayer();

    virtual float alertContainerScale() const;
    /// The part of the screen that the dialog is laid out in, in points: the whole of it, or its safe room.
    Rect room() const;
    /// How far a node of the container or of its menu reaches at rest into a phone's cutout at the top, or onto its
    /// home bar at the bottom, in the container's points: a button by its touch box, anything else by its ink. Zero
    /// where it keeps to the safe room, as on a screen without insets.
    float reachIntoCutout(const Node& node) const;
    float reachOntoHomeBar(const Node& node) const;
    float containerOriginalScale() const { return options_.originalScale; }
    /// In points.
    float containerPerfectHeight() const;
    Vec2 containerOffset() const { return options_.offset; }
    int shadowLayerOpacity() const { return options_.shadowOpacity; }
    MenuItemSpriteExt* getCloseMenuItem() const { return closeMenuItem_; }

    Animation getAnimationType() const { return animationType_; }
    void setAnimationType(Animation animation) { animationType_ = animation; }
    /// True from the start of the entrance, and of the exit.
    bool isDidShow() const { return didShow_; }
    void setDidShow(bool didShow) { didShow_ = didShow; }
    bool isDidDismiss() const { return didDismiss_; }
    void setDidDismiss(bool didDismiss) { didDismiss_ = didDismiss; }
    bool isFromPush() const { return fromPush_; }
    void setFromPush(bool fromPush) { fromPush_ = fromPush; }
    void markFromPush() { fromPush_ = true; }
    /// Opened from the developer screens.
    bool isTestAlert() const { return testAlert_; }
    void setTestAlert(bool testAlert) { testAlert_ = testAlert; }
    void markTestAlert() { testAlert_ = true; }

protected:
    virtual Node* createBackgroundNode();
    /// The title plate.
    virtual Node* createTileBgNode();
    /// On a phone with a notch or a home bar, the button moves in from the screen's edge as far as it reaches into the
    /// cutout or over the home bar, and no further, and where the dialog's corner would leave it past the screen's edge
    /// it moves in from the edge; elsewhere it stands where it is put.
    virtual void createCloseMenuItem();
    /// Places a close button that the dialog makes itself, and keeps it to the safe room and on the screen as that one
    /// is kept.
    MenuItemSpriteExt* placeCloseButton(MenuItemSpriteExt* button, Node* parent, Spot spot);
    /// What stands at an edge of the dialog, as its close button or a banner over its panel's side, moves in as far as
    /// what it draws would reach past the screen's edge, or up to two points of it, once the dialog is at rest; on a
    /// screen large enough it stands where it is put.
    void keepOnScreen(Node& item) const;
    /// What stands at the dialog's edges, as a countdown or a title, keeps out of a phone's cutout and from over its
    /// home bar once the dialog is at rest. The items that stand in the upper half of the screen move down together,
    /// and the close button with them, as far as the one of `measured` there that needs the most; those of the lower
    /// half move up in the same way. An item is measured by its box and the ink of its texts, and each of `moved` goes
    /// the same length on the screen; the close button, which keeps to the room by itself, goes no further than the
    /// others. On a screen without insets nothing moves. Null items are left out.
    void keepEdgesToSafeRoom(std::initializer_list<Node*> measured, std::initializer_list<Node*> moved);
    void keepEdgesToSafeRoom(std::span<Node* const> measured, std::span<Node* const> moved);
    virtual bool isShowCloseMenuItem() const { return true; }
    virtual void closeMenuItemAction();
    virtual int alertZorder() const { return 2000; }
    virtual int alertTag() const { return kDefaultAlertTag; }
    virtual SoundEffect showSoundEffect() const { return SoundEffect::AlertShow; }
    /// The base never closes on a touch; this is for the dialogs that handle touches themselves.
    virtual bool isTouchOutsideToClose() const { return true; }

    /// These run again when a pushed child comes and goes.
    virtual void runShowAlertAction(Animation animation);
    virtual void runDismissAlertAction(Animation animation, bool callDone);
    virtual void showActionDone();
    virtual void dismissActionDone();
    /// The exit of a dialog that fills the screen; for `runDismissAlertAction`.
    void fadeAway();
    virtual void listenUpdatedLanguage() {}
    /// Before the dialog shows: lowers it as far as the highest of these nodes of its container would reach into a
    /// phone's cutout, where its panel's foot has the room for it.
    void comeDownOutOfCutout(std::initializer_list<const Node*> highest);

    void attachChild(Node* child) override;
    void createShadowLayer();

    AlertOptions options_;
    Node* titleBgNode_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    Node* shadowLayer_ = nullptr;
    MenuItemSpriteExt* closeMenuItem_ = nullptr;

private:
    /// On the screen once the dialog has come in and stands still, the box that `inDialog` gives in the dialog's points
    /// from the transform of the item's parent's.
    Rect atRest(const Node& item, const std::function<Rect(const Transform&)>& inDialog) const;
    /// The item's box on the screen at rest, widened to the ink of its texts' glyphs.
    Rect boxAtRest(const Node& item) const;
    /// What a player reads or taps of the item on the screen at rest: a button's touch box, anything else's ink.
    Rect takenBoxAtRest(const Node& item) const;
    /// How far up the items must go together to keep to the safe room, in points; negative is down.
    float safeRoomLift(std::span<const Node* const> items) const;
    /// Whether the middle of the item stands in the upper half of the screen once the dialog is at rest.
    bool standsHigh(const Node& item) const;
    /// Up by that many points of the screen; the close button only for what it has not gone already.
    void moveTogether(float lift, std::span<Node* const> items);
    /// Up by that many points of the screen.
    static void moveOnScreen(Node& item, float lift);

    Animation animationType_ = Animation::None;
    bool enabled_ = false;
    bool didShow_ = false;
    bool didDismiss_ = false;
    bool fromPush_ = false;
    bool testAlert_ = false;
    /// How far up the close button has moved to keep to the safe room, in points; negative is down.
    float closeLift_ = 0;
};

/// The body of a dialog's `create`: hands the arguments to its constructor and builds it. Null when that fails.
template <class Alert, class... Args>
Alert* buildAlert(Args&&... args) {
    Alert* alert = make<Alert>(std::forward<Args>(args)...);
    return alert->initAlert() ? alert : nullptr;
}

}  // namespace plumvale
