#pragma once

#include <functional>
#include <typeindex>

#include "board/BoardCallbacks.h"
#include "board/BoardRegistry.h"
#include "board/BusyLedger.h"

namespace plumvale {

class TileBoardLayer;

/// What a counted move still owes. Each flag is used up by the first pass of the pipeline that reaches its step.
struct MoveDues {
    bool conveyorStepPending = false;
    bool ufoMovePending = false;
    bool bubbleColorPending = false;
    bool waterSpreadPending = false;
    bool grapeJamSpreadPending = false;
    bool crackerBoxSwitchPending = false;
    bool autoRecoverPending = false;
    // Water and jam do not spread after a move that cleared some.
    bool waterCleared = false;
    bool grapeJamCleared = false;
};

/// What every rule works on: the level, its views, and who keeps the board busy. It knows no rule; see docs/board.md.
class Board : public BoardRegistry, public BoardCallbacks {
    // First, because the work sets refer to it.
    const Retained<BusyLedger> ledger_ = make<BusyLedger>();

public:
    WorkSet swappingNodes{*ledger_, "swapping"};
    WorkSet movingNodes{*ledger_, "falling"};
    WorkSet enteringNodes{*ledger_, "entering"};
    WorkSet actioningNodes{*ledger_, "in action"};
    WorkSet delayedExplodeNodes{*ledger_, "waiting to explode"};
    MoveDues dues;

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    Level* getLevel() const { return level_; }
    TileBoardLayer* getTileBoardLayer() const { return tileBoardLayer_; }

    // ---- Being busy

    /// Keeps the board busy for as long as the token lives.
    [[nodiscard]] BusyToken hold(const char* reason, std::optional<TilePoint> cell = {}) {
        return {*ledger_, reason, cell};
    }
    bool isRepairingElementNodes() const { return ledger_->isBusy(); }
    /// Nothing is busy, and the end-of-move pipeline is not about to run.
    bool isAtRest() const { return !ledger_->isBusy() && !ledger_->isEndOfMoveRequested(); }
    std::vector<std::string> busyHolders() const { return ledger_->holders(); }
    /// Asks for the end-of-move pipeline, which runs at the end of this step if nothing is busy by then. Ending any
    /// work asks by itself, so a rule hardly ever has to.
    void checkDidRepairElementNodes() { ledger_->requestEndOfMove(); }

    /// An element in action neither matches nor falls, and holds the board.
    void addActioningElement(ElementNode* node, MatchStatus status = MatchStatus::Actioning);
    void removeActioningElement(ElementNode* node);
    /// The specials of this queue go off one by one.
    void addDelayExplodeElement(ElementNode* node);
    void removeDelayExplodeElement(ElementNode* node);

    // ---- For the rules

    /// Calls back after so many seconds, on the next step at the earliest, and never once the board is gone. It does
    /// not hold the board.
    void after(float seconds, std::function<void()> callback);

    /// What one mechanic remembers between calls, in a type of its own that is made on first use.
    template <class State>
    State& state() {
        std::shared_ptr<void>& slot = states_[typeid(State)];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    // ---- Flags

    /// The scene forwards no touch while it is set.
    bool isTouchLocked() const { return touchLocked_; }
    void setTouchLocked(bool locked) { touchLocked_ = locked; }
    void markTouchLocked() { touchLocked_ = true; }
    void clearTouchLocked() { touchLocked_ = false; }

    /// Every butterfly flies once more.
    bool isUseDoubleButterfly() const { return useDoubleButterfly_; }
    void setUseDoubleButterfly(bool use) { useDoubleButterfly_ = use; }
    void markUseDoubleButterfly() { useDoubleButterfly_ = true; }
    void clearUseDoubleButterfly() { useDoubleButterfly_ = false; }

    /// The goals are met: only plain pieces enter, specials pay coins, and combos are not reported.
    bool isBonusTime() const { return bonusTime_; }
    void setBonusTime(bool bonusTime) { bonusTime_ = bonusTime; }
    void markBonusTime() { bonusTime_ = true; }
    void clearBonusTime() { bonusTime_ = false; }

protected:
    /// `host` runs the delayed calls, and must live as long as the board.
    explicit Board(Node& host) : host_(host) {}
    ~Board() = default;

    bool takeEndOfMoveRequest() { return ledger_->takeEndOfMoveRequest(); }

    Retained<Level> level_;
    Retained<TileBoardLayer> tileBoardLayer_;

private:
    Node& host_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    bool touchLocked_ = false;
    bool useDoubleButterfly_ = false;
    bool bonusTime_ = false;
};

}  // namespace plumvale
