#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

struct LabelStyle;

/// What the out-of-moves offer warns an event mode's player of: a line over what giving up now would lose.
class EventLossPanel : public Node {
public:
    /// `stake` stands at `stakeY` units from the panel's bottom.
    static EventLossPanel* create(std::string_view textKey, const LabelStyle& style, Node* stake, float stakeY) {
        return build<EventLossPanel>(textKey, style, stake, stakeY);
    }
    bool init(std::string_view textKey, const LabelStyle& style, Node* stake, float stakeY);
};

}  // namespace plumvale
