#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

/// Looks at the running scene as a player would: hidden nodes, and all below them, are not there.
namespace player {

/// In drawing order, parents first.
std::vector<engine::Node*> visibleNodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The frontmost visible node of that class, or null.
template <class T>
T* find() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}

/// The frontmost visible node with that class or base class, label text or frame name; one whose middle is inside the
/// window is preferred. Null when there is none.
engine::Node* find(std::string_view what);

/// Without namespaces.
std::string className(const engine::Node& node);
/// Whether the node's class is that one or derives from it.
bool isA(const engine::Node& node, std::string_view className);
/// As `tree` names it: class, text or frame, and box.
std::string nameOf(const engine::Node& node);
void printTree(std::ostream& out);
/// Each line of the label as it is set, as the player reads it, with the new line that ends it where the text has one.
std::vector<std::string> linesAsSet(const engine::Label& label);

}  // namespace player
