// The marks of the cells that elements aim at, and the element whose targets are being edited.

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "level-document/EditerLevelCfg.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr std::uint8_t kFamilyAlpha = 128;
constexpr std::uint8_t kGeneralAlpha = 50;
constexpr int kUfoTargetsFlag = 7;
constexpr int kDefaultTargetsFlag = 7;

}  // namespace

// The show methods use targetMarks_ without testing it, so this has to run before any of them.
// Running it again replaces all four sets.
void LevelEditerLayer::createTargetMarks() {
    targetMarks_ = std::make_unique<TargetMarks>(boardLayer, kGeneralAlpha);
    drinkSpawnMarks_ = std::make_unique<TargetMarks>(boardLayer, kFamilyAlpha);
    pinataMarks_ = std::make_unique<TargetMarks>(boardLayer, kFamilyAlpha);
    mysteryBoxMarks_ = std::make_unique<TargetMarks>(boardLayer, kFamilyAlpha);
}

void LevelEditerLayer::removeTargetMarks() {
    for (TargetMarks* marks :
         {targetMarks_.get(), drinkSpawnMarks_.get(), pinataMarks_.get(), mysteryBoxMarks_.get()}) {
        // The sets may not exist yet, so this can be called before createTargetMarks.
        if (marks) marks->clear();
    }
}

void LevelEditerLayer::showUfoMarks() {
    // Clearing comes before the test, so leaving the UFO lock or its target mode also takes the
    // old marks away.
    targetMarks_->clear();
    if (tools_.selectedLockType != toInt(LockedType::Ufo) || tools_.ufoFlag != kUfoTargetsFlag) return;
    for (const auto& [key, cell] : levelCfg->getUfoUnreachablePoints()) targetMarks_->add(cell);
}

void LevelEditerLayer::showDefaultTargetMarks() {
    const bool paint = mapType == CanvasCategory::Element3 &&
                       tools_.selectedElementType3 == toInt(ElementType::Paint) &&
                       tools_.paintFlag == kDefaultTargetsFlag;
    const bool popper = mapType == CanvasCategory::Element4 &&
                        tools_.selectedElementType4 == toInt(ElementType::Popper) &&
                        tools_.popperFlag == kDefaultTargetsFlag;
    // Marks are added on top of what is there, so a caller switching kinds clears first. Only the
    // lock branch clears for itself.
    if (paint) targetMarks_->add(levelCfg->getPaintDefaultTargetPoints());
    if (popper) targetMarks_->add(levelCfg->getPopperDefaultTargetPoints());
    if (mapType == CanvasCategory::Lock) showUfoMarks();
}

void LevelEditerLayer::selectElementDataCfg(ElementDataCfg* element) {
    // The old selection goes even when element is null, which makes a null argument a plain
    // deselect.
    dropElementSelection();
    if (!element) return;
    // Stored before the sprite is made: if the picture is missing, the element is still selected,
    // only without a mark.
    selectedElementCfg = element;
    SpriteExt* mark = SpriteExt::createWithSpriteFrameName("Item/selected.png");
    if (!mark) return;
    // The position is worked out from the element's rows and columns, so the mark belongs to its
    // whole area and not just to its own cell.
    const Vec2 area =
        TilePositionUtil::getAreaPosition(element->getTilePoint(), element->getRowCount(), element->getColCount());
    boardLayer->addNodeToContainer(mark, TileBoardZOrder::Top, area);
    selectionSprite = mark;
}

}  // namespace plumvale
