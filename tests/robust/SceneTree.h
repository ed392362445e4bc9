#pragma once

#include <string>
#include <vector>

namespace plumvale {

/// One line of the driver's `tree`: a visible node, its depth, class, text or frame, and its box.
struct TreeNode {
    int depth = 0;
    std::string className;
    std::string text;
    double x = 0, y = 0, width = 0, height = 0;
};

std::vector<TreeNode> readTree(const std::string& out);
/// The nodes under the first node of that class, itself not among them; none when there is none.
std::vector<TreeNode> subtreeOf(const std::vector<TreeNode>& tree, const std::string& className);

/// The fields of a `state` line that the year's player reads.
struct StateLine {
    std::string scene;
    std::string dialog;
    int level = 0;
    int coins = 0;
    int moves = 0;
    /// The merge game's.
    int energy = 0;
};
StateLine readState(const std::string& line);

}  // namespace plumvale
