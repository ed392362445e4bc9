/*
 * Offers the golden ticket for sale in a dialog that lists what it brings. `createView` looks up
 * the product first, since the buy button and the price both depend on it, then lays out the
 * title, the five rewards, the three bonus lines and the button. The reward amounts depend on the
 * season in the user's data. A tap on the button starts the purchase only with a product and a
 * network connection, while `updateProductPrice` refreshes the label that `createView` left
 * behind.
 */
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "platform/purchases/IAPProduct.h"
#include "store/Purchase.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/IconGap.h"
#include "ui/layout/InkBox.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kSheet = "Alert/TreasureSeason/TreasureSeasonActivate";
constexpr const char* kBackground = "Alert/TreasureSeason/TreasureSeasonActivateBg.webp";
constexpr const char* kTicket = "Alert/TreasureSeason/TreasureSeasonTip_4.webp";
constexpr const char* kDigits = "TreasureSeasonActivate/Number/";
constexpr int kHoursIcon = 1;
constexpr float kNumberAboveBottom = 62;

constexpr LabelStyle kTicketTitleStyle{
    .size = 110, .color = {199, 57, 2}, .shadow = {{255, 254, 0}, 0, -5}, .fitWidth = 930};
constexpr LabelStyle kPitchStyle{.size = 58, .outline = {{164, 49, 14}, 4}, .fitBox = {1200, 260}, .lineSpacing = -5};
constexpr LabelStyle kBonusStyle{
    .size = 62, .outline = {{128, 0, 0}, 4}, .fitBox = {965, 170}, .align = HAlign::Left, .lineSpacing = -20};

/// Where a bonus line's text starts, in units, beside an icon of the usual width.
constexpr float kBonusTextX = 425;

// One row of the lower list: its height in the dialog, its icon's picture and its text's key.
struct BonusLine {
    float y;
    const char* icon;
    const char* text;
};
constexpr BonusLine kBonusLines[] = {
    {725, "TreasureSeasonActivate/icon_hp.png", "GoldenTicket.bonus_1"},
    {540, "TreasureSeasonActivate/icon_head.png", "GoldenTicket.bonus_2"},
    {355, "TreasureSeasonActivate/icon_addMove.png", "GoldenTicket.bonus_3"},
};

/// Icons 1 to 3 above, 4 and 5 below.
constexpr Spot kIconSpots[] = {
    {kMid - 420, 1400}, {kMid, 1400}, {kMid + 420, 1400}, {kMid - 228, 1100}, {kMid + 228, 1100}};

}  // namespace

// The amounts stand in the order of the reward icons, and an empty one means that the icon shows
// no number. Every season but 1, 2 and 3 takes the last set, so a new season needs a branch only
// if its amounts differ. The characters are drawn from the digit pictures, not from a font.
std::array<std::string, 5> goldenTicketNumbers(int seasonID) {
    if (seasonID == 1) return {"u3", "x3", "x3500", "", "x20"};
    if (seasonID == 2 || seasonID == 3) return {"u3", "x4", "x3300", "", "x26"};
    return {"u3", "x4", "x4300", "", "x25"};
}

TreasureSeasonActivateAlert::TreasureSeasonActivateAlert() : OfferAlert({.backgroundFile = kBackground}) {
    pictures_.add(kBackground);
    pictures_.add(kTicket);
}

void TreasureSeasonActivateAlert::load() {
    AlertBoard::load();
    holdSheet(kCommonSheet);
    holdSheet(kSheet);
}

bool TreasureSeasonActivateAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    product_ = findProduct(IAPProductID::GoldenTicket);

    // The title is placed first and then kept below the panel's rim, because its drawn height
    // depends on the language's text.
    keepInkUnder(*place(makeLabel("GoldenTicket.title", kTicketTitleStyle), this, {kMid, kTopEdge - 100}),
                 height() - units(kPanelRimDepth));
    place(makeLabel("GoldenTicket.info", kPitchStyle), this, {kMid, kTopEdge - 320});
    createBonusGrid();
    createBonusLines();

    buyItem_ = MenuItemSpriteExt::create("TreasureSeasonActivate/button_activate_1.png",
                                         "TreasureSeasonActivate/button_activate_2.png",
                                         [this](MenuItem*) { menuItemAction(); });
    buyItem_->setRepeatBonuceAction(true);
    place(buyItem_, menu_, {kMid, 95});
    sells(buyItem_, product_);
    Node* ticket = place(NodeUtil::createBackgroundNode(kTicket, true), buyItem_, {190, kMid});
    // Multiplied, not set, so that the scale `createBackgroundNode` gave the picture is kept.
    ticket->setScale(ticket->getScale() * 0.7f);
    priceLabel_ = LabelExt::createWithBMFont("Font/SpecialOfferPrice.fnt", priceOf(product_));
    // The label can be null, so the dialog still opens without a price, and `updateProductPrice`
    // checks again.
    if (priceLabel_) {
        priceLabel_->setOriginalScale(0.95f * VTResolutionManager::getFitBackgroundNodeScale());
        priceLabel_->setPerfectWidth(units(440));
        place(priceLabel_, buyItem_, {520, kMid + 5});
    }
    place(MenuItemSpriteExt::create("Common/button_close_4.png", [this](MenuItem*) { closeMenuItemAction(); }), menu_,
          {kRightEdge - 115, kTopEdge - 110});
    return true;
}

void TreasureSeasonActivateAlert::createBonusGrid() {
    const std::array<std::string, 5> numbers =
        goldenTicketNumbers(DataManager::currentUser()->getTreasureSeasonData()->getSeasonID());
    // Icons count from 1 to match the picture names, while both arrays count from 0: icon 4 reads
    // `numbers[3]`, which is empty, and so stays a bare picture.
    for (int icon = 1; icon <= 5; ++icon) {
        SpriteExt* picture =
            place(util::Format("TreasureSeasonActivate/icon_reward{0}.png", icon), this, kIconSpots[icon - 1]);
        const std::string& number = numbers[icon - 1];
        if (number.empty()) continue;
        NodeList pieces{VTLabelSpriteFrame::create(number, kDigits)};
        // Only the first reward is a length of time, so its number alone is followed by a unit.
        if (icon == kHoursIcon) pieces.push_back(makeTimeUnit(std::string(kDigits) + "h"));
        GridNode* grid = GridNode::createWithNodes(units(1), pieces);
        // The number and its unit share a bottom edge, even where their pictures differ in height.
        grid->setVAlignment(GridNode::VAlignment::Bottom);
        place(grid, picture, {kMid, kNumberAboveBottom});
    }
}

void TreasureSeasonActivateAlert::createBonusLines() {
    // Each line starts the icons' gap clear of its icon, a sticker at the icon's corner included.
    for (const BonusLine& line : kBonusLines) {
        const Node* icon = place(line.icon, this, {320, line.y});
        // The usual start is a minimum, which keeps the lines aligned: if an icon's right edge
        // plus the gap comes to 400, the text starts at 425; if it comes to 440, it starts at 440.
        const float start = std::max(kBonusTextX, inUnits(icon->getBoundingBox().right()) + kIconGap);
        place(makeLabel(line.text, kBonusStyle), this, {start, line.y}, anchor::kLeft);
    }
}

void TreasureSeasonActivateAlert::updateProductPrice() {
    if (priceLabel_ && product_) priceLabel_->setString(priceOf(product_));
}

// Accepts golden ticket products only; a null configuration is refused.
bool TreasureSeasonActivateAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    return cfg && cfg->isGoldenTicket();
}

void TreasureSeasonActivateAlert::menuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // The product is tested first, so without one the tap makes its sound and never reaches the
    // network check.
    if (!product_ || !requireNetwork(this)) return;
    startPurchase(product_, TAPayScene::GoldenTicket);
}

}  // namespace plumvale
