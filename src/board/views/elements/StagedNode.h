#pragma once

#include "board/views/elements/SkeletonNode.h"

namespace plumvale {

struct StagedKind;

/// A skeleton that hits wear down, a stage at a time. The element's value is the number of stages left, and its
/// kind's row in StagedNode.cpp says what each stage plays.
class StagedNode : public SkeletonNode {
public:
    /// False for a kind without a row.
    bool initWithData(ElementData* data) override;

protected:
    /// Takes a stage, or all of them, from the record at once and shows it after the delay. Returns the seconds that
    /// the showing then takes.
    float takeHit(bool clearAll, float delay = 0);
    float takeHit() { return takeHit(isClearAll()); }

    ElementValue stagesLeft() const { return getElementData()->getElementValue(); }

private:
    const StagedKind* kind_ = nullptr;
};

}  // namespace plumvale
