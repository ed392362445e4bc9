#pragma once

#include <functional>
#include <typeindex>

#include "core/Prelude.h"
#include "merge/MergeTypes.h"
#include "merge/guide/MergeGuideID.h"

namespace plumvale {

class AlertBoard;
class MergeGuideData;
class MergeGuideLayer;
class MergeOrderLayer;
class MergeTilePageData;

/// What the merge scene and the town open, each with what it needs. A request names what it makes as `Made`.
namespace merge_screen {

/// The orders bar over the board, at the board's fit scale.
struct OrderBar {
    using Made = MergeOrderLayer;
    MergeTilePageData* page = nullptr;
    float scale = 1;
};

/// A tutorial overlay. The merge scene passes its fit scale; dialogs pass 1.
struct Guide {
    using Made = MergeGuideLayer;
    MergeGuideData* data = nullptr;
    float scale = 1;
};

/// Everything the configuration knows of one item; with buying, the chain's items on the store's shelf carry a price.
struct ItemInfo {
    using Made = AlertBoard;
    ItemID id = 0;
    ItemLevel level = 0;
    bool buyingEnabled = false;
};

struct EnergyStore {
    using Made = AlertBoard;
};

struct EnergyBoost {
    using Made = AlertBoard;
};

struct Store {
    using Made = AlertBoard;
};

/// With the tutorial that the dialog goes on with, or `None`.
struct Inventory {
    using Made = AlertBoard;
    MergeGuideID guideID = MergeGuideID::None;
};

/// The album of every chain, from the town.
struct ItemCollection {
    using Made = AlertBoard;
};

/// The party's pinatas. Each callback may be empty.
struct PinataParty {
    using Made = AlertBoard;
    /// The next pinata hangs in place of a broken one.
    std::function<void()> nextPinata{};
    /// Bats were spent.
    std::function<void()> smashed{};
    /// A broken pinata's rewards were credited; its items wait in the temporary inventory.
    std::function<void()> claimed{};
};

/// The party's start, or its end with every pinata broken or with its time up.
struct PinataPartyState {
    enum class State { Start = 1, Finish = 2, Timeout = 3 };

    using Made = AlertBoard;
    State state = State::Start;
    /// Once the dialog has gone, with whether the player tapped to play.
    std::function<void(bool play)> closed{};
};

}  // namespace merge_screen

/// Makes what a request asks for, through the piece that holds it. Start-up adds each maker; what nobody has added is
/// null, and the caller goes on without it, as it does when a dialog cannot be made.
class MergeScreens {
public:
    /// Replaces the maker added before.
    template <class Request>
    static void add(std::function<typename Request::Made*(const Request&)> maker) {
        store(typeid(Request),
              [maker](const void* request) -> Object* { return maker(*static_cast<const Request*>(request)); });
    }

    template <class Request>
    static typename Request::Made* make(const Request& request) {
        return static_cast<typename Request::Made*>(makeObject(typeid(Request), &request));
    }

    template <class Request>
    static bool has() {
        return contains(typeid(Request));
    }

private:
    static void store(std::type_index type, std::function<Object*(const void*)> maker);
    static Object* makeObject(std::type_index type, const void* request);
    static bool contains(std::type_index type);
};

}  // namespace plumvale
