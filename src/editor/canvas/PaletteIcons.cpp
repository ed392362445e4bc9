/*
 * Builds the menu items that picture elements, covers and locks in the palettes. Most element
 * icons are real board views: a record is made at cell (0, 0), given a value, colour or direction,
 * turned into element data and drawn by an ElementNode. The rest are a single sprite frame, a
 * cover view or a text label. Whatever the picture, it ends up in one of the two item makers of
 * PaletteItems, which give it its square and its selected look.
 */
#include "editor/canvas/PaletteIcons.h"

#include "board/views/elements/ElementNode.h"
#include "board/views/tiles/CoverNode.h"
#include "core/text/Format.h"
#include "editor/canvas/ElementKindRows.h"
#include "editor/canvas/PaletteItems.h"
#include "level/config/ElementDataCfg.h"
#include "level/config/kinds/CountingCfgs.h"
#include "level/elements/ElementData.h"
#include "level/elements/ElementKinds.h"
#include "level/tiles/TileCover.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

using enum ElementType;

constexpr float kLargeIconScale = 0.5f;

// The scale given here is multiplied by the item maker's own, so 0.5 is a factor and not the final
// size. Without a view there is no item, and a radio row leaves that slot empty.
MenuItem* viewItem(ElementDataCfg* cfg, float scale) {
    ElementNode* view = ElementNode::createWithData(createElementData(*cfg));
    if (!view) return nullptr;
    view->setScale(scale);
    return createMenuItemWithNode(view);
}

MenuItem* frameItem(const std::string& frame) {
    return createMenuItemWithNode(SpriteExt::createWithSpriteFrameName(frame));
}

}  // namespace

// The plain record serves only for its data; createElementCfg builds the returned one from that,
// so the casts to a kind's class can succeed.
ElementDataCfg* createKindCfg(int row, int col, ElementType kind) {
    ElementDataCfg* plain = ElementDataCfg::create(row, col, kind);
    return createElementCfg(row, col, plain->getDataCfg());
}

MenuItem* createMenuItemWithElementType(ElementType kind) {
    const ElementKindRow* row = kindRowOf(kind);
    const ElementKindRow::Icon icon = row ? row->icon : ElementKindRow::Icon{};
    if (icon.frame) return frameItem(icon.frame);
    ElementDataCfg* cfg = createKindCfg(0, 0, kind);
    cfg->setColorValue(ColorValue::Red);
    cfg->setElementValue(icon.value);
    if (icon.direction != DirectionType::None) cfg->setDirectionType(icon.direction);
    if (auto* plane = dynamic_cast<PlaneDataCfg*>(cfg)) plane->setTargetCount(1);
    if (kind == BigFishBox) cfg->setCapacity(1);
    return viewItem(cfg, icon.scale);
}

MenuItem* createMenuItem(ElementType kind, int value) {
    ElementDataCfg* cfg = createKindCfg(0, 0, kind);
    cfg->setElementValue(value);
    cfg->setColorValue(ColorValue::Red);
    // The || binds tighter than the ?:, so both kinds get 0.5 and the others 1.
    return viewItem(cfg, kind == BoomBox || kind == PlantSculpture ? kLargeIconScale : 1);
}

MenuItem* createMenuItem(ElementType kind, ColorValue color) {
    // These four kinds have both a "随机" and a "空" choice. Dice has only "随机", so Dice with None
    // goes on to be drawn as a view.
    const bool piece = kind == Item || kind == Paw || kind == Windmill || kind == ItemSpawner;
    if ((piece || kind == Dice) && color == ColorValue::Unset) return createMenuItemWithTitle("随机");
    if (piece && color == ColorValue::None) return createMenuItemWithTitle("空");
    if (kind == ColoredBox) return frameItem(util::Format("ColoredBox/{0}_1.png", toInt(color)));
    if (!piece && kind != Paint && kind != Dice) return nullptr;
    ElementDataCfg* cfg = createKindCfg(0, 0, kind);
    cfg->setColorValue(color);
    cfg->setElementValue(1);
    return viewItem(cfg, 1);
}

MenuItem* createMenuItem(ElementType kind, int value, DirectionType direction) {
    ElementDataCfg* cfg = createKindCfg(0, 0, kind);
    cfg->setElementValue(value);
    cfg->setDirectionType(direction);
    cfg->setColorValue(ColorValue::Red);
    return viewItem(cfg, 1);
}

MenuItem* createCoverItem(CoverType type, int value) {
    if (value == 0) return createMenuItemWithTitle("空");
    return createMenuItemWithNode(CoverNode::create(TileCover::create(type, value)));
}

MenuItem* createLockItem(LockedType type, int value) {
    return frameItem(util::Format("Item/Locked_{0}_{1}.png", toInt(type), value));
}

}  // namespace plumvale
