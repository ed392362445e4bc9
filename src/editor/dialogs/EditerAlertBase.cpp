/*
 * Builds the shared parts of the editor's dialogs: the coloured sheet, its close button, labels,
 * text buttons, number boxes and the square pictures that menu items are made of. A dialog passes
 * its sheet measures to the constructor, runs this init from its own and then adds its controls to
 * container_ and menu_. The free functions at the end need no dialog, so they also serve code that
 * builds items by itself.
 */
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
    const Size window = View::size();
    // Each side is resolved on its own: a sheet of {0.9, 200, false, true} in a window of 400 x
    // 600 is 360 wide and 200 high.
    return {sheet_.pointsWide ? sheet_.width : window.width * sheet_.width,
            sheet_.pointsHigh ? sheet_.height : window.height * sheet_.height};
}

LabelExt* EditerAlertBase::addLabel(const std::string& text, Vec2 position, Vec2 anchor) {
    LabelExt* label = dialogLabel(text);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    container_->addChild(label);
    return label;
}

MenuItem* EditerAlertBase::addTextButton(const std::string& title, Vec2 position, Vec2 anchor, MenuCallback callback) {
    MenuItem* item = dialogTextItem(title, std::move(callback));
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
    // The box's callback owns the store, so whatever the store captures must live as long as the
    // box. A typed -5 reaches the store as 0, and the store may still limit the number further;
    // its answer replaces the typed text, so box and record agree.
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
    // Without the picture the caller still gets a square of the full tile size, just with no frame
    // in it.
    if (SpriteExt* mark = SpriteExt::createWithSpriteFrameName("Item/selected.png")) {
        mark->setPosition(Vec2(tileSize(), tileSize()) / 2);
        node->addChild(mark);
    }
    return node;
}

Node* addCheckMark(Node* picture) {
    // The tick becomes a child of the picture and so moves and scales with it; if its frame is not
    // found, the picture is returned unticked.
    if (SpriteExt* check = SpriteExt::createWithSpriteFrameName("Goals/check.png")) {
        check->setPosition({picture->width() * 0.75f, picture->height() * 0.25f});
        picture->addChild(check);
    }
    return picture;
}

LabelExt* dialogLabel(const std::string& text) {
    return canvasLabel(text, kFontSize, color::kBlack);
}

MenuItem* dialogTextItem(const std::string& text, MenuCallback callback) {
    return MenuItemSprite::create(dialogLabel(text), nullptr, nullptr, std::move(callback));
}

MenuItemToggle* dialogTextToggle(const std::string& first, const std::string& second, bool showSecond,
                                 MenuCallback callback) {
    // The two texts carry no callbacks of their own; only the toggle around them reports the tap.
    MenuItemToggle* toggle =
        MenuItemToggle::create({dialogTextItem(first), dialogTextItem(second)}, std::move(callback));
    toggle->setSelectedIndex(showSecond ? 1 : 0);
    return toggle;
}

}  // namespace plumvale
