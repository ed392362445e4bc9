#pragma once

#include "board/views/elements/SkeletonNode.h"

namespace plumvale {

/// A jar that takes the colour of the first match beside it, and is then filled by matches of that colour. Every hit
/// shows after the actioning delay, which its time includes.
class JarNode : public SkeletonNode {
public:
    bool initWithData(ElementData* data) override;

    /// Offers a colour to a jar that has none. The first offer stands until `runColorAction` has applied it.
    void setMatchingColor(ColorValue color);
    ColorValue getMatchingColor() const { return matchingColor_; }
    float runColorAction();

    /// Fills it by a stage. One that is `collected` will fly to its goal, and so does not burst.
    float runBreakAction(bool collected);
    float runExplodeAction();

private:
    /// The one of these that suits the jar's size; empty for a size that has none.
    const char* forSize(const std::array<const char*, 3>& clips) const;
    /// Returns the seconds until it is over.
    float runJarAnimation(const char* clip, const char* nextClip = "");

    ColorValue matchingColor_ = ColorValue::None;
    /// The stages that it started with.
    ElementValue size_ = 0;
};

}  // namespace plumvale
