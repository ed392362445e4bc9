/*
 * Lets the editor choose one blanket's collected type from a grid of icons and type its target
 * count. Init reads the blanket to show the current choice, and each tap or finished edit writes
 * straight back to the same record. The other blankets of the level are only read, to block the
 * types that they use.
 */
#include "editor/dialogs/EditerBlanketInfoAlert.h"

#include "board/views/overlays/BlanketNode.h"
#include "level-document/EditerAreaCfgs.h"
#include "level-document/EditerLevelCfg.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kTypeCount = 10;
constexpr int kTypesPerRow = 8;
constexpr float kTypeScale = 0.7f;
constexpr float kTypeStep = 40;
constexpr float kTypeRowY = 150;
constexpr float kCountRowY = 60;
constexpr float kControlsX = 100;
constexpr Size kCountBoxSize{60, 30};
constexpr Color kTakenTint{128, 128, 128};

Node* typeIcon(BlanketType type, bool checked) {
    SpriteExt* icon = SpriteExt::createWithSpriteFrameName(BlanketNode::getBlanketTypeSpriteFrame(type));
    if (!icon) return createTileSquare();
    return checked ? addCheckMark(icon) : icon;
}

}  // namespace

bool EditerBlanketInfoAlert::initWithLevelCfg(EditerLevelCfg* level, EditerBlanketDataCfg* blanket) {
    // Both records are stored before the grid is built, because isTakenByAnother reads them for
    // each icon.
    if (!level || !blanket || !EditerAlertBase::init()) return false;
    levelCfg = level;
    blanketDataCfg = blanket;

    addLabel("收集目标", {0, kTypeRowY});
    VTRadioMenu* types = VTRadioMenu::create();
    types->setPosition({0, 0});
    container_->addChild(types);
    for (int i = 0; i < kTypeCount; ++i) {
        // Types are numbered from 1, so index 0 stands for type 1 and the last index, 9, for type
        // 10.
        const auto type = static_cast<BlanketType>(i + 1);
        MenuItem* item = MenuItemSprite::create(typeIcon(type, false), typeIcon(type, true), nullptr,
                                                [this](MenuItem* sender) { chooseBlanketType(sender); });
        item->setAnchorPoint({0.5f, 0.5f});
        // Eight icons fill a row and the next row lies 40 lower: index 9 is in column 1 of row 1,
        // at x 140 and y 110.
        item->setPosition({kControlsX + kTypeStep * static_cast<float>(i % kTypesPerRow),
                           kTypeRowY - kTypeStep * static_cast<float>(i / kTypesPerRow)});
        item->setTag(toInt(type));
        item->setScale(kTypeScale);
        types->addChild(item);
        if (type == blanket->getBlanketType()) types->setCurrentMenuItem(item);
        if (isTakenByAnother(type)) {
            item->setEnabled(false);
            item->setColor(kTakenTint);
        }
    }

    addLabel("收集数量", {0, kCountRowY});
    addNumberBox(
        container_, {kControlsX + kCountBoxSize.width / 2, kCountRowY}, "收集数量", blanket->getTargetCount(),
        [blanket](int typed) {
            // The count is read back after it is set, so the box shows what the record holds
            // rather than what was typed.
            blanket->setTargetCount(typed);
            return blanket->getTargetCount();
        },
        kCountBoxSize);
    return true;
}

bool EditerBlanketInfoAlert::isTakenByAnother(BlanketType type) const {
    for (const BlanketDataCfg* other : levelCfg->getBlanketDataCfgs().records()) {
        // The edited blanket is left out by identity, so its own type stays open to choice.
        if (other != blanketDataCfg.get() && other->getBlanketType() == type) return true;
    }
    return false;
}

void EditerBlanketInfoAlert::chooseBlanketType(MenuItem* sender) {
    if (sender) blanketDataCfg->setBlanketType(static_cast<BlanketType>(sender->getTag()));
}

}  // namespace plumvale
