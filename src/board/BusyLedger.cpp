/*
 * Implements the holds that keep a board busy. A token's shared entry puts a holder in the ledger
 * when it is made and takes it out when closed, which requests the end of the move; a WorkSet
 * pairs each member with such a token.
 */
#include "board/BusyLedger.h"

#include "board/views/elements/ElementNode.h"

namespace plumvale {

std::vector<std::string> BusyLedger::holders() const {
    std::vector<std::string> names;
    for (const auto& [id, holder] : holders_) {
        names.emplace_back(holder.reason);
        if (holder.cell) names.back() += " (" + holder.cell->toString() + ")";
    }
    return names;
}

struct BusyToken::Entry {
    // Retained, because a token in a pending action outlives the board by a moment.
    Retained<BusyLedger> ledger;
    std::uint64_t id;

    // The number grows with each entry and is never reused, which keeps the map in order of age.
    Entry(BusyLedger& book, BusyLedger::Holder holder) : ledger(&book), id(++book.lastID_) {
        book.holders_.emplace(id, holder);
    }
    ~Entry() { close(); }

    void close() {
        // Erasing succeeds just once, so a release followed by the end of the last copy makes one
        // request, not two.
        if (ledger->holders_.erase(id)) ledger->requestEndOfMove();
    }
};

BusyToken::BusyToken(BusyLedger& ledger, const char* reason, std::optional<TilePoint> cell)
    : entry_(std::make_shared<Entry>(ledger, BusyLedger::Holder{reason, cell})) {}

void BusyToken::release() const {
    if (entry_) entry_->close();
}

void WorkSet::add(ElementNode* node) {
    // The token records the cell where the work began; it does not follow a node that moves.
    if (!contains(node)) members_.push_back({node, BusyToken(ledger_, reason_, node->getTilePoint())});
}

void WorkSet::remove(const ElementNode* node) {
    const auto member = std::ranges::find(members_, node, [](const Member& each) { return each.node.get(); });
    if (member == members_.end()) return;
    // The set may hold the last reference, so the pool keeps the node alive for callers that still
    // use the pointer after the erase.
    ReleasePool::hold(node);
    members_.erase(member);
}

bool WorkSet::contains(const ElementNode* node) const {
    return std::ranges::any_of(members_, [node](const Member& member) { return member.node == node; });
}

ElementNodes WorkSet::nodes() const {
    ElementNodes nodes;
    for (const Member& member : members_) nodes.push_back(member.node);
    return nodes;
}

}  // namespace plumvale
