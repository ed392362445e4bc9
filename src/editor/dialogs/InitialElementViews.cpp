/*
 * Builds one cell of an initial element sequence, for the palette and for both sequence displays.
 * A text label stands in where the colour is still open; otherwise the board's own element view is
 * used, and the result is centred on a tile square.
 */
#include "editor/dialogs/InitialElementViews.h"

#include "board/views/elements/ElementNode.h"
#include "editor/dialogs/EditerAlertBase.h"
#include "level/config/ElementDataCfg.h"
#include "level/elements/ElementData.h"
#include "level/elements/ElementKinds.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr int kFaceZ = 10;
constexpr float kElementScale = 0.85f;

// Null means "draw the element itself": the colour is set, or the kind has no random form.
const char* randomTitle(const ElementDataCfg& cfg) {
    if (cfg.getColorValue() != ColorValue::Unset) return nullptr;
    switch (cfg.getElementType()) {
        case ElementType::Item: return "随机\n元素";
        case ElementType::Paw: return "随机\n爪子";
        case ElementType::Windmill: return "随机\n烟花";
        default: return nullptr;
    }
}

}  // namespace

Node* createInitialElementCell(const ElementDataCfg& cfg, float scale) {
    Node* cell = createTileSquare();
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setScale(scale);
    Node* face = nullptr;
    if (const char* title = randomTitle(cfg)) {
        face = dialogLabel(title);
    } else if (ElementNode* view = ElementNode::createWithData(createElementData(cfg))) {
        // This multiplies with the cell's scale: at 0.8, the element ends up at 0.8 * 0.85 = 0.68
        // of its size.
        view->setScale(kElementScale);
        face = view;
    }
    if (face) {
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(Vec2(cell->width(), cell->height()) / 2);
        cell->addChild(face, kFaceZ);
    }
    return cell;
}

}  // namespace plumvale
