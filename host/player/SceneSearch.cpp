#include "host/player/SceneSearch.h"

#include <cxxabi.h>

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"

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

/// Kept by the type's record itself: looked up for every node of a search, every frame that waits on one, where a
/// lookup that compared mangled names would cost more than the search.
const std::string& typeName(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, std::string> names;
    std::string& name = names[&type];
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
    if (typeName(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return isOrDerivesFrom(*single->__base_type, name);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // Nodes name their node base first.
    return multiple && isOrDerivesFrom(*multiple->__base_info[0].__base_type, name);
}

/// Each line of a label that takes more than one, below it: where it wraps, or breaks at a new line.
void printLines(std::ostream& out, const Label& label, int depth) {
    const std::vector<std::string> lines = linesAsSet(label);
    if (lines.size() < 2) return;
    for (std::string line : lines) {
        std::erase_if(line, [](char letter) { return letter == '\n' || letter == '\r'; });
        out << std::string(2 * depth, ' ') << "| " << line << '\n';
    }
}

}  // namespace

std::vector<std::string> linesAsSet(const Label& label) {
    const std::vector<Label::TextLine> lines = label.lines();
    const std::u32string text = toUtf32(label.getString());
    std::vector<std::string> set;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t first = std::min<std::size_t>(lines[i].firstLetter, text.size());
        const std::size_t end =
            i + 1 < lines.size() ? std::max<std::size_t>(lines[i + 1].firstLetter, first) : text.size();
        set.push_back(withoutWordJoiners(toUtf8(text.substr(first, end - first))));
    }
    return set;
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    walkStage([&](Node& node, int) { nodes.push_back(&node); });
    return nodes;
}

Node* find(std::string_view what) {
    // A caption reads as the player sees it, while a text taken from the tables may still carry its word joiners.
    const std::string text = withoutWordJoiners(what);
    Node* inside = nullptr;
    Node* anywhere = nullptr;
    for (Node* node : visibleNodes()) {
        if (node->caption() != text && !isOrDerivesFrom(typeid(*node), what)) continue;
        anywhere = node;
        if (Rect({}, View::size()).contains(node->getWorldBox().center())) inside = node;
    }
    return inside ? inside : anywhere;
}

std::string className(const Node& node) {
    return typeName(typeid(node));
}

bool isA(const Node& node, std::string_view className) {
    return isOrDerivesFrom(typeid(node), className);
}

std::string nameOf(const Node& node) {
    std::string name = className(node);
    if (std::string caption = node.caption(); !caption.empty()) {
        std::ranges::replace(caption, '\n', ' ');
        name += " \"" + caption + '"';
    }
    const Rect box = node.getWorldBox();
    return name + formatText(" [%.0f %.0f %.0f %.0f]", box.left(), box.bottom(), box.size.width, box.size.height);
}

void printTree(std::ostream& out) {
    walkStage([&](Node& node, int depth) {
        out << std::string(2 * depth, ' ') << nameOf(node) << '\n';
        if (const auto* label = dynamic_cast<const Label*>(&node)) printLines(out, *label, depth + 1);
    });
}

}  // namespace player
