#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardFwd.h"

namespace plumvale {

/// Who keeps the board busy. A move cannot end while anybody does, and whoever stops asks for the end-of-move
/// pipeline: so no rule can leave a count raised, or forget to let the move go on.
class BusyLedger : public Object {
public:
    bool isBusy() const { return !holders_.empty(); }
    /// Oldest first, such as "falling (2,4)".
    std::vector<std::string> holders() const;

    void requestEndOfMove() { endOfMoveRequested_ = true; }
    bool isEndOfMoveRequested() const { return endOfMoveRequested_; }
    /// True once for any number of requests.
    bool takeEndOfMoveRequest() { return std::exchange(endOfMoveRequested_, false); }

private:
    friend class BusyToken;

    struct Holder {
        const char* reason;
        std::optional<TilePoint> cell;
    };

    std::map<std::uint64_t, Holder> holders_;
    std::uint64_t lastID_ = 0;
    bool endOfMoveRequested_ = false;
};

/// One entry of the ledger, shared by all its copies: capture it in the callback that ends the work. The entry goes
/// with the last copy, or earlier with `release`.
class BusyToken {
public:
    BusyToken() = default;
    /// `reason` must be a literal.
    BusyToken(BusyLedger& ledger, const char* reason, std::optional<TilePoint> cell);

    void release() const;

private:
    struct Entry;
    std::shared_ptr<Entry> entry_;
};

/// The elements that are doing one kind of work, in the order in which they began. Each keeps the board busy.
class WorkSet {
public:
    WorkSet(BusyLedger& ledger, const char* reason) : ledger_(ledger), reason_(reason) {}

    /// Adding a member, or removing a stranger, changes nothing.
    void add(ElementNode* node);
    void remove(const ElementNode* node);
    bool contains(const ElementNode* node) const;
    bool empty() const { return members_.empty(); }
    /// A copy: the loop over it may change the set.
    ElementNodes nodes() const;

private:
    struct Member {
        Retained<ElementNode> node;
        BusyToken token;
    };

    BusyLedger& ledger_;
    const char* reason_;
    std::vector<Member> members_;
};

}  // namespace plumvale
