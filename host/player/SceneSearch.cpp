#include "host/player/SceneSearch.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

using namespace engine;

namespace player {
namespace {

void walkVisible(Node* node, int depth, const std::function<void(Node&, int depth)>& visit) {
    if (!node || !node->isVisible()) return;
    visit(*node, depth);
    for (const auto& child : node->ownChildren()) walkVisible(child, depth + 1, visit);
}

void walkStage(const std::function<void(Node&, int depth)>& visit) {
    walkVisible(Stage::runningScene(), 0, visit);
    walkVisible(Stage::overlay(), 0, visit);
}

const std::string& nameOf(const std::type_info& type) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = full ? full.get() : type.name();
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

/// Follows the compiler's own record of base classes, which saves every node from naming itself.
bool isOrDerivesFrom(const std::type_info& type, std::string_view name) {
    if (nameOf(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return isOrDerivesFrom(*single->__base_type, name);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // Nodes name their node base first.
    return multiple && isOrDerivesFrom(*multiple->__base_info[0].__base_type, name);
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    walkStage([&](Node& node, int) { nodes.push_back(&node); });
    return nodes;
}

Node* find(std::string_view what) {
    Node* inside = nullptr;
    Node* anywhere = nullptr;
    for (Node* node : visibleNodes()) {
        if (node->caption() != what && !isOrDerivesFrom(typeid(*node), what)) continue;
        anywhere = node;
        if (Rect({}, View::size()).contains(node->getWorldBox().center())) inside = node;
    }
    return inside ? inside : anywhere;
}

std::string className(const Node& node) {
    return nameOf(typeid(node));
}

void printTree(std::ostream& out) {
    walkStage([&](Node& node, int depth) {
        out << std::string(2 * depth, ' ') << className(node);
        if (std::string caption = node.caption(); !caption.empty()) {
            std::ranges::replace(caption, '\n', ' ');
            out << " \"" << caption << '"';
        }
        const Rect box = node.getWorldBox();
        out << formatText(" [%.0f %.0f %.0f %.0f]\n", box.left(), box.bottom(), box.size.width, box.size.height);
    });
}

}  // namespace player
