#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "platform/purchases/IAPIds.h"
#include "support/StoreTest.h"

namespace plumvale {

/// A hub with the level map's top bar, and a chain of pop-ups and buttons of the test's choosing.
class TestHub : public MainLayerBoard {
public:
    explicit TestHub(LayerType from = LayerType::None);

    std::vector<PopupCheck> order;
    /// Every slot, unless the test names fewer.
    std::vector<HubButtonSlot> buttons{std::begin(kEveryButtonSlot), std::end(kEveryButtonSlot)};

    /// Disabled, as a hub is until its chain has run.
    bool createView() override;

protected:
    void createTopUIItems() override;
    /// As a hub does: the chain starts shortly after the entrance.
    void onEnterTransitionFinished() override;
    std::span<const PopupCheck> popupOrder() const override { return order; }
    std::span<const HubButtonSlot> buttonSlots() const override { return buttons; }
};

/// A feature of a test: a button in a slot, and a notice that it shows once for its check.
class TestEntry : public HubEntry {
public:
    struct Setup {
        HubButtonSlot slot = HubButtonSlot::StarChest;
        bool hasButton = true;
        std::optional<PopupCheck> check{};
        /// Appended to when the notice shows.
        std::vector<std::string>* shown = nullptr;
        std::string name = "entry";
        /// A sale whose button goes once it has been bought.
        std::optional<IAPProductID> soldBy{};
    };

    TestEntry(MainLayerBoard& hub, Setup setup) : HubEntry(hub), setup_(std::move(setup)) {}

    MainMenuItem* createMenuItem() override;
    HubButtonSlot getSlot() const override { return setup_.slot; }
    bool checkPopup(PopupCheck check) override;
    bool onPendingPurchaseCompleted(IAPProductID id) override;

    MainMenuItem* button = nullptr;

private:
    Setup setup_;
    bool noticeShown_ = false;
};

/// A `StoreTest` whose screen is a `TestHub`, entered as after start-up.
class HubTest : public StoreTest {
protected:
    /// Registers an entry for the hubs made afterwards.
    static void addEntry(TestEntry::Setup setup);
    /// Puts a new hub on stage and waits until its entrance has finished. `arrange` runs before it is built.
    TestHub* showHub(LayerType from = LayerType::None, const std::function<void(TestHub&)>& arrange = nullptr);
    /// The chain has run to its end.
    bool chainFinished() const;
    /// Waits until the hub's dialog takes input. Null when none comes.
    AlertBoard* waitForAlert() const;
    /// Closes the open dialog with the back key and lets the next one come.
    void closeAlert();

    Retained<TestHub> hub_;
};

}  // namespace plumvale
