/*
 * Three dialogs that turn taps on coloured items into colours of a record. Each item's tag carries
 * what its callback needs: a colour, a can's index, or a doughnut and colour packed into one
 * number. The dice dialog adds or removes a colour per tap, the soda dialog first picks a colour
 * and then applies it to cans, and the doughnut dialog has one row of choices per doughnut. Init
 * draws the state that the record has on opening, and the callbacks write to it from then on.
 */
#include "editor/dialogs/EditerColorAlerts.h"

#include "board/views/TilePositionUtil.h"
#include "core/text/Format.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/PaletteItems.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr int kFaceZ = 10;
constexpr int kFaceTag = 999;
constexpr float kItemScale = 0.85f;
constexpr float kColorStep = 40;
constexpr int kCansPerRow = 10;
constexpr int kDoughnutCount = 4;
constexpr int kDoughnutTagStep = 10;
constexpr float kRandomFontSize = 20;
constexpr float kCaptionFontSize = 14;
constexpr ColorValue kDiceColors[] = {ColorValue::Red,   ColorValue::Blue,   ColorValue::Yellow,
                                      ColorValue::Green, ColorValue::Purple, ColorValue::Orange};
constexpr int kColorCount = 7;

/// A colour item of the palettes; its picture can be told apart by its tag, to be replaced.
MenuItem* colorItem(Node* face) {
    // A missing picture is replaced by an empty square, so the item can still be placed, tagged
    // and tapped.
    if (!face) face = createTileSquare();
    face->setTag(kFaceTag);
    return createMenuItemWithNode(face);
}

SpriteExt* sodaCan(ColorValue color) {
    return SpriteExt::createWithSpriteFrameName(util::Format("Soda/{0}.png", toInt(color)));
}

/// The can without a colour is a grey one that the game colours at random, as the doughnuts' "随机" says in words.
void captionRandomCan(MenuItem& item) {
    LabelExt* caption = canvasLabel("随机", kCaptionFontSize, color::kBlack);
    // On the foot of the can, so that it reads as the can's and not as the row below.
    caption->setAnchorPoint({0.5f, 0});
    // The caption is drawn one level above kFaceZ, so the can's picture does not cover it.
    caption->setPosition({tileSize() / 2, 0});
    item.addChild(caption, kFaceZ + 1);
}

Menu* addMenu(Node* container) {
    Menu* menu = Menu::create();
    menu->setPosition({0, 0});
    container->addChild(menu);
    return menu;
}

}  // namespace

// ---- Dice

bool EditerDiceColorAlert::init(EditerLevelCfg* level) {
    // The arguments are checked before the base builds anything, and a false result means that
    // there is no dialog to show.
    if (!level || !EditerAlertBase::init()) return false;
    levelCfg = level;
    ResourceManager::loadTextureForKey("Element/Dice");
    const Size sheet = size();
    addLabel("颜色种类:", {sheet.width / 2, sheet.height - 10}, {0.5f, 1});
    Menu* menu = addMenu(container_);
    int shown = 0;
    for (const ColorValue color : kDiceColors) {
        // This changes the level before any tap: a colour that its pieces do not use is taken from
        // the dice and gets no toggle.
        if (!level->isInitItemColor(color)) {
            level->removeDiceColor(color);
            continue;
        }
        // Called once for each state, since the plain and the ticked die must be separate nodes,
        // each under its own item.
        const auto face = [color](bool checked) -> Node* {
            const std::string frame = util::Format("Dice/{0}.png", toInt(color));
            SpriteExt* dice = SpriteExt::createWithSpriteFrameName(frame);
            if (!dice) return createTileSquare();
            return checked ? addCheckMark(dice) : dice;
        };
        MenuItemToggle* toggle = MenuItemToggle::create({MenuItemSprite::create(face(false), nullptr, nullptr, nullptr),
                                                         MenuItemSprite::create(face(true), nullptr, nullptr, nullptr)},
                                                        [this](MenuItem* sender) { setColor(sender); });
        toggle->setSelectedIndex(level->containDiceColor(color) ? 1 : 0);
        toggle->setTag(toInt(color));
        toggle->setAnchorPoint({0.5f, 0.5f});
        // Only shown colours advance the position, so a skipped one leaves no gap: the first three
        // toggles stand at x 50, 100 and 150.
        toggle->setPosition({50 + 50.0f * static_cast<float>(shown++), sheet.height / 2});
        toggle->setScale(kItemScale);
        menu->addChild(toggle);
    }
    return true;
}

void EditerDiceColorAlert::setColor(MenuItem* sender) {
    if (!sender) return;
    const auto color = static_cast<ColorValue>(sender->getTag());
    // The level decides between adding and removing, not the toggle's index. The two match because
    // init set the index from the same containDiceColor.
    if (levelCfg->containDiceColor(color)) {
        levelCfg->removeDiceColor(color);
    } else {
        levelCfg->addDiceColor(color);
    }
}

// ---- Soda

bool EditerSodaColorAlert::init(SodaDataCfg* soda) {
    if (!soda || !EditerAlertBase::init()) return false;
    sodaDataCfg = soda;
    ResourceManager::loadTextureForKey("Element/Soda");
    const float h = size().height;
    addLabel("颜色种类:", {20, h - 30});
    VTRadioMenu* palette = VTRadioMenu::create();
    palette->setPosition({0, 0});
    container_->addChild(palette);
    for (int c = 0; c < kColorCount; ++c) {
        const auto color = static_cast<ColorValue>(c);
        MenuItem* item = colorItem(sodaCan(color));
        item->setPosition({150 + kColorStep * static_cast<float>(c), h - 30});
        item->setTag(c);
        item->setCallback([this](MenuItem* sender) { setColor(sender); });
        if (color == ColorValue::Unset) captionRandomCan(*item);
        palette->addChild(item);
        // The colour in hand starts as Unset, so the random can is the one marked when the dialog
        // opens.
        if (color == currentSodaColor) palette->setCurrentMenuItem(item);
    }

    addLabel("易拉罐颜色:", {20, h - 60});
    Menu* cans = addMenu(container_);
    // One item per can that the soda has; the loop index becomes the tag by which setSodaColor
    // addresses the can in the record.
    const std::vector<ColorValue>& colors = soda->getSodaColors();
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        MenuItem* can = colorItem(sodaCan(colors[i]));
        // Ten cans fill a row: can 12 is in column 2 of row 1, at x 120 and y h - 160.
        can->setPosition({40 + kColorStep * static_cast<float>(i % kCansPerRow),
                          h - 120 - kColorStep * static_cast<float>(i / kCansPerRow)});
        can->setTag(i);
        can->setCallback([this](MenuItem* sender) { setSodaColor(sender); });
        cans->addChild(can);
    }
    return true;
}

// Only the colour in hand changes here; the soda is not written until a can is tapped.
void EditerSodaColorAlert::setColor(MenuItem* sender) {
    if (sender) currentSodaColor = static_cast<ColorValue>(sender->getTag());
}

void EditerSodaColorAlert::setSodaColor(MenuItem* sender) {
    if (!sender) return;
    // The old picture goes before the new one is added under the same tag, so the next tap again
    // finds a single face to replace.
    if (Node* old = sender->getChildByTag(kFaceTag)) old->removeFromParent();
    if (SpriteExt* can = sodaCan(currentSodaColor)) {
        // The new picture is added directly to the item, without colorItem, so its centre and
        // scale are set here.
        can->setAnchorPoint({0.5f, 0.5f});
        can->setPosition(Vec2(tileSize(), tileSize()) / 2);
        can->setScale(kItemScale);
        sender->addChild(can, kFaceZ, kFaceTag);
    }
    sodaDataCfg->setSodaColor(sender->getTag(), currentSodaColor);
}

// ---- Doughnuts

bool EditerDoughnutColorAlert::init(DoughnutPlatterDataCfg* platter, const std::vector<ColorValue>& colors) {
    if (!platter || !EditerAlertBase::init()) return false;
    doughnutPlatterDataCfg = platter;
    ResourceManager::loadTextureForKey("Element/DoughnutPlatter");
    // The random choice comes first in each row, followed by the caller's colours in their order.
    std::vector<ColorValue> offered{ColorValue::Unset};
    offered.insert(offered.end(), colors.begin(), colors.end());
    const float h = size().height;
    for (int d = 0; d < kDoughnutCount; ++d) {
        // The four rows are 50 apart and centred on the sheet: h / 2 + 75, + 25, - 25 and - 75.
        const float y = h / 2 + 75 - 50.0f * static_cast<float>(d);
        addLabel(util::Format("甜甜圈{0}：", d + 1), {20, y});
        VTRadioMenu* row = VTRadioMenu::create();
        row->setPosition({0, 0});
        container_->addChild(row);
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const ColorValue color = offered[i];
            // The cast gives both branches a common type, since a label pointer and a sprite
            // pointer do not convert to each other.
            Node* face = color == ColorValue::Unset
                             ? static_cast<Node*>(canvasLabel("随机", kRandomFontSize, color::kBlack))
                             : SpriteExt::createWithSpriteFrameName(
                                   util::Format("DoughnutPlatter/Doughnut_{0}.png", toInt(color)));
            MenuItem* item = colorItem(face);
            item->setPosition({120 + kColorStep * static_cast<float>(i), y});
            // Doughnut and colour share one tag: doughnut 2 with a colour of value 4 gets 24,
            // which setColor splits into 24 % 10 = 4 and 24 / 10 = 2. This holds only while colour
            // values stay from 0 to 9.
            item->setTag(kDoughnutTagStep * d + toInt(color));
            item->setCallback([this](MenuItem* sender) { setColor(sender); });
            row->addChild(item);
            const std::vector<ColorValue>& current = platter->getColorValues();
            // A platter may list fewer colours than there are rows; a row beyond its list opens
            // with nothing marked.
            if (d < static_cast<int>(current.size()) && current[d] == color) row->setCurrentMenuItem(item);
        }
    }
    return true;
}

void EditerDoughnutColorAlert::setColor(MenuItem* sender) {
    if (!sender) return;
    doughnutPlatterDataCfg->setColorValueByIndex(static_cast<ColorValue>(sender->getTag() % kDoughnutTagStep),
                                                 sender->getTag() / kDoughnutTagStep);
}

}  // namespace plumvale
