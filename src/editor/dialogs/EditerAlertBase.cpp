#include "editor/dialogs/EditerAlertBase.h"

#include <algorithm>

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/PaletteItems.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/View.h"
#include "engine/text/EditBox.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr Color kSheetColor{255, 255, 128};
constexpr float kFontSize = 18;
constexpr char kBoxBackground[] = "EditerRes/editBg.png";

}  // namespace

bool EditerAlertBase::init() {
    if (!VTAlertBase::init()) return false;
    addTextButton("关闭", {size().width, 0}, {1, 0}, [this](MenuItem* sender) { closeAction(sender); });
    return true;
}

Node* EditerAlertBase::getBGNode() {
    return ColorLayer::create(kSheetColor, size());
}

Size EditerAlertBase::size() const {
    if (sheet_.inPoints) return {sheet_.width, sheet_.height};
    const Size window = View::size();
    return {window.width * sheet_.width, window.height * sheet_.height};
}

LabelExt* EditerAlertBase::addLabel(const std::string& text, Vec2 position, Vec2 anchor) {
    LabelExt* label = dialogLabel(text);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    container_->addChild(label);
    return label;
}

MenuItem* EditerAlertBase::addTextButton(const std::string& title, Vec2 position, Vec2 anchor, MenuCallback callback) {
    MenuItem* item = MenuItemSprite::create(dialogLabel(title), nullptr, nullptr, std::move(callback));
    item->setAnchorPoint(anchor);
    item->setPosition(position);
    menu_->addChild(item);
    return item;
}

EditBox* EditerAlertBase::addNumberBox(Node* parent, Vec2 position, const std::string& placeholder, int value,
                                       NumberStore store, Size boxSize) {
    EditBox* box = EditBox::create(boxSize, kFontSize, kBoxBackground);
    box->setAccepts(EditBox::Accepts::Number);
    box->setPlaceholder(placeholder);
    box->setString(std::to_string(value));
    box->setPosition(position);
    box->onEditingEnded = [store = std::move(store)](EditBox* edited) {
        const int kept = store(std::max(leadingNumber(edited->getString()), 0));
        edited->setString(std::to_string(kept));
    };
    parent->addChild(box);
    return box;
}

Node* createTileSquare() {
    Node* node = Node::create();
    node->setContentSize({tileSize(), tileSize()});
    node->setCascadeColor(true);
    node->setCascadeOpacity(true);
    return node;
}

Node* createSelectedSquare() {
    Node* node = createTileSquare();
    if (SpriteExt* mark = SpriteExt::createWithSpriteFrameName("Item/selected.png")) {
        mark->setPosition(Vec2(tileSize(), tileSize()) / 2);
        node->addChild(mark);
    }
    return node;
}

LabelExt* dialogLabel(const std::string& text) {
    return canvasLabel(text, kFontSize, color::kBlack);
}

}  // namespace plumvale
