#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plumvale {

/// Where a node of the tree lies: its lower left corner and its size, in the driver's points.
struct Box {
    double x, y, width, height;
    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
};

/// Every node of the tree printouts named `what`, which may begin with its class: `VTLabelSpriteFrame "2`.
std::vector<Box> boxesOf(const std::string& out, const std::string& what);

/// How often `what` stands in the text.
std::size_t occurrences(const std::string& text, const std::string& what);

/// The value of a number in the last state line, or -1 when none has it.
int stateNumber(const std::string& out, const std::string& key);

/// Every state line, in order.
std::vector<std::string> statesOf(const std::string& out);

/// The last state line, or nothing when there is none.
std::string lastState(const std::string& out);

}  // namespace plumvale
