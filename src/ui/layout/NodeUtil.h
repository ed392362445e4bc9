#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {
enum VTDefinitionType : int;
}

namespace plumvale {

/// Which way a row of nodes is bent. The value is the side on which the arc's centre lies: 1 above, -1 below.
enum class ArcDirection { Rainbow = -1, None = 0, Smile = 1 };

/// Operations on any node. Lengths are in points.
class NodeUtil {
public:
    static void pauseAllNodes(Node* node);
    static void resumeAllNodes(Node* node);

    /// A plain node around a picture file. Large pictures exist only in the 720 definition: `fit` scales one to the
    /// device's, and the node has the scaled size.
    static Node* createBackgroundNode(const std::string& file, bool fit = true);
    static Node* createBackgroundNode(const std::string& file, VTDefinitionType authored);
    /// A fitted picture file that its lowest rows draw on for that many points of the screen further down, as a bar
    /// that reaches over a phone's home bar.
    static Node* createBackgroundReachingDown(const std::string& file, float points);
    /// A nine-slice of `size` before fitting.
    static Node* createBackgroundNode(const std::string& file, const Rect& capInsets, Size size, bool fit = true);
    /// Stretched from its very centre, to `size` after fitting.
    static Node* createBackgroundNode(const std::string& file, Size size, bool fit = true);

    /// Hides the node and pops it in after the delay.
    static void runShowAction(Node* node, float delay = 0);

    static void Arch(const NodeList& nodes, Vec2 center, float radius, float factor, ArcDirection direction);

    // These line up the visible children, which stand by their middle, `spacing` apart from the node's edge on, and
    // give the node their size and the anchor. Without children they do nothing.

    /// Left to right, on the node's floor.
    static void alignChildrenHorizontally(Node* node, float spacing, Vec2 anchor);
    /// Bottom up, each set by the anchor across the widest.
    static void alignChildrenVertically(Node* node, float spacing, Vec2 anchor);
    /// Without moving it on screen.
    static void updateNodeAnchorPoint(Node* node, Vec2 anchor);

    /// Through all ancestors.
    static float getRealScale(const Node* node);
    /// Of the node's centre; zero for null.
    static Vec2 convertToWorldSpace(const Node* node) { return node ? node->toWorld(node->center()) : Vec2(); }
};

}  // namespace plumvale
