/*
 * Builds the file names of piece and goal sprites from the numeric values of their enums. The
 * piece getters go through `pieceFrame`, where a colour that is no piece colour gives the empty
 * name.
 */
#include "board/views/elements/ElementRes.h"

#include "core/text/Format.h"

namespace plumvale {
namespace {

std::string pieceFrame(const char* pattern, int kind, ColorValue color) {
    return isPieceColor(color) ? util::Format(pattern, kind, toInt(color)) : std::string();
}

}  // namespace

std::string ElementRes::getNormalElementFrameName(ColorValue color) {
    return pieceFrame("Item/Item_{0}_{1}.png", toInt(ElementType::Item), color);
}

std::string ElementRes::getWindmillElementFrameName(ColorValue color) {
    return pieceFrame("Item/Item_{0}_{1}.png", toInt(ElementType::Windmill), color);
}

std::string ElementRes::getEffectElementFrameName(EffectType effect, ColorValue color) {
    if (effect < EffectType::Row || effect > EffectType::Coloring) return {};
    // Rainbow has one picture for all colours, so its pattern leaves the second argument unused;
    // `pieceFrame` still wants a piece colour.
    const char* pattern = effect == EffectType::Rainbow ? "Item/Effect_{0}.png" : "Item/Effect_{0}_{1}.png";
    return pieceFrame(pattern, toInt(effect), color);
}

std::string ElementRes::getGoalFrameName(GoalType goal) {
    return util::Format("Goals/{0}.png", toInt(goal));
}

}  // namespace plumvale
