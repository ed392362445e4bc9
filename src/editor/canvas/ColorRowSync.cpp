/*
 * Matches a row of colour items to the colours that the level uses, in two steps. One pass over
 * the menu enables or greys each item and notes the first enabled one; then the selection, which
 * the caller owns, is kept or replaced.
 */
#include "editor/canvas/ColorRowSync.h"

#include "engine/input/MenuItem.h"
#include "level/config/LevelCfg.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

constexpr Color kGreyed{128, 128, 128};

MenuItem* itemWithTag(const VTRadioMenu& menu, int tag) {
    for (Node* child : menu.getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child); item && item->getTag() == tag) return item;
    }
    return nullptr;
}

}  // namespace

void syncColorRow(VTRadioMenu* menu, int& selection, const ColorRowRule& rule, const LevelCfg& level) {
    if (!menu) return;
    const auto isColor = [&](int tag) { return level.isInitItemColor(static_cast<ColorValue>(tag)); };
    MenuItem* firstAllowed = nullptr;
    for (Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // Fixed entries are skipped before firstAllowed is set, so "random" or "none" is never
        // picked as the first colour left.
        if (!item || (rule.isFixed && rule.isFixed(item->getTag()))) continue;
        const bool enabled = isColor(item->getTag());
        item->setEnabled(enabled);
        item->setColor(enabled ? color::kWhite : kGreyed);
        if (enabled && !firstAllowed) firstAllowed = item;
    }
    if (isColor(selection) || (rule.keeps && rule.keeps(selection))) return;

    MenuItem* next = rule.fallback ? itemWithTag(*menu, *rule.fallback) : firstAllowed;
    // With a fallback the selection changes even if no item carries that tag; the menu is then
    // given null.
    if (!next && !rule.fallback) return;
    selection = rule.fallback ? *rule.fallback : next->getTag();
    menu->setCurrentMenuItem(next);
}

}  // namespace plumvale
