/*
 * Turns the driver's printed output into values that tests can compare. Tree lines become a flat
 * list in printed order, where depth alone tells which node lies under which, and a state line
 * becomes a struct.
 */
#include "robust/SceneTree.h"

#include <regex>
#include <sstream>

namespace plumvale {

std::vector<TreeNode> readTree(const std::string& out) {
    // Two spaces make one level: four before Label "Play" [0 0 80 40] give depth 2.
    static const std::regex node(R"re(^( *)(\w+)(?: "(.*)")? \[(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)\]$)re");
    std::vector<TreeNode> tree;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (!std::regex_match(line, found, node)) continue;
        tree.push_back({static_cast<int>(found[1].length()) / 2, found[2], found[3], std::stod(found[4]),
                        std::stod(found[5]), std::stod(found[6]), std::stod(found[7])});
    }
    return tree;
}

std::vector<TreeNode> subtreeOf(const std::vector<TreeNode>& tree, const std::string& className) {
    const auto top = std::ranges::find(tree, className, &TreeNode::className);
    if (top == tree.end()) return {};
    // Depths 1, 2, 3, 2, 1 from the top node on give the three nodes in between.
    const auto end = std::find_if(top + 1, tree.end(), [&](const TreeNode& node) { return node.depth <= top->depth; });
    return {top + 1, end};
}

StateLine readState(const std::string& line) {
    const auto text = [&](const std::string& key) {
        static const std::regex quoted(R"re("?([^",}]*)"?)re");
        const std::size_t at = line.find("\"" + key + "\": ");
        if (at == std::string::npos) return std::string();
        std::smatch found;
        // The 4 covers the key's two quotes, the colon and the space, so the rest begins with the
        // value, quoted or bare.
        const std::string rest = line.substr(at + key.size() + 4);
        return std::regex_search(rest, found, quoted) ? std::string(found[1]) : std::string();
    };
    const auto number = [&](const std::string& key) {
        const std::string value = text(key);
        // A missing key reads as 0, while text such as null makes stoi throw.
        return value.empty() ? 0 : std::stoi(value);
    };
    return {text("scene"), text("dialog"), number("level"), number("coins"), number("moves"), number("energy")};
}

}  // namespace plumvale
