#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hub/HubButtonSlot.h"
#include "hub/PopupCheck.h"

namespace plumvale {

class GameStartAlert;
class MainLayerBoard;
class MainMenuItem;
struct HubAlertOptions;
enum class IAPProductID;

/// Why a hub whose pop-ups have finished looks again at what it could open.
enum class HubResume {
    DailyBonusClosed = 0,  ///< The daily bonus has gone after the chain had ended.
    Foreground = 7,        ///< The app came back.
    ServerTime = 6,        ///< The server's time arrived.
};

/// What one feature adds to a hub: its button, its checks in the chain of pop-ups, and its answers to the hub's
/// moments. Each hub makes its own entries, so an entry may keep its button and whatever it showed. A feature's entry
/// lives with its screens; start-up registers it, and the hub never names it.
class HubEntry {
public:
    /// Null when the feature has nothing on this hub.
    using Factory = std::function<std::unique_ptr<HubEntry>(MainLayerBoard& hub)>;

    /// In the order in which the entries are asked.
    static void add(Factory factory);
    static std::vector<std::unique_ptr<HubEntry>> createFor(MainLayerBoard& hub);

    explicit HubEntry(MainLayerBoard& hub) : hub_(hub) {}
    HubEntry(const HubEntry&) = delete;
    HubEntry& operator=(const HubEntry&) = delete;
    virtual ~HubEntry() = default;

    /// The feature's button while the feature applies, and where it stands. The slot is asked first: a hub that has
    /// no place for it never asks for the button.
    virtual MainMenuItem* createMenuItem() { return nullptr; }
    virtual HubButtonSlot getSlot() const { return HubButtonSlot::DailyBonus; }

    /// True when it showed something: the chain then waits until that has gone.
    virtual bool checkPopup(PopupCheck) { return false; }
    /// The chain has ended: it found nothing more, or a dialog ended it early. A screen without a chain, such as a
    /// mode's, never says so.
    virtual void onPopupsDone() {}
    /// The hub's entrance has finished. True when the button came or went, and the columns must close up.
    virtual bool refreshOnEntrance() { return false; }
    /// The device's day has turned while the hub stood: the button shows the new day as a fresh hub would. Asked only
    /// where the hub shows the entry's slot. True when the button came or went, and the columns must close up.
    virtual bool onDayTurned() { return false; }
    /// A purchase that was left pending has been credited. True when that hid the button.
    virtual bool onPendingPurchaseCompleted(IAPProductID) { return false; }
    /// With the chain finished and no dialog open. True when it opened something.
    virtual bool onResume(HubResume) { return false; }
    /// A level's start dialog is about to open: the feature may answer what it shows, and ask the panels and the
    /// banner to make way.
    virtual void prepareStartAlert(GameStartAlert&, HubAlertOptions&) {}
    /// The play button was tapped. True when the entry opened something in place of the level start.
    virtual bool onPlay() { return false; }
    /// The app was opened from a notification.
    virtual void onLaunchWithNotification(int) {}

protected:
    /// Where the hub shows no button of the entry's, `shown` being hidden, missing or reading "Finished", asks for
    /// the button of the run now due, as a fresh hub would, and puts it in the old one's place. A "Finished" button
    /// stays while no run with time left is due, since it leads to what its run left. Gives the button that the slot
    /// holds now; where that is not `shown`, call the hub's `alignMenuItems`.
    MainMenuItem* renewMenuItem(MainMenuItem* shown);

    MainLayerBoard& hub_;
};

}  // namespace plumvale
