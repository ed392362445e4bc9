#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressView;
}
namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// Lengths are in units. An empty name leaves that part out.
struct ProgressOptions {
    std::string bgFrameName{};
    /// A bar that is stretched to its length.
    std::string barFrameName{};
    /// A bar that is uncovered instead.
    std::string timerFrameName{};
    /// The digit pictures of "3/10".
    std::string labelPrefix{};
    /// Of a node without a background.
    Size size{};
    int width = 0;
    int barWidth = 0;
    int labelPerfectWidth = 0;
    /// While there is any progress at all.
    int barMinWidth = 0;
};

/// A progress bar, with its value and total if it has digits.
class ProgressNode : public Node {
public:
    static ProgressNode* create(const ProgressOptions& options) { return build<ProgressNode>(options); }
    bool init(const ProgressOptions& options);

    /// A total of zero changes nothing. Both return the seconds that the bar takes, 0 when it jumps.
    float updateProgress(int current, int total, bool animated);
    float updateProgress(float fraction, bool animated);
    /// Draws a fraction without remembering it.
    void onProgressChanged(float fraction);

private:
    float moveTo(float fraction, int finalValue, bool animated);
    void show(float fraction, int value);

    ProgressOptions options_;
    Node* bar_ = nullptr;
    ProgressView* timer_ = nullptr;
    VTLabelSpriteFrame* label_ = nullptr;
    /// Where the last update was headed.
    float progress_ = 0;
    int total_ = 0;
};

}  // namespace plumvale
