#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "pack/draw/Sheet.h"

namespace pack {

/// The pictures of one animation file, each of them once.
class FrameSet {
public:
    static constexpr int kFragmentCount = 9;

    /// Every frame's name starts with the prefix.
    explicit FrameSet(std::string prefix) : prefix_(std::move(prefix)) {}

    /// The name of the frame that shows the drawing.
    std::string add(const Drawing& drawing);
    /// The name of a frame that shows one jagged piece of the drawing, counted in rows from its top left.
    std::string addFragment(const Drawing& drawing, int index);
    /// From the middle of a picture to the middle of its fragment, in shares of the picture's size.
    static engine::Vec2 fragmentPlace(Extent picture, int index);

    const std::vector<Frame>& frames() const { return frames_; }
    Sheet pack(double pixelsPerUnit) const;

private:
    std::string add(const Drawing& drawing, const std::string& suffix);

    std::string prefix_;
    std::vector<Frame> frames_;
    std::map<std::string, std::string> namesByLook_;
};

}  // namespace pack
