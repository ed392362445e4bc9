// What the canvas does when it comes back from the info screen, which may have taken colours away from the level.

#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/ColorRowSync.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

// Brings the colour menus, the tools' chosen colours and the placed pieces back in line with the
// colours the level still has. The menu side goes through syncColorRow, except for dice, which
// follow a colour set of their own. The board side resets pieces whose colour is gone, and for
// platters empties just the lost slots. Changes to a cell pass through edits_ and are then drawn
// by redrawEdits().
constexpr int kRandom = toInt(ColorValue::Unset);
constexpr int kNoColor = toInt(ColorValue::None);
/// Entries of the paint row above this are pictures, not colours; the coloured box's is 100.
constexpr int kLastPaintColorTag = 99;
constexpr int kColoredBoxPictureTag = 100;

bool isRandomOrNone(int tag) {
    return tag == kRandom || tag == kNoColor;
}

/// Whether a piece of this kind loses its colour with the level.
bool takesLevelColor(ElementType type) {
    using enum ElementType;
    // Dice and platters are left out on purpose of this list: updateDiceColor() handles the first,
    // and clearRemovedColors() treats the second slot by slot.
    return type == Item || type == Paw || type == Windmill || type == Plane || type == Jar || type == Paint ||
           type == ColoredBox;
}

// Unset and None are not real colours, so they never count as lost, whatever the level holds.
bool isLostColor(const LevelCfg& level, ColorValue color) {
    return color != ColorValue::Unset && color != ColorValue::None && !level.isInitItemColor(color);
}

}  // namespace

// Rows differ in the special tags their rules name: the item row names both random and none, paws
// and windmills only random, jars only none. Each row is paired with its own colour field in
// tools_.
void LevelEditerLayer::syncColorMenus() {
    const auto is = [](int value) { return [value](int tag) { return tag == value; }; };
    const ColorRowRule item{isRandomOrNone, isRandomOrNone, kRandom};
    const ColorRowRule random{is(kRandom), is(kRandom), kRandom};
    const ColorRowRule firstLeft{};
    const ColorRowRule plane{is(kNoColor), nullptr, std::nullopt};
    const ColorRowRule jar{is(kNoColor), is(kNoColor), kNoColor};
    // With the limit at 99, tag 99 still counts as a colour and tag 100 is a picture.
    const ColorRowRule paint{[](int tag) { return tag > kLastPaintColorTag; }, nullptr, std::nullopt};
    const ColorRowRule box{is(kColoredBoxPictureTag), nullptr, std::nullopt};

    EditerToolState& t = tools_;
    syncColorRow(itemColorMenu, t.itemColor, item, *levelCfg);
    syncColorRow(pawColorMenu, t.pawColor, random, *levelCfg);
    syncColorRow(windmillColorMenu, t.windmillColor, random, *levelCfg);
    syncColorRow(itemSpawnColorMenu, t.itemSpawnColor, firstLeft, *levelCfg);
    syncColorRow(planeColorMenu, t.planeColor, plane, *levelCfg);
    syncColorRow(jarColorMenu, t.jarColor, jar, *levelCfg);
    syncColorRow(paintColorMenu, t.paintColor, paint, *levelCfg);
    syncColorRow(coloredBoxColorMenu, t.coloredBoxColor, box, *levelCfg);
}

void LevelEditerLayer::updateDiceColor() {
    const auto isDiceColor = [this](int tag) {
        // Random is tested first, so it stays allowed whichever dice colours the level has.
        return tag == kRandom || levelCfg->containDiceColor(static_cast<ColorValue>(tag));
    };
    if (diceColorMenu) {
        // The dice row follows the dice colours, not the piece colours.
        for (Node* child : diceColorMenu->getChildren()) {
            auto* entry = dynamic_cast<MenuItem*>(child);
            if (!entry) continue;
            entry->setEnabled(isDiceColor(entry->getTag()));
            entry->setColor(isDiceColor(entry->getTag()) ? color::kWhite : Color{128, 128, 128});
        }
        // Relies on the loop above having set the enabled flags: the first enabled entry, in child
        // order, becomes both the tool's colour and the menu's current entry.
        if (!isDiceColor(tools_.diceColor)) {
            for (Node* child : diceColorMenu->getChildren()) {
                auto* entry = dynamic_cast<MenuItem*>(child);
                if (!entry || !entry->isEnabled()) continue;
                tools_.diceColor = entry->getTag();
                diceColorMenu->setCurrentMenuItem(entry);
                break;
            }
        }
    }
    // Placed dice are checked even when the menu does not exist. A random die is kept as it is.
    for (const ElementDataCfg* dice : levelCfg->getElementDataCfgs(ElementType::Dice)) {
        if (dice->getColorValue() != ColorValue::Unset && !isDiceColor(toInt(dice->getColorValue()))) {
            resetElementDataCfg(dice->getRow(), dice->getCol());
        }
    }
}

void LevelEditerLayer::clearRemovedColors() {
    for (ElementDataCfg* element : levelCfg->getElementDataCfgs()) {
        const TileDataCfg* tile = levelCfg->getTileDataCfgAt(element->getRow(), element->getCol());
        // Elements on missing or unplayable tiles are left untouched.
        if (!tile || !tile->isPlayable()) continue;
        if (takesLevelColor(element->getElementType()) && isLostColor(*levelCfg, element->getColorValue())) {
            resetElementDataCfg(element->getRow(), element->getCol());
            // The reset has dealt with the whole element, so the platter step must not go on with
            // this pointer.
            continue;
        }
        auto* platter = dynamic_cast<DoughnutPlatterDataCfg*>(element);
        if (!platter) continue;
        bool changed = false;
        // A copy, so writing to the platter inside the loop cannot disturb the list being walked.
        const std::vector<ColorValue> colors = platter->getColorValues();
        for (std::size_t slot = 0; slot < colors.size(); ++slot) {
            if (!isLostColor(*levelCfg, colors[slot])) continue;
            // Only the lost slot turns random. With Blue gone, slots Red, Blue, Red become Red,
            // Unset, Red.
            platter->setColorValueByIndex(ColorValue::Unset, static_cast<int>(slot));
            changed = true;
        }
        // Drawn once after all slots are done, and only if one changed.
        if (changed) drawings_->updateElementNode(element->getRow(), element->getCol());
    }
}

// The edit comes first, since redrawEdits() draws what the edit has left to be redrawn.
void LevelEditerLayer::resetElementDataCfg(int row, int col) {
    edits_->resetElementDataCfg(row, col);
    redrawEdits();
}

void LevelEditerLayer::clearElementDataCfg(int row, int col) {
    edits_->clearElementDataCfg(row, col);
    redrawEdits();
}

}  // namespace plumvale
