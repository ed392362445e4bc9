/*
 * Edits the list of elements that a generator rule drops first. init fills a palette of candidate
 * configs, makes a radio button for each, and then shows the sequence the rule already has.
 * Choosing a button sets chosenCfg; adding appends a copy of it to the rule and a cell to the
 * display, and deleting takes the last of both. The rule is changed at once, with no confirming
 * step.
 */
#include "editor/dialogs/InitialElementsEditerAlert.h"

#include "editor/dialogs/EditerGeneratorDirectionAlert.h"
#include "editor/dialogs/InitialElementViews.h"
#include "level-document/EditerGeneratorCfgs.h"
#include "level/config/ElementDataCfg.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kCandidateScale = 0.85f;
constexpr int kCandidatesPerRow = 7;
constexpr int kSequencePerRow = 9;
constexpr float kSequenceStep = 40;
constexpr int kColorCount = 7;

}  // namespace

bool InitialElementsEditerAlert::init(EditerTileGeneratorCfg* rule) {
    if (!EditerAlertBase::init()) return false;
    generatorCfg = rule;
    addTextButton("增加", {0, 0}, {0, 0}, [this](MenuItem* sender) { addAction(sender); });
    addTextButton("删除", {50, 0}, {0, 0}, [this](MenuItem* sender) { deleteAction(sender); });

    candidateMenu = VTRadioMenu::create();
    candidateMenu->setAnchorPoint({0, 0});
    candidateMenu->setPosition({0, 0});
    container_->addChild(candidateMenu);
    // Must come before the loop and before front() below, which rely on a filled palette.
    createCandidates();

    const float h = size().height;
    for (std::size_t i = 0; i < candidateCfgs.size(); ++i) {
        MenuItem* item = MenuItemSprite::create(createTileSquare(), createSelectedSquare(), nullptr,
                                                [this](MenuItem* sender) { chooseAction(sender); });
        item->setCascadeColor(true);
        item->setCascadeOpacity(true);
        Node* face = createInitialElementCell(*candidateCfgs[i], 1);
        face->setPosition(Vec2(item->width(), item->height()) / 2);
        item->addChild(face);
        const int slot = static_cast<int>(i);
        item->setAnchorPoint({0.5f, 0.5f});
        // Seven to a row: slot 9 is column 2 of row 1, at x = 20 + 2 * 55 = 130 and y = h - 60.
        item->setPosition({20 + 55.0f * static_cast<float>(slot % kCandidatesPerRow),
                           h - 20 - 40.0f * static_cast<float>(slot / kCandidatesPerRow)});
        item->setScale(kCandidateScale);
        // The tag is the index into candidateCfgs, which chooseAction uses to find the config
        // again.
        item->setTag(slot);
        candidateMenu->addChild(item);
        if (i == 0) candidateMenu->setCurrentMenuItem(item);
    }
    // Matches the button marked in the loop, so adding works before anything has been tapped. The
    // pointer is plain; candidateCfgs keeps the object alive.
    chosenCfg = candidateCfgs.front();

    addLabel("初始元素序列:", {0, h - 250});
    if (generatorCfg) {
        for (const auto& cfg : generatorCfg->getInitialElementCfgs()) addElementNode(cfg);
    }
    return true;
}

// The order here is the order of the palette: 21 coloured pieces (3 kinds by 7 colours), one
// drink, coconuts of value 1 to 3, then firecrackers of value 1 and 2 in each offered direction.
void InitialElementsEditerAlert::createCandidates() {
    for (const ElementType kind : {ElementType::Item, ElementType::Paw, ElementType::Windmill}) {
        for (int color = 0; color < kColorCount; ++color) {
            ElementDataCfg* cfg = ElementDataCfg::create(0, 0, kind);
            cfg->setColorValue(static_cast<ColorValue>(color));
            candidateCfgs.emplace_back(cfg);
        }
    }
    candidateCfgs.emplace_back(ElementDataCfg::create(0, 0, ElementType::Drink));
    for (int value = 1; value <= 3; ++value) {
        ElementDataCfg* coconut = ElementDataCfg::create(0, 0, ElementType::Coconut);
        coconut->setElementValue(value);
        candidateCfgs.emplace_back(coconut);
    }
    for (int value = 1; value <= 2; ++value) {
        for (const DirectionChoice& choice : firecrackerDirections()) {
            ElementDataCfg* firecracker = ElementDataCfg::create(0, 0, ElementType::Firecracker);
            firecracker->setElementValue(value);
            firecracker->setDirectionType(choice.direction);
            candidateCfgs.emplace_back(firecracker);
        }
    }
}

void InitialElementsEditerAlert::addElementNode(const ElementDataCfg* cfg) {
    // Taken before the new cell is stored, so it is that cell's own slot. Slot 10 falls in column
    // 1 of row 1: x = 60, y = h - 320.
    const int n = static_cast<int>(sequenceNodes.size());
    Node* cell = createInitialElementCell(*cfg, kCandidateScale);
    cell->setPosition({20 + kSequenceStep * static_cast<float>(n % kSequencePerRow),
                       size().height - 280 - kSequenceStep * static_cast<float>(n / kSequencePerRow)});
    container_->addChild(cell);
    sequenceNodes.emplace_back(cell);
}

void InitialElementsEditerAlert::chooseAction(MenuItem* sender) {
    // The tag is checked against the palette because it is used as an index right after.
    if (!sender || sender->getTag() < 0 || sender->getTag() >= static_cast<int>(candidateCfgs.size())) return;
    chosenCfg = candidateCfgs[sender->getTag()];
}

void InitialElementsEditerAlert::addAction(MenuItem*) {
    if (!chosenCfg || !generatorCfg) return;
    // The clone keeps the palette's object out of the rule, so adding the same choice twice gives
    // two separate entries.
    ElementDataCfg* copy = chosenCfg->clone();
    generatorCfg->addInitialElements(copy);
    // Appends in the same order as the rule, which lets deleteAction drop the last of each and
    // keep them matched.
    addElementNode(copy);
}

void InitialElementsEditerAlert::deleteAction(MenuItem*) {
    // The cell and the config entry are each guarded, so pressing delete on an empty sequence does
    // nothing.
    if (!sequenceNodes.empty()) {
        sequenceNodes.back()->removeFromParent();
        sequenceNodes.pop_back();
    }
    if (generatorCfg && !generatorCfg->getInitialElementCfgs().empty()) {
        generatorCfg->deleteInitialElements(generatorCfg->getInitialElementCfgs().back());
    }
}

}  // namespace plumvale
