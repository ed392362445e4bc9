/*
 * Builds the dialog in which a building's upgrade steps are paid for, with a row of pages, the
 * rewards of the step at hand and an upgrade button. createView lays it out from the building's
 * data, or shows a single note when the building is at its top level. A tap on the button runs
 * upgradeAction, which pays through the building, reports to the owner through callbacks, and then
 * either closes the dialog or moves it to the next step. That move redraws pages, rewards and
 * button from the building's new state, with input switched off until a delayed action restores it
 * or closes the dialog.
 */
#include "town-ui/TownBuildingAlert.h"

#include "app/DataManager.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeCashData.h"
#include "merge/storage/MergeInventoryData.h"
#include "town-ui/LinedHeading.h"
#include "town/TownBuildingData.h"
#include "town/TownConfig.h"
#include "town/TownData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/scroll/VTScrollPageLayer.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/rewards/RewardNode.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

constexpr const char* kBackgroundFile = "TownLayer/Webp/Alert/TownBuildingAlertBg.webp";
constexpr float kWidth = 1532, kHeight = 1900, kFinishedHeight = 1200;
// The background draws its point 90 units high below a rim of 9, and the face 99 units further from its foot than
// from its top.
constexpr float kPointHeight = 99;
// Serves as both the view size and the page size of the page layer, so one page fills the view.
// createSteps also spaces the page centres by its width.
constexpr Size kPageSize{1380, 650};
constexpr float kPagesY = 1220, kPagePointsY = 870, kPagePointStep = 120;

// Heights that depend on whether the level has one step or several.
struct Rows {
    float caption, rewards, button;
};
// A level of one step draws no page points, so its rows can sit higher than those that leave room
// for the points.
constexpr Rows kOneStepRows{820, 630, 330}, kStepsRows{760, 580, 300};

// Any count but 1, even 0, gets the rows for several steps. totalSteps_ must therefore be set by
// createSteps before anything is placed at these heights.
const Rows& rowsFor(int steps) {
    return steps == 1 ? kOneStepRows : kStepsRows;
}

constexpr LabelStyle kNameStyle{
    .size = 100, .typeface = Typeface::Balanced, .outline = {{25, 91, 174}, 6}, .fitWidth = 950};
// The level line stays legible where the town opens at its widest zoom, on a 3:4 screen, and the dialog hangs below
// a building near the top at a twentieth less.
constexpr LabelStyle kLevelStyle{.size = {64, {{lang::Zh | lang::Zht | lang::Ja | lang::Ko, 68}}},
                                 .typeface = Typeface::Balanced,
                                 .color = {228, 237, 251},
                                 .outline = {{42, 105, 189}, 6},
                                 .fitWidth = 500};
constexpr LabelStyle kCaptionStyle{
    .size = 70, .typeface = Typeface::Balanced, .color = kInfoLabelColor4B, .fitWidth = 500};
constexpr LabelStyle kNoteStyle{.size = 80, .color = kInfoLabelColor4B, .fitBox = {1200, 280}};
constexpr LabelStyle kUpgradeStyle{.size = 120, .typeface = Typeface::Balanced, .fitWidth = 670};
constexpr LabelStyle kNoticeStyle{.size = {90, {{lang::Zh | lang::Zht | lang::Ja, 80}, {lang::Th, 95}}},
                                  .color = {99, 242, 255},
                                  .outline = {{0, 108, 128}, 4},
                                  .fitBox = {1300, 400}};
constexpr Color kEnoughColor{41, 183, 15}, kShortColor{234, 0, 0};
// The needed amount keeps this green in both cases; only the held amount beside it turns to
// kShortColor.
constexpr LabelStyle kAmountStyle{.size = 80, .typeface = Typeface::Latin, .color = kEnoughColor};

// In seconds.
constexpr float kReenableDelay = 1.0f, kLevelUpCloseDelay = 0.8f;
constexpr float kNoticeRise = 200;

/// What the player holds of a material, or nothing for one that the game does not count.
std::optional<int> heldOf(ItemID material) {
    MergeData* merge = DataManager::currentMergeData();
    if (material == item_id::kCash) return merge->getCashData()->getNumReal();
    if (material >= item_id::kFirstTool && material <= item_id::kLastTool) {
        return merge->getInventoryData()->getToolCount(material);
    }
    // makeMaterial reads an empty result as enough, so a material without a count never shows as
    // short.
    return std::nullopt;
}

// Shows the held amount capped at the needed one. With 5 needed, 7 held reads "5/5" in green with
// a check mark, and 3 held reads "3/5" with a red 3. A material without a count reads "/5" and
// gets the check mark.
Node* makeMaterial(ItemID material, int needed) {
    SpriteExt* frame = SpriteExt::createWithSpriteFrameName("TownBuildingAlert/itemBg.png");
    const std::optional<int> held = heldOf(material);
    const bool enough = !held || *held >= needed;
    const ItemLevel level = material == item_id::kCash ? 4 : 5;
    SpriteExt* icon = place(MergeItemRes::getItemSpriteFrameName(material, level), frame, kCentered);
    icon->setScale(MergeItemRes::getItemResScale(material));
    const std::string owned = held ? std::to_string(std::min(*held, needed)) : std::string();
    auto* amount = GridNode::create(0, makeText(owned, kAmountStyle.colored(enough ? kEnoughColor : kShortColor)),
                                    makeText(util::Format("/{0}", needed), kAmountStyle));
    amount->setPerfectWidth(units(260));
    place(amount, frame, {kMid, -50});
    if (enough) place("TownBuildingAlert/check.png", frame, {kMid, 90})->setScale(1.2f);
    return frame;
}

// The cast gives null for a null image or one that is not a sprite, and such an image is left as
// it is. Passing false takes the grey shader off again, so one call serves both states of the
// button.
void setGrey(Node* image, bool grey) {
    if (auto* sprite = dynamic_cast<Sprite*>(image)) {
        sprite->setMaterial(grey ? VTShaders::createShader(ShaderType::Grey) : nullptr);
    }
}

}  // namespace

// A page

TownBuildingCell* TownBuildingCell::create(TownBuildingStepCfg* step) {
    auto* cell = make<TownBuildingCell>();
    return cell->initCell(step) ? cell : nullptr;
}

// The step may be null, for a page that will only carry a note; showMaterialCell checks for that.
bool TownBuildingCell::initCell(TownBuildingStepCfg* step) {
    stepCfg_ = step;
    setCascadeOpacity(true);
    return true;
}

// Clears the page first, because the same cell turns from a note into materials, and back into a
// note, as steps are paid. The page takes its size from the card, before the row of materials is
// centred on it.
void TownBuildingCell::showMaterialCell() {
    removeAllChildren();
    SpriteExt* card = place("TownBuildingAlert/bg_1.png", this, Vec2(), anchor::kBottomLeft);
    setContentSize(card->getContentSize());
    auto* menu = place(VTScrollMenu::create(), this, Vec2(), anchor::kBottomLeft);
    place(MenuItemSpriteExt::create("TownBuildingAlert/button_help.png", [this] { helpAction(); }), menu, {65, 550});
    // Without a step the page keeps its card and help button but lists no materials.
    if (!stepCfg_) return;
    NodeList materials;
    for (const auto& [material, needed] : stepCfg_->getMaterials()) {
        // An entry that needs zero or less gets no frame, so it takes no room in the row.
        if (needed > 0) materials.push_back(makeMaterial(material, needed));
    }
    auto* row = GridNode::createWithNodes(units(30), materials);
    row->setPerfectWidth(units(1260));
    place(row, this, {kMid, 330});
}

// Replaces whatever the page showed, including the help button, which belongs to the material view
// alone.
void TownBuildingCell::showInfoCell(const std::string& text) {
    removeAllChildren();
    SpriteExt* card = place("TownBuildingAlert/bg_2.png", this, Vec2(), anchor::kBottomLeft);
    setContentSize(card->getContentSize());
    place(makeText(text, kNoteStyle), this, kCentered);
}

void TownBuildingCell::helpAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    // The dialog sets this to its own helpAction, which passes the tap on to the dialog's owner.
    // The check matters because calling an empty std::function is an error.
    if (helpCallback) helpCallback();
}

// The dialog

TownBuildingAlert::TownBuildingAlert(TownBuildingData* building)
    : AlertBoard({.shadowOpacity = 0}), building_(building) {}

TownBuildingAlert::~TownBuildingAlert() {
    ResourceManager::removeTextureForKey(kBackgroundFile);
}

Node* TownBuildingAlert::createBackgroundNode() {
    // A finished building shows one note instead of pages, rewards and a button, so it gets the
    // shorter face.
    const bool finished = building_ && building_->isMaxLevel();
    return NodeUtil::createBackgroundNode(kBackgroundFile, unitSize(kWidth, finished ? kFinishedHeight : kHeight),
                                          true);
}

// Mirrors the picture vertically, then moves it so that its foot is 99 units above where it was.
// If the picture spans 100 to 2000, its face spans 199 to 2000; mirrored in place the face would
// span 100 to 1901, and the lift of 99 brings it back. The texts and buttons are not mirrored, as
// they are placed on the dialog and not on the picture. Call it once, after the background exists:
// each call adds another lift.
void TownBuildingAlert::pointUp() {
    Node* face = getBackgroundNode();
    if (!face) return;
    const float foot = face->getBoundingBox().bottom();
    face->setScaleY(-face->getScaleY());
    face->setPositionY(face->getPosition().y + foot - face->getBoundingBox().bottom() + pointHeight());
}

float TownBuildingAlert::pointHeight() {
    return units(kPointHeight);
}

// Returns false for a null building before the base class builds anything. The order below
// matters: createSteps sets totalSteps_, which decides the heights of the caption, rewards and
// button.
bool TownBuildingAlert::createView() {
    if (!building_ || !AlertBoard::createView()) return false;
    setAnimationType(Animation::Scale);
    const int id = building_->getBuildingID();
    LabelExt* name =
        place(makeText(mergeText(util::Format("BuildingTitle_{0}", id)), kNameStyle), this, {kMid, kTopEdge - 100});
    LabelExt* level =
        place(makeText(mergeText("TownBuildingAlert.Level", building_->getBuildingLevel(), building_->getMaxLevel()),
                       kLevelStyle),
              this, {kMid, kTopEdge - 195});
    // The tail of a letter of the name, as the g of the Vietnamese "Chuồng ngựa", keeps off the marks of the level.
    dropClearOf(*level, *name, units(kInkClearance));
    placeCloseButton(MenuItemSpriteExt::create("Common/button_close_7.png", [this] { closeMenuItemAction(); }), menu_,
                     {kRightEdge - 70, kTopEdge - 265});

    // This branch returns early, so a finished building has no page layer, rewards row or upgrade
    // button, and their pointers stay null.
    if (building_->isMaxLevel()) {
        TownBuildingCell* note = TownBuildingCell::create(nullptr);
        note->showInfoCell(mergeText("TownBuildingAlert.Info3"));
        place(note, this, {kMid, 540});
        return true;
    }
    createSteps();
    auto* caption = makeLinedHeading(makeText(mergeText("TownBuildingAlert.Rewards"), kCaptionStyle),
                                     "TownBuildingAlert/parting_line.png", 50);
    place(caption, this, {kMid, rowsFor(totalSteps_).caption});
    updateRewards();
    updateUpgradeMenuItem();
    return true;
}

// Steps count from 1 and pages from 0, so step 3 is page 2 and stepCells_[2].
void TownBuildingAlert::createSteps() {
    totalSteps_ = building_->getTotalBuildingStep();
    pageLayer_ = VTScrollPageLayer::create(units(kPageSize), units(kPageSize), totalSteps_);
    pageLayer_->setDirection(VTScrollPageLayer::Direction::Horizontal);
    pageLayer_->setScrollEnabled(totalSteps_ > 1);
    pageLayer_->setCascadeOpacity(true);
    pageLayer_->willScrollToPageCallback = [this](VTScrollPageLayer* layer, int page) {
        onScrollPageLayerWillScrollToPage(layer, page);
    };
    pageLayer_->didScrollToPageCallback = [this](VTScrollPageLayer* layer, int page) {
        onScrollPageLayerDidScrollToPage(layer, page);
    };
    place(pageLayer_, this, {kMid, kPagesY});

    const int current = building_->getBuildingStep();
    // Steps already paid get the Info4 note, later ones the Info2 note, and the current one its
    // materials. With three steps and the second current, the pages show Info4, materials and
    // Info2, and currentPage_ becomes 1.
    for (int step = 1; step <= totalSteps_; ++step) {
        TownBuildingCell* cell = TownBuildingCell::create(building_->getBuildingStepCfg(step));
        cell->helpCallback = [this] { helpAction(); };
        if (step == current) {
            currentPage_ = step - 1;
            cell->showMaterialCell();
        } else {
            cell->showInfoCell(mergeText(step < current ? "TownBuildingAlert.Info4" : "TownBuildingAlert.Info2"));
        }
        // Each page is placed by its centre: 690 for step 1, 2070 for step 2, and so on by the
        // page width of 1380.
        place(cell, pageLayer_, {(static_cast<float>(step) - 0.5f) * kPageSize.width, kPageSize.height / 2});
        stepCells_.push_back(cell);
    }
    // Jumps without animation once the pages are in place. pagePoints_ is still empty, so a page
    // callback at this moment has no points to change; createPagePoints then marks the current
    // page itself.
    pageLayer_->scrollToPage(currentPage_, false);
    createPagePoints();
}

void TownBuildingAlert::createPagePoints() {
    if (totalSteps_ < 2) return;
    for (int page = 0; page < totalSteps_; ++page) {
        // Centres the row of points on the dialog. Two pages give offsets of -60 and 60, three
        // give -120, 0 and 120.
        const float offset = kPagePointStep * (static_cast<float>(page) + 0.5f - static_cast<float>(totalSteps_) / 2);
        pagePoints_.push_back(place("TownBuildingAlert/progress_2.png", this, {kMid + offset, kPagePointsY}));
    }
    updatePagePoints(currentPage_);
}

// Resets every point, not just the two that change, so it is right from whichever page the scroll
// came. With no points it does nothing.
void TownBuildingAlert::updatePagePoints(int page) {
    for (int index = 0; index < static_cast<int>(pagePoints_.size()); ++index) {
        pagePoints_[index]->setSpriteFrame(util::Format("TownBuildingAlert/progress_{0}.png", index == page ? 1 : 2));
    }
}

// Moves the mark as soon as the scroll sets off, but leaves currentPage_ alone until the page has
// arrived.
void TownBuildingAlert::onScrollPageLayerWillScrollToPage(VTScrollPageLayer*, int page) {
    updatePagePoints(page);
}

void TownBuildingAlert::onScrollPageLayerDidScrollToPage(VTScrollPageLayer*, int page) {
    currentPage_ = page;
    updatePagePoints(page);
}

// Drops the old row before building the new one; on the first call there is none. rewardNodes_
// retains the icons because upgradeAction later needs their rewards and their positions on screen.
void TownBuildingAlert::updateRewards() {
    if (rewardsRow_) rewardsRow_->removeFromParent();
    rewardNodes_.clear();
    NodeList icons;
    for (Reward* reward : building_->getUpgradeRewards()) {
        RewardNode* icon = RewardNode::create(reward, false);
        icon->hiddenCount();
        rewardNodes_.emplace_back(icon);
        icons.push_back(icon);
    }
    rewardsRow_ = place(GridNode::createWithNodes(units(50), icons), this, {kMid, rowsFor(totalSteps_).rewards});
}

// Creates the button on the first call and only restyles it afterwards. When the step cannot be
// paid, the button turns grey but is not disabled here, so a tap can still reach upgradeAction and
// bring up the notice.
void TownBuildingAlert::updateUpgradeMenuItem() {
    if (!upgradeMenuItem_) {
        upgradeMenuItem_ = MenuItemSpriteExt::create("Common/buttonBg_1_1.png", "Common/buttonBg_1_2.png",
                                                     [this] { upgradeAction(); });
        place(upgradeMenuItem_, menu_, {kMid, rowsFor(totalSteps_).button});
        // The title sits above the middle of the button by an amount that depends on the language,
        // such as 5 units for Vietnamese, 0 for Hindi and 15 where no entry applies.
        const float lift = perLanguage(
            15, {{lang::Zh | lang::Zht | lang::Ja | lang::Ko | lang::Vi, 5}, {lang::Th, 10}, {lang::Hi, 0}});
        upgradeTitle_ = place(makeText(mergeText("TownBuildingAlert.Upgrade"), kUpgradeStyle), upgradeMenuItem_,
                              {kMid, kMid + lift});
    }
    const bool possible = building_->canUpgrade();
    upgradeTitle_->setStyle(
        kUpgradeStyle.outlined(possible ? kGreenItemTitleOutlineColor : kDisableTitleOutlineColor, 6)
            .shadowed(possible ? kGreenItemTitleShadowColor : kDisableTitleShadowColor, 0, -6));
    setGrey(upgradeMenuItem_->getNormalImage(), !possible);
    setGrey(upgradeMenuItem_->getSelectedImage(), !possible);
    upgradeMenuItem_->setRepeatBonuceAction(possible);
}

// Pages take touches of their own, so they have to be switched along with the dialog. The page
// layer is null before createSteps has run and for a finished building.
void TownBuildingAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    if (!pageLayer_) return;
    if (enabled) {
        pageLayer_->enableTouch();
    } else {
        pageLayer_->disableTouch();
    }
}

void TownBuildingAlert::helpAction() {
    if (helpCallback) helpCallback();
}

// Paying for a step

void TownBuildingAlert::upgradeAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    // Read before upgradeBuilding, which moves the building on; afterwards the answer would
    // concern the next step.
    const bool major = building_->isMajorUpgrade();
    if (!building_->getBuildingStepCfg()) return;
    // The upgrade empties the list that the icons show.
    const std::vector<Retained<RewardNode>> paid = rewardNodes_;
    // On failure the dialog stays open and enabled, with nothing saved and no callback run.
    if (!building_->upgradeBuilding()) return showNotEnoughNotice();
    DataManager::saveExtraUserData();

    // Set before the callback, so that an owner asking isMajorUpgrade() from inside it gets the
    // answer for this step.
    majorUpgrade_ = major;
    if (upgradeCallback) upgradeCallback(building_, major);
    // The positions must be taken while the icons still stand in their row, as moveToNextStep
    // removes that row. The copied list keeps the icons alive even if a callback leads to
    // rewardNodes_ being cleared.
    for (const Retained<RewardNode>& icon : paid) {
        if (rewardCallback) rewardCallback(icon->getReward(), NodeUtil::convertToWorldSpace(icon));
    }
    if (major) return dismiss(true);

    moveToNextStep();
    // moveToNextStep has left the dialog disabled. One of two things follows: it closes after 0.8
    // seconds when the town can level up, or it takes input again after 1 second.
    if (DataManager::currentTownData()->getTownLevel()->canLevelUp()) {
        run(act::after(kLevelUpCloseDelay, [this] { dismissAlert(); }));
    } else {
        run(act::after(kReenableDelay, [this] { setEnabled(true); }));
    }
}

// Expects the building to be on its new step already. After step 1 is paid the step is 2, so
// stepCells_[1] turns to its materials, stepCells_[0] to the Info4 note, and the layer scrolls to
// page 1.
void TownBuildingAlert::moveToNextStep() {
    const int step = building_->getBuildingStep();
    if (step >= 1 && step <= static_cast<int>(stepCells_.size())) stepCells_[step - 1]->showMaterialCell();
    if (step >= 2) stepCells_[step - 2]->showInfoCell(mergeText("TownBuildingAlert.Info4"));
    currentPage_ = step - 1;
    pageLayer_->scrollToPage(currentPage_, true);
    updateRewards();
    updateUpgradeMenuItem();
    // Blocks a second payment while the page scrolls. The caller has to schedule what ends this
    // state.
    setEnabled(false);
}

void TownBuildingAlert::showNotEnoughNotice() {
    showRisingTip(mergeText("TownBuildingAlert.Info1"), this, {kMid, 550}, kNoticeStyle, kNoticeRise);
}

// A tap beside the bubble closes it; a drag that ends on it does not.

bool TownBuildingAlert::isOutside(const Touch& touch) const {
    // Tests the touch in the picture's own coordinates, so its scale and mirroring are taken into
    // account. The whole picture counts as inside, including the strip beside the point. Without a
    // background no touch counts as outside.
    const Node* background = getBackgroundNode();
    return background && !Rect{{}, background->getContentSize()}.contains(background->toLocal(touch.location()));
}

bool TownBuildingAlert::onTouchBegan(Touch& touch) {
    if (!isShown()) return false;
    // While the dialog is still appearing, leaving or disabled, the touch is not recorded as a
    // start outside, yet the method still returns true.
    if (isDidShow() && !isDidDismiss() && isEnabled()) touchBeganOutside_ = isOutside(touch);
    return true;
}

void TownBuildingAlert::onTouchEnded(Touch& touch) {
    // The exchange stands first in the chain so that the flag is cleared whatever the later tests
    // say. Otherwise a touch that ended while the dialog was disabled could leave it set for the
    // next one.
    const bool closes =
        std::exchange(touchBeganOutside_, false) && isDidShow() && !isDidDismiss() && isEnabled() && isOutside(touch);
    if (closes) dismissAlert();
}

void TownBuildingAlert::onTouchCancelled(Touch&) {
    touchBeganOutside_ = false;
}

}  // namespace plumvale
