#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// An element whose picture is one sprite frame: the one that `getIconSpriteFrameName` names.
class IconNode : public ElementNode {
public:
    bool initWithData(ElementData* data) override;

    /// Shows the frame of its present stage, or nothing when it has none.
    void updateIconSprite();

protected:
    /// Shows that frame with the element's bubble. Animated, the old picture fades into the new one.
    void changeIcon(const std::string& frameName, bool animated);
    /// `pattern` with the stages left in place of "{0}"; empty when there are none.
    std::string stageFrameName(const std::string& pattern) const;
};

}  // namespace plumvale
