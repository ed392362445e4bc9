/*
 * Builds a dialog that sells two products, each in its own cell with goods, a discount tag and a
 * button. The view first looks up both products, then builds the figure, title and cells around
 * them, and at the end writes the prices and the bought state into the buttons. The cell number, 1
 * or 2, ties it all together: it is the button's tag, and it picks the product, the button and the
 * ornaments. A tap goes from the tag back to the product, and on to a purchase unless the bundle
 * is already bought.
 */
#include "store/sales/EasterSaleAlert.h"

#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/sales/SaleRewardCell.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/buttons/ButtonFrames.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {
namespace {

using namespace lang;
using enum RewardType;

constexpr const char* kBackground = "Alert/EasterSaleAlert/Bg.webp";
// Both cells share this width; only the height and the panel's height differ, and these are passed
// to createCellBg.
constexpr float kCellWidth = 1151;
constexpr float kRewardIconScale = 0.9f;
constexpr float kGoodsSpacing = 100;
constexpr Size kTagSize{200, 200};
/// How far the rim at the foot of the frame's card reaches up, in units.
constexpr float kCardFoot = 34;
/// How far below the picture's top its panel begins.
constexpr float kPanelInset = 60;

constexpr LabelStyle kTitle{.size = 110,
                            .color = {249, 216, 41},
                            .outline = {{187, 83, 0}, 8},
                            .shadow = {{46, 66, 133}, 0, -4},
                            .fitWidth = 900};

// A picture placed at an offset from the cell's middle, so a cell's ornaments must be laid out
// again when its height changes.
struct Ornament {
    const char* picture;
    Vec2 offset;
    float scale = 1;
};

/// Around each cell's centre.
constexpr Ornament kSmallCellOrnaments[] = {
    {"EasterSaleAlert/Line_1.png", {0, 177.257f}},
    {"EasterSaleAlert/Line_2.png", {0, -36.36f}},
    {"EasterSaleAlert/Line_3.png", {-533.217f, 62.417f}},
    {"EasterSaleAlert/Line_3.png", {531.94f, 62.417f}},
};
// The taller cell has two side pieces on each edge, at 161.787 and -35.435, each enlarged to 1.18,
// where the small cell has a single one at 62.417.
constexpr Ornament kLargeCellOrnaments[] = {
    {"EasterSaleAlert/Line_1.png", {0, 291.857f}},
    {"EasterSaleAlert/Line_2.png", {0, -152.837f}},
    {"EasterSaleAlert/Line_3.png", {-533.217f, 161.787f}, 1.18f},
    {"EasterSaleAlert/Line_3.png", {-533.217f, -35.435f}, 1.18f},
    {"EasterSaleAlert/Line_3.png", {531.62f, 161.787f}, 1.18f},
    {"EasterSaleAlert/Line_3.png", {531.62f, -35.435f}, 1.18f},
};

// The two texts stand around the middle of the 200 x 200 tag: the first at (95, 130), the second
// at (105, 70), so they lean with the tag's tilt.
DiscountOptions tagOptions() {
    DiscountOptions options{.backgroundFrameName = "EasterSaleAlert/TagBg.png",
                            .fontSize1 = 65,
                            .fontSize2 = static_cast<int>(perLanguage(70, {{Th, 65}})),
                            .position1 = {kTagSize.width / 2 - 5, kTagSize.height / 2 + 30},
                            .position2 = {kTagSize.width / 2 + 5, kTagSize.height / 2 - 30},
                            .fontSizeZh = 70,
                            .outlineColor = {199, 0, 47},
                            .shadowColor = {199, 0, 47},
                            .shadowOffset = {0, -2},
                            .maxWidth = 150,
                            .rotation = -15,
                            // Down into its own cell, off the cell above.
                            .growsFrom = anchor::kTop};
    // Thai puts the second text on top: the first then stands at (105, 70) and the second at (95,
    // 130).
    if (Th.isCurrent()) std::swap(options.position1, options.position2);
    return options;
}

/// The goods of a product that it holds, as cells of a row.
NodeList rewardCells(const IAPProduct* product, std::initializer_list<RewardType> types) {
    NodeList cells;
    for (RewardType type : types) {
        // A count of zero leaves no gap in the row, since no cell is made for it. The order is
        // that of `types`, not of the product.
        const int count = rewardCountOf(product, type);
        if (count > 0) cells.push_back(makeSaleRewardCell(type, count, kRewardIconScale, kRedAmountStyle));
    }
    return cells;
}

/// A note of two lines reaches up to the frame over it: the frame shrinks about its top until its foot keeps clear.
void keepFrameOverNote(Node& frame, const Label& note) {
    // A note without ink gives a room equal to the frame's own height, so the frame stays as it
    // is.
    const std::optional<Rect> ink = glyphsInkBox(note);
    const Rect box = frame.getBoundingBox();
    const float room = box.top() - (ink ? ink->top() + units(kInkClearance) : box.bottom());
    if (room >= box.size.height) return;
    // With a frame from 100 to 300 and a limit of 140, the room is 160 of 200: the scale is
    // multiplied by 0.8. The middle then goes up by 20, half of the lost height, which holds the
    // top at 300 and brings the foot to 140.
    frame.setScale(frame.getScale() * room / box.size.height);
    frame.setPositionY(frame.getPosition().y + (box.size.height - room) / 2);
}

}  // namespace

// The button

bool EasterSaleItem::initWithTitle(const std::string& title, MenuCallback callback) {
    if (!initWithFrames(button_frames::kGreenDialog, units(750), std::move(callback))) return false;
    // The labels must exist before the title is set, because updateTitle writes straight to the
    // price label.
    createTitleLabel();
    updateTitle(title);
    return true;
}

void EasterSaleItem::createTitleLabel() {
    priceLabel_ = place(LabelExt::createWithBMFont("Font/StorePrice_1.fnt", ""), this, {kMid, kMid + 4});
    priceLabel_->setOriginalScale(VTResolutionManager::getFitBackgroundNodeScale() * 1.5f);
    priceLabel_->setPerfectWidth(units(600));
    const LabelStyle bought = kDisabledButtonStyle.sized(120).fitted(600);
    // Shares the middle of the button with the price, so just one of the two may be visible;
    // setBought switches them together. Hindi stands 15 units below the middle instead of 5 above
    // it.
    boughtLabel_ = place(makeLabel("EasterSale.bought", bought), this, {kMid, kMid + perLanguage(5, {{Hi, -15}})});
    boughtLabel_->setVisible(false);
}

void EasterSaleItem::updateTitle(const std::string& title) {
    priceLabel_->setString(title);
}

void EasterSaleItem::setBought(bool bought) {
    priceLabel_->setVisible(!bought);
    boughtLabel_->setVisible(bought);
}

// The dialog

EasterSaleAlert::EasterSaleAlert()
    : HolidaySaleAlert(HolidaySaleID::Easter, {.originalScale = 1.1f, .offset = units(0, -200), .closeFile = {}}) {
    pictures_.add(kBackground);
}

void EasterSaleAlert::load() {
    HolidaySaleAlert::load();
    holdSheet("Alert/EasterSaleAlert/EasterSaleAlert");
}

Node* EasterSaleAlert::createBackgroundNode() {
    return NodeUtil::createBackgroundNode(kBackground, true);
}

bool EasterSaleAlert::createView() {
    if (!HolidaySaleAlert::createView()) return false;
    // Found before the cells are built: createCellBg reads the product for its discount and its
    // button, and the goods are left out where it is null.
    cellProduct_1 = findProduct(IAPProductID::EasterSaleSmall);
    cellProduct_2 = findProduct(IAPProductID::EasterSaleLarge);
    createFigure();
    keepInkUnder(*place(makeLabel("EasterSale.title", kTitle), this, {kMid, kMid + 690}),
                 height() - units(kPanelInset + kPanelRimDepth));
    placeCloseButton(MenuItemSpriteExt::create("EasterSaleAlert/Close.png", [this] { closeMenuItemAction(); }), menu_,
                     {1470, 1540});
    createCell_1();
    createCell_2();
    // The buttons are created with an empty title, so the prices and the bought state can be
    // filled in only after both cells stand.
    updateProductPrice();
    updateBuyStatus();
    return true;
}

// One skeleton is used twice at the same spot, so that the light can lie at z-order -1, behind the
// bunny. Each plays its entrance once and then loops its standby animation.
void EasterSaleAlert::createFigure() {
    // Without its skeleton the bunny and its light are left out.
    if (UISpineAnimation* light = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::EasterSaleDog),
                                        this, {kMid, kMid + 847}, -1)) {
        light->setAnimation("Light_Show", false);
        light->addAnimation("Light_Standby", true);
    }
    if (UISpineAnimation* bunny = place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::EasterSaleDog),
                                        this, {kMid, kMid + 847})) {
        bunny->setAnimation("Show", false);
        bunny->addAnimation("Standby", true);
    }
}

Node* EasterSaleAlert::createCellBg(int cellIndex, float cellHeight, float panelHeight) {
    Node* cell = make<Node>();
    cell->setContentSize(unitSize(kCellWidth, cellHeight));
    cell->setCascadeOpacity(true);
    auto* outer = Scale9SpriteExt::createWithSpriteFrameName("EasterSaleAlert/CellBg_1.png", unitRect(63, 53, 61, 60));
    outer->setPreferredSize(cell->getContentSize());
    place(outer, cell);
    // The stretching area is 1090 units wide, as is the panel, so the two panel heights, 275 and
    // 507, are reached by stretching in height.
    auto* inner = Scale9SpriteExt::createWithSpriteFrameName("EasterSaleAlert/CellBg_2.png", unitRect(0, 72, 1090, 52));
    inner->setPreferredSize(unitSize(1090, panelHeight));
    place(inner, cell, {kMid, kMid + 77});
    const std::span<const Ornament> ornaments = cellIndex == 1 ? std::span<const Ornament>(kSmallCellOrnaments)
                                                               : std::span<const Ornament>(kLargeCellOrnaments);
    for (const auto& [picture, offset, scale] : ornaments) {
        place(picture, cell, {kMid + offset.x, kMid + offset.y})->setScale(scale);
    }

    IAPProduct* product = productOf(cellIndex);
    // A cell whose product the store lacks tells of no discount.
    if (product) place(DiscountNode::create(discountOf(product), tagOptions()), cell, {60, kTopEdge - 60}, 1);

    auto* buy = EasterSaleItem::createWithPrice("", [this](MenuItem* sender) { onClickBuyMenuItem(sender); });
    // onClickBuyMenuItem knows the cell by this tag alone.
    buy->setTag(cellIndex);
    buy->setOriginalScale(0.7f);
    Menu* menu = Menu::create();
    // As large as the cell, so that the button's position counts in the cell's own space. Its
    // z-order of 1 keeps the button above the goods, which are added later.
    menu->setContentSize(cell->getContentSize());
    place(menu, cell, kCentered, 1);
    place(buy, menu, {kMid, 105.647f});
    sells(buy, product);
    (cellIndex == 1 ? buyItem_1 : buyItem_2) = buy;
    return cell;
}

void EasterSaleAlert::createCell_1() {
    // The frame and its button stay even when the product is missing; only the goods are skipped.
    // This cell spans 32.5 to 507.5 above the dialog's middle and the large one ends at 20.5,
    // which leaves 12 units between them.
    Node* cell = place(createCellBg(1, 475, 275), this, {kMid, kMid + 270});
    if (!cellProduct_1) return;
    NodeList goods = rewardCells(cellProduct_1, {Coins, UnlimitedLives});
    // Added whatever the product holds, as it is not one of its counted rewards. The node of fixed
    // size, not the picture's, is what the grid lays out.
    Node* avatar = Node::create(unitSize(150, 150));
    place("EasterSaleAlert/Avatar.png", avatar);
    goods.push_back(avatar);
    place(GridNode::createWithNodes(units(kGoodsSpacing), std::move(goods)), cell, {kMid, 320});
}

void EasterSaleAlert::createCell_2() {
    Node* cell = place(createCellBg(2, 711, 507), this, {kMid, kMid - 335});
    if (!cellProduct_2) return;
    // Both rows stand 135 units left of the middle to leave the right side to the frame's card.
    place(GridNode::createWithNodes(units(kGoodsSpacing), rewardCells(cellProduct_2, {Coins, UnlimitedLives})), cell,
          {kMid - 135, 570});
    place(GridNode::createWithNodes(units(kGoodsSpacing), rewardCells(cellProduct_2, {Booster4, Booster5, Booster6})),
          cell, {kMid - 135, 330});
    SpriteExt* spot = place("EasterSaleAlert/FrameBlank.png", cell, {kMid + 474.079f, kMid + 49.864f});
    spot->setCascadeOpacity(true);
    Node* frame = place("EasterSaleAlert/Frame.png", spot, {kMid, kMid + 65});
    // Within the frame's card, clear of its lower edge, whatever the language's length and height: a second line
    // rises onto the card.
    const LabelStyle unique{.size = 50, .outline = {{167, 2, 0}, 3}, .fitWidth = 270};
    LabelExt* label = place(makeLabel("EasterSale.unique", unique), spot, {kMid + 1.216f, kMid - 157}, anchor::kBottom);
    label->setRotation(-6);
    // A tail below the line, as of a q, keeps off the card's rim at its foot.
    keepInkOver(*label, units(kCardFoot));
    // Comes last, since it measures the note where the rotation and keepInkOver have left it.
    keepFrameOverNote(*frame, *label);
}

// Selling

void EasterSaleAlert::updateProductPrice() {
    for (int cell : {1, 2}) {
        if (EasterSaleItem* buy = getBuyItem(cell)) buy->updateTitle(priceOf(productOf(cell)));
    }
}

void EasterSaleAlert::updateBuyStatus() {
    for (int cell : {1, 2}) {
        EasterSaleItem* buy = getBuyItem(cell);
        const IAPProduct* product = productOf(cell);
        if (!buy) continue;
        const bool isBought = product && holidaySaleData_->isProductPurchased(product->getProductID());
        // Whether it takes a tap is the store's to say (`sells`).
        buy->setBought(isBought);
        // Drops the bounce of an earlier call, so a button that has just been bought comes to
        // rest. It ends every other action on the button too.
        buy->stopAllActions();
        // A button that sells nothing does not call for a tap.
        buy->setRepeatBonuceAction(product && !isBought);
    }
}

void EasterSaleAlert::onClickBuyMenuItem(MenuItem* sender) {
    playEffect(SoundEffect::ButtonClick);
    IAPProduct* product = productOf(sender->getTag());
    if (!product) return;
    // Asked again at the tap, as the bundle may have been credited since the button was last
    // refreshed. The button is then brought up to date and no second purchase starts.
    if (holidaySaleData_->isProductPurchased(product->getProductID())) return updateBuyStatus();
    startPurchase(product, holidayPayScene(HolidaySaleID::Easter));
}

}  // namespace plumvale
