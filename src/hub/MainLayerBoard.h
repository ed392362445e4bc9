#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/LayerType.h"
#include "hub/HubButtonSlot.h"
#include "hub/PopupCheck.h"
#include "hub/top/MainTopCommonPanel.h"
#include "liveops/Reward.h"
#include "platform/analytics/TAIds.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

class AlertBoard;
class GameStartAlert;
class HubEntry;
class IAPTransaction;
class Level;
class MainMenuItem;
class MapTouchLayer;
class MergeMenuItem;
class PlayMenuItem;
class UIPanel;
enum class IAPProductID;
enum class HubResume;

/// How a hub hosts a dialog: the panels that make way for it, whether the chain of pop-ups runs again once it has
/// gone, and whether it sells, so that the banner makes way too.
struct HubAlertOptions {
    enum class Restart { Never, Always, UnlessPurchased };

    bool hideTopAndBottom = false;
    bool hideSides = false;
    Restart restart = Restart::Never;
    bool selling = false;
    /// What the feature does once the dialog has gone, after the panels and before the chain.
    std::function<void()> closed{};
    /// How long after the dialog has gone the chain runs again.
    float restartSeconds = 0.5f;
};

/// What a feature that has ended left unclaimed, and the steps of the feature around paying it.
struct LeftoverRewards {
    RewardList rewards;
    TACoinBonus source;
    /// A key of the game's texts, shown under the title; several keys go on a line each, parted by '\n'.
    std::string subtitle;
    /// Marks them paid in the feature's record. It runs before the save that holds the goods, so that one save holds
    /// both and no kill can pay them twice.
    std::function<void()> finished{};
    /// Once the rewards have gone, before the chain runs again: a button to hide.
    std::function<void()> closed{};
};

/// The midnights that began today on the device's clock and on the server's, where it is known.
struct HubDay {
    static HubDay now();
    bool operator==(const HubDay&) const = default;

    double device = 0;
    double server = 0;
};

/// The base of every hub screen: panels along the edges with the top bar and two columns of feature buttons, the
/// dialogs it hosts, the stores and the level start, purchases, the rewards that fly to the counters, and the chain of
/// automatic pop-ups. The features come in as `HubEntry`s; the mechanics live in a file each (HubLayout, HubAlerts,
/// HubPurchases, HubFlyIns, HubPopups, HubEvents).
class MainLayerBoard : public LayerBoard {
public:
    ~MainLayerBoard() override;

    // Layout: HubLayout.cpp

    bool createView() override;
    /// Thins out the columns when they are too full, and places what is visible.
    void alignMenuItems();
    /// In the left panel for `DirectionType::Left`, otherwise in the right one.
    Vec2 getMenuItemPosition(int index, DirectionType direction) const;
    /// Puts a feature's button into its column. Call `alignMenuItems` afterwards.
    void addMenuItem(MainMenuItem* item, HubButtonSlot slot);
    /// Puts the slot's new button in the place of its old one, which leaves the column; without an old one, adds it.
    /// Call `alignMenuItems` afterwards.
    void replaceMenuItem(MainMenuItem* old, MainMenuItem* fresh, HubButtonSlot slot);
    /// The button in that slot, or null.
    MainMenuItem* getMenuItem(HubButtonSlot slot) const;
    /// Hides the button, and closes the gap in its column.
    void hideMenuItem(MainMenuItem* item);

    float getFitScale() const { return fitScale_; }
    /// The scale of the top bar, the side columns and the level map: the edge panels', but no smaller than on a
    /// phone's screen of 16:9 that nothing covers, at which the counters, the buttons' texts and the stones' numbers
    /// were sized to read. A notch and a home bar take room from the columns, not size from their texts.
    float getReadableScale() const { return readableScale_; }
    LayerType getLayerType() const { return layerType_; }
    LayerType getFromLayerType() const { return fromLayerType_; }
    /// In points.
    virtual float getPerfectLayerHeight() const;
    virtual float getTopUIPanelHeight() const;
    virtual float getBottomUIPanelHeight() const;
    /// The bottom panel's: the fit scale, at which its buttons read.
    virtual float getBottomUIPanelScale() const { return fitScale_; }
    virtual float getLeftUIPanelWidth() const;
    virtual float getRightUIPanelWidht() const;

    UIPanel* getTopUIPanel() const { return topUIPanel_; }
    UIPanel* getBottomUIPanel() const { return bottomUIPanel_; }
    UIPanel* getLeftUIPanel() const { return left_.panel; }
    UIPanel* getRightUIPanel() const { return right_.panel; }
    MainTopCommonPanel* getTopCommonPanel() const { return topCommonPanel_; }
    /// Null where the hub has none.
    MergeMenuItem* getMergeMenuItem() const { return mergeMenuItem_; }
    const std::vector<Retained<MainMenuItem>>& getMenuItems(DirectionType column) const;

    // Enabling and the panels

    void enableLayer() override;
    void disableLayer() override;
    /// Only while the screen itself is enabled.
    void setUILayerEnabled(bool enabled);
    /// Slides the chosen panels out of the way of `holder`, a dialog or what stands for one, until it lets them go.
    void hiddenUILayer(const Node& holder, bool topAndBottom, bool sides);
    /// `holder` lets its panels go: each slides back once nothing on screen that hid it still holds it, so that a
    /// dialog that closes under another leaves out what the other hid. Nothing comes back for one that hid nothing.
    void showUILayer(const Node& holder);

    // Dialogs: HubAlerts.cpp

    /// Shows the dialog, with the panels that it names out of its way until it goes.
    void showAlertInLayer(AlertBoard* alert, bool hideTopAndBottom, bool hideSides);
    /// The way a hub opens every dialog: it flies the dialog's rewards, shows its purchases, and restores what made
    /// way. False, with nothing changed, when there is no dialog.
    bool openAlert(AlertBoard* alert, HubAlertOptions options);
    /// Rewards that a feature left unclaimed: merged by type, credited and saved with the feature's finished step,
    /// then shown and flown; the chain runs again 1 s after they have gone. False, with nothing run, when there are
    /// none.
    bool claimLeftoverRewards(LeftoverRewards leftovers);
    bool isAlertShowedInLayer() const { return hasAlert(); }
    /// Only on the level map and the town.
    void showBanner();
    void dismissBanner();
    /// The back key on a hub that the game ends from: the quit dialog, unless a dialog is up.
    void offerToQuit();

    void lifeStoreAction();
    void coinStoreAction();
    void energyStoreAction();
    void showLifeStoreAlert(TAPayScene scene);
    void showCoinStoreAlert(TAPayScene scene);
    /// The merge game's energy store, with the sides out of its way.
    virtual void showEnergyStoreAlert();
    /// The energy store belongs to the merge game, so start-up says how it is made.
    static void setEnergyStoreMaker(std::function<AlertBoard*()> maker);
    void showSettingsAlert();
    virtual void settingsAction();

    /// The play button: the level that the player has reached.
    void onShowGameStartAlert();
    /// Without a life, the life store.
    virtual void showGameStartAlert(Level* level);
    /// Whether a start dialog may offer a booster for a video; asks for one when none is ready.
    static bool offersStartVideo();
    /// With what the entries add to it.
    bool openGameStartAlert(GameStartAlert* alert);

    // The merge game's pinata party: HubPinataParty.cpp. Its entry shows the party's start and end; the merge board,
    // which has the bats in sight, shows them its own way.

    /// True when the hub has opened the party's start itself.
    virtual bool showPinataPartyStartAlert() { return false; }
    /// Before the end of a party whose time is up: the bats still on the board and in the inventories join the party's.
    virtual void onPinataPartyWillFinish();
    /// The party has been closed.
    virtual void onPinataPartyDidFinish() {}

    // Purchases: HubPurchases.cpp

    /// Shows what was bought, and then looks for a purchase still waiting.
    void onPurchaseCompleted(IAPTransaction* transaction);
    /// Credits and shows the first purchase that is still waiting. False when there is none.
    virtual bool checkPendingTransaction();
    void delayCheckPendingTransaction(float seconds);
    virtual void pendingPurchaseCompletedCallback(IAPProductID id);
    void thankForPurchase(IAPTransaction* transaction) override;
    /// A dialog that goes leaves the hub in front again.
    void onAlertDismissed() override;

    // The stars that a won level flies to the chest, on top of the right column: HubLayout.cpp

    /// One has arrived.
    void chestStarActionDone();
    /// Those that were held back for the flight will not come: the level has no button on the map.
    void settleChestStars();

    // Rewards that fly to the counters: HubFlyIns.cpp

    /// The reward has been credited already: this only shows it arriving.
    void collectRewardAction(Vec2 from, Reward* reward);
    void runCollectCoinsAction(Reward* reward, Vec2 from, float delay);
    void runCollectEnergyAction(Reward* reward, Vec2 from, float delay);
    void runCollectCashAction(Reward* reward, Vec2 from, float delay);
    /// One icon of a burst; `index` counts from 0.
    void createCollectCoinsAction(Reward* reward, Vec2 from, int index);
    void createCollectEnergyAction(Reward* reward, Vec2 from, int index);
    void createCollectCashAction(Reward* reward, Vec2 from, int index);
    virtual void runCollectLifeAction(Vec2 from, bool unlimited, int count);
    virtual void runCollectBoosterAction(Vec2 from, RewardType type, int count);
    virtual void runCollectMergeItemAction(Vec2 from, Reward* reward);
    /// Where an icon of the top bar rests, even while the bar has slid away.
    Vec2 getCollectIconPosition(MainPanelType panel) const;
    virtual Vec2 getCollectCoinPosition() const;
    virtual Vec2 getCollectLifePosition() const;
    virtual Vec2 getCollectEnergyPosition() const;
    virtual Vec2 getCollectCashPosition() const;
    /// At the play button and the merge game's button, where the hub has them; the origin where it has not.
    virtual Vec2 getCollectBoosterPosition() const;
    virtual Vec2 getCollectMergeItemPosition() const;
    virtual float getCollectCoinScale() const;
    virtual float getCollectLifeScale() const;
    virtual float getCollectEnergyScale() const;
    /// The burst where an icon arrives.
    void runCollectAnimation(Vec2 at, float scale);
    virtual void updateCoinsCount();
    virtual void updateLifeCount();
    virtual void updateEnergyCount();

    // The chain of automatic pop-ups: HubPopups.cpp

    void delayCheckAutoPopup(float seconds);
    /// One run of the chain.
    virtual void checkAutoPopup();
    bool isAutoPopupDone() const { return autoPopupDone_; }
    /// Ends the chain before its end: the screen is the player's. The entries hear of it only on a hub with a chain.
    void endAutoPopup();
    /// Once the chain has ended, asks the entries in turn whether something should open now, until one opens it.
    /// An open complaint about the network goes first; any other open dialog keeps them waiting.
    void resumeAfterPopups(HubResume reason);
    bool checkUnlockBooster();
    bool checkNewVersion();
    bool checkPersonalizedAds();
    bool checkRate();
    /// The start dialog that a screen left for this one to open.
    virtual bool checkStartLevel();

    // The balloon of the video gift: HubBalloon.cpp

    /// The container that the balloon flies in, made on first asking: over the hub, or in its map that scrolls,
    /// where it flies over what lies below the map's balloon z-order and scrolls with it.
    Menu* createBalloonMenu();
    /// Where a flight starts and where it ends, in the container's space: across the screen at half its height; in a
    /// map, across the whole map at the screen's middle height, towards the side where more of it lies out of view.
    std::pair<Vec2, Vec2> getBalloonFlyPosition() const;

protected:
    /// Sets what the subclass's constructor and `create` say.
    MainLayerBoard(LayerType layerType, LayerType fromLayerType);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    /// The big button at the right of the bottom panel that starts `level`, bouncing to be seen.
    void addPlayMenuItem(Level* level, std::function<void()> action);
    /// The merge game's button, bouncing too: left of the play button, or in its place where there is none.
    void addMergeMenuItem(std::function<void()> action);
    /// The play button's click, which opens the start of the player's level.
    void playMenuItemAction();
    /// Where a button of the bottom panel rests, even while the panel has slid away; the origin without one.
    Vec2 getBottomButtonRestingPosition(const Node* button) const;

    virtual void createTopUIItems() {}
    virtual void createBottomUIItems() {}
    virtual void createLeftUIItems() {}
    virtual void createRightUIItems() {}
    /// The hub's order of checks; a hub without one is enabled at once.
    virtual std::span<const PopupCheck> popupOrder() const { return {}; }
    /// The slots whose entries may put their buttons on this hub, in the order of their columns; a hub without any
    /// shows none.
    virtual std::span<const HubButtonSlot> buttonSlots() const { return {}; }
    /// The column of a slot's button; a hub may move one to the other side.
    virtual DirectionType columnFor(HubButtonSlot slot) const;
    /// Its own checks, then those of the hub and of the entries.
    virtual bool runPopupCheck(PopupCheck check);
    /// The top bar in the middle of the top panel, its counters opening the stores and its gear the settings.
    MainTopCommonPanel* createTopCommonPanel(MainTopCommonPanel::Layout layout);

    /// Levels and the other screens come back to this hub from now on, also after a relaunch.
    void becomeMainHub();
    /// The hub lies over `map`, which scrolls: the map is enabled with the hub, the hub's buttons keep still while a
    /// finger is on it, and the balloon flies in it over what lies below `balloonZOrder`.
    void hostScrollingMap(MapTouchLayer* map, int balloonZOrder);

    // App events: HubEvents.cpp. A hub that wants them calls `listenToAppEvents` from its constructor.
    void listenToAppEvents();
    void onApplicationWillEnterForeground();
    void onDateOnlineLoadSuccess();
    void onLaunchWithNotification(int notificationID);

    int unlockLevelAtEntry_ = -1;

private:
    /// What one holder keeps out of its way.
    struct PanelHold {
        Weak<const Node> holder;
        bool topAndBottom = false;
        bool sides = false;
    };
    struct Column {
        UIPanel* panel = nullptr;
        std::vector<Retained<MainMenuItem>> items;
        std::vector<HubButtonSlot> slots;
    };

    void createPanels();
    void addEntryButtons();
    Column& columnOf(DirectionType direction);
    int rankOf(HubButtonSlot slot) const;
    const Column& columnOf(DirectionType direction) const;
    std::vector<UIPanel*> panels() const;
    /// Some holder still on screen keeps the panel out of the way.
    bool isPanelHeld(const UIPanel& panel) const;
    void finishAutoPopup();
    bool runHubCheck(PopupCheck check);
    void purchaseCompletedCallback(IAPTransaction* transaction);
    /// Credits a pending purchase, and shows it once the credit is on disk.
    void creditAndShow(IAPTransaction* transaction);
    /// The hub is in front again, once its chain has ended: a purchase that completed behind a dialog or another
    /// screen, which the hub could not take then, is credited a moment later, unless something has come in front.
    void creditWhenInFront();
    void listenToPurchases();
    /// A mission completed while the hub is on stage shows its banner.
    void listenToMissions();
    /// Looks every second whether the day has turned since the buttons were made, and turns them with it.
    void watchTheDay();
    using CreateBurstIcon = void (MainLayerBoard::*)(Reward* reward, Vec2 from, int index);
    /// Flies the icons of a burst one after another, each made by `create`.
    void runBurst(Reward* reward, Vec2 from, float delay, CreateBurstIcon create);
    void flyBurstIcon(Reward* reward, Vec2 from, int index, MainPanelType panel);
    void didCollectReward(Reward* reward);
    /// The seconds that the flight takes.
    float flyAlongCurve(Node* node, Vec2 from, Vec2 to, float lift, float endScale, bool eased,
                        std::function<void()> arrived);

    float fitScale_ = 1;
    float readableScale_ = 1;
    LayerType layerType_;
    LayerType fromLayerType_;
    UIPanel* topUIPanel_ = nullptr;
    UIPanel* bottomUIPanel_ = nullptr;
    PlayMenuItem* playMenuItem_ = nullptr;
    MergeMenuItem* mergeMenuItem_ = nullptr;
    Column left_;
    Column right_;
    std::vector<PanelHold> panelHolds_;
    bool autoPopupDone_ = false;
    /// A credited purchase waits for its write before it shows: until then the hub credits no other.
    bool isShowingPurchase_ = false;
    MainTopCommonPanel* topCommonPanel_ = nullptr;
    std::vector<std::unique_ptr<HubEntry>> entries_;
    bool hearsAppEvents_ = false;
    Subscription serverTime_;
    /// The day that the buttons show.
    HubDay buttonsDay_;
    MapTouchLayer* scrollingMap_ = nullptr;
    int balloonZOrder_ = 0;
    Menu* balloonMenu_ = nullptr;
};

}  // namespace plumvale
