// How one element record is drawn on the canvas: the game's own view, with the editor's labels where the view cannot
// show a setting (a colour to be drawn, an empty cell, what hides under a lock, counts).

#include "board/views/elements/ElementNode.h"
#include "board/views/elements/ElementRes.h"
#include "board/views/obstacles/ChargingKinds.h"
#include "board/views/obstacles/PlaneNode.h"
#include "board/views/obstacles/StagedKinds.h"
#include "core/text/Format.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/ElementKindRows.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/config/kinds/TargetingCfgs.h"
#include "level/elements/ElementData.h"
#include "level/elements/ElementKinds.h"
#include "level/elements/PathElements.h"
#include "ui/layout/Place.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kFontSize = 15;
constexpr int kLockTag = 999;
constexpr int kLockZ = 10;
constexpr int kMarkZ = 1;
constexpr int kSettingZ = 2;
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr std::uint8_t kHalfClear = 128;

/// Holds the game's view of a piece and the editor's marks over it, on the piece's cells.
class CanvasCellNode : public TileNode {
public:
    static CanvasCellNode* create(const ElementDataCfg* cfg) { return build<CanvasCellNode>(cfg); }
    bool init(const ElementDataCfg* cfg) {
        setRow(cfg->getRow());
        setCol(cfg->getCol());
        rows_ = std::max(cfg->getRowCount(), 1);
        cols_ = std::max(cfg->getColCount(), 1);
        fitTiles();
        return true;
    }
    int getRowCount() const override { return rows_; }
    int getColCount() const override { return cols_; }

private:
    int rows_ = 1;
    int cols_ = 1;
};

/// The locks under which a piece cannot be seen.
bool hidesPiece(LockedType lock) {
    return lock == LockedType::ToughGrass || lock == LockedType::Grass || lock == LockedType::Ufo;
}

std::string effectName(EffectType effect) {
    switch (effect) {
        case EffectType::Row: return "横消";
        case EffectType::Column: return "竖消";
        case EffectType::Bomb: return "炸弹";
        case EffectType::Butterfly: return "蝴蝶";
        case EffectType::Rainbow: return "五彩";
        case EffectType::Coloring: return "染色";
        default: return {};
    }
}

bool isShownEffect(EffectType effect) {
    return effect >= EffectType::Row && effect <= EffectType::Coloring;
}

void addLabel(Node* node, const std::string& text, Color color, Vec2 at, int z) {
    if (text.empty()) return;
    place(canvasLabel(text, kFontSize, color), node, at, z);
}

void addCentreLabel(Node* node, const std::string& text, Color color, int z = kSettingZ) {
    addLabel(node, text, color, Vec2(node->getContentSize().width, node->getContentSize().height) / 2, z);
}

/// The kind's name, green in the middle, while a grass lock hides what it is.
void addHiddenName(Node* node, const ElementDataCfg* cfg) {
    const ElementKindRow* row = kindRowOf(cfg->getElementType());
    if (row && row->hiddenName && hidesPiece(cfg->getLockedType())) addCentreLabel(node, row->hiddenName, kGreen);
}

/// "随机" low in the cell: the colour is drawn when the level starts.
void addRandomLabel(Node* node) {
    addLabel(node, "随机", color::kWhite, Vec2(0.5f, 0.25f) * tileSize(), kMarkZ);
}

/// The game's view of the record, as run-time data would make it.
ElementNode* gameView(const ElementDataCfg* cfg, ColorValue shownColor) {
    ElementData* data = createElementData(*cfg);
    if (!data) return nullptr;
    data->setColorValue(shownColor);
    return ElementNode::createWithData(data);
}

TileNode* plainPiece(const ElementDataCfg* cfg) {
    CanvasCellNode* cell = CanvasCellNode::create(cfg);
    const ColorValue color = cfg->getColorValue();
    const EffectType effect = cfg->getEffectType();
    if (color == ColorValue::None) {
        addLabel(cell, "空", kRed, Vec2(0.5f, 0.25f) * tileSize(), kMarkZ);
    } else if (color != ColorValue::Unset) {
        place(gameView(cfg, color), cell);
    } else {
        if (effect != EffectType::Rainbow) addRandomLabel(cell);
        if (isShownEffect(effect)) {
            place(SpriteExt::createWithSpriteFrameName(ElementRes::getEffectElementFrameName(effect, ColorValue::Red)),
                  cell);
        }
        if (cfg->isCoverBubble())
            place(SpriteExt::createWithSpriteFrameName("Item/Bubble.png"), cell, kCentered, kMarkZ);
    }
    CanvasDrawings::addLockedSprite(cell, cfg);
    if (hidesPiece(cfg->getLockedType()) && isShownEffect(effect)) addCentreLabel(cell, effectName(effect), kGreen);
    return cell;
}

/// Paws and windmills: a colour to be drawn shows as red, with the mark.
TileNode* colouredPiece(const ElementDataCfg* cfg) {
    CanvasCellNode* cell = CanvasCellNode::create(cfg);
    const bool random = cfg->getColorValue() == ColorValue::Unset;
    place(gameView(cfg, random ? ColorValue::Red : cfg->getColorValue()), cell);
    if (random) addRandomLabel(cell);
    CanvasDrawings::addLockedSprite(cell, cfg);
    addHiddenName(cell, cfg);
    return cell;
}

TileNode* jar(const ElementDataCfg* cfg) {
    CanvasCellNode* cell = CanvasCellNode::create(cfg);
    place(gameView(cfg, cfg->getColorValue()), cell);
    CanvasDrawings::addLockedSprite(cell, cfg);
    return cell;
}

TileNode* dice(const ElementDataCfg* cfg) {
    const bool random = cfg->getColorValue() == ColorValue::Unset;
    ElementNode* view = gameView(cfg, random ? ColorValue::Red : cfg->getColorValue());
    if (!view) return nullptr;
    if (random) addRandomLabel(view);
    CanvasDrawings::addLockedSprite(view, cfg);
    addHiddenName(view, cfg);
    return view;
}

ElementNode* soda(const ElementDataCfg* cfg) {
    const auto* soda = dynamic_cast<const SodaDataCfg*>(cfg);
    return soda ? ElementNode::createWithData(SodaData::createWithCfg(soda, true)) : nullptr;
}

/// The view of the record, with the editor's still look where a kind has one.
ElementNode* kindView(const ElementDataCfg* cfg) {
    if (cfg->getElementType() == ElementType::Soda) return soda(cfg);
    ElementNode* view = ElementNode::createWithData(createElementData(*cfg));
    if (!view) return nullptr;
    if (auto* plane = dynamic_cast<PlaneNode*>(view)) plane->setAsTest();
    if (auto* shelf = dynamic_cast<ChemicalShelfNode*>(view)) shelf->setAsTest();
    if (auto* box = dynamic_cast<SmallFishBoxNode*>(view)) box->setAsTest();
    return view;
}

/// The kinds that draw no lock: they cannot wear one.
bool wearsNoLock(ElementType type) {
    using enum ElementType;
    return type == Cherry || type == ChemicalShelf || type == SmallFishBox || type == BigFishBox ||
           type == DrinkSpawner || type == Soda || type == Hose;
}

/// A count in green low on the left, or the capacity in red in the middle.
void addCountLabel(ElementNode* view, const ElementDataCfg* cfg) {
    const Size size = view->getContentSize();
    switch (cfg->getElementType()) {
        case ElementType::CrackerBox: addCentreLabel(view, std::to_string(cfg->getElementValue()), kGreen); break;
        case ElementType::Paint:
        case ElementType::Popper:
            if (const auto* thrower = dynamic_cast<const ThrowerDataCfg*>(cfg)) {
                addLabel(view, std::to_string(thrower->getSpawnCount()), kGreen, Vec2(size.width, size.height) * 0.15f,
                         kSettingZ);
            }
            break;
        case ElementType::FireworkBox:
            addLabel(view, std::to_string(cfg->getCapacity()), kRed, Vec2(0.5f, 0.5f) * tileSize(), kMarkZ);
            break;
        case ElementType::Cherry: addCentreLabel(view, "樱桃", kBlue); break;
        case ElementType::MysteryBox:
            // A box whose rewards all weigh nothing gives none. Asked without a draw, which would take from the
            // game's chance.
            if (const auto* box = dynamic_cast<const MysteryBoxDataCfg*>(cfg);
                box &&
                std::ranges::all_of(box->getRewardWeights(), [](const auto& reward) { return reward.second <= 0; })) {
                addCentreLabel(view, "无", kRed);
            }
            break;
        default: break;
    }
}

}  // namespace

TileNode* CanvasDrawings::createTileNode(const ElementDataCfg* cfg) {
    if (!cfg) return nullptr;
    switch (cfg->getElementType()) {
        case ElementType::Item: return plainPiece(cfg);
        case ElementType::Paw:
        case ElementType::Windmill: return colouredPiece(cfg);
        case ElementType::Jar: return jar(cfg);
        case ElementType::Dice: return dice(cfg);
        case ElementType::Animal:
        case ElementType::Drink:
        case ElementType::Popcorn: return nullptr;
        default: break;
    }
    ElementNode* view = kindView(cfg);
    if (!view) return nullptr;
    addCountLabel(view, cfg);
    if (!wearsNoLock(cfg->getElementType())) addLockedSprite(view, cfg);
    return view;
}

void CanvasDrawings::addLockedSprite(Node* node, const ElementDataCfg* cfg) {
    if (!node || !cfg || !cfg->isLocked()) return;
    const std::string frame =
        util::Format("Item/Locked_{0}_{1}.png", toInt(cfg->getLockedType()), cfg->getLockedValue());
    SpriteExt* lock = SpriteExt::createWithSpriteFrameName(frame);
    if (!lock) return;
    lock->setTag(kLockTag);
    const LockedType type = cfg->getLockedType();
    const bool hides = type == LockedType::ToughGrass || type == LockedType::Grass;
    lock->setOpacity(hides && isHiddenCover() ? kHalfClear : 255);
    place(lock, node, kCentered, kLockZ);
}

}  // namespace plumvale
