#pragma once

#include <map>

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class DoughnutPlatterData;

/// A platter of two by two cells with a doughnut on each, under a lid.
class DoughnutPlatterNode : public ElementNode {
public:
    static constexpr int kNoSlot = -1;

    static DoughnutPlatterNode* createWithData(ElementData* data) { return buildElement<DoughnutPlatterNode>(data); }
    bool initWithData(ElementData* data) override;
    DoughnutPlatterData* getDoughnutPlatterData() const;

    /// The lid; the rules set it to null when they take it off.
    Sprite* getMaskSprite() const { return lid_; }
    void setMaskSprite(Sprite* lid);

    /// Marks the slot that the pending hit empties. The first mark stands.
    void setMatchingIndex(int slot);
    int getMatchingIndex() const { return matchingIndex_; }
    void clearMatchingIndex() { matchingIndex_ = kNoSlot; }
    /// Empties the marked slot. Its doughnut stays a child of this view until the caller moves it; null for no mark.
    Sprite* collectMatchingDoughnut();

private:
    void addDoughnut(int slot);

    std::map<int, Retained<Sprite>> doughnuts_;
    Retained<Sprite> lid_;
    int matchingIndex_ = kNoSlot;
};

}  // namespace plumvale
