/*
 * Builds the dialogs that ask the player before a tool is used, and reports the answer through
 * callbacks. The base class draws the frame and the tool's name, and offers a row of pictures and
 * a pair of buttons that the rainbow and scissors dialogs use to show the outcome beforehand. The
 * Cancel button, the close button and the back key all end in `cancel()`, where `answered_` lets
 * the cancel callback run once at most. The choice dialog has its own confirm step, which hands
 * over the picked option.
 */
#include "merge-ui/tools/UseItemAlerts.h"

#include "ui/Widgets.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/merge/MergeItemRes.h"

namespace plumvale {
namespace {

constexpr const char* kBackground = "MergeLayer/Alert/MergeAlertBg.webp";
constexpr const char* kTitleBackground = "MergeLayer/Alert/MergeAlertTitleBg.webp";
constexpr const char* kCloseButton = "Common/button_close_7.png";
constexpr float kDialogWidth = 1531;
constexpr float kCloseX = 1460;
/// The close button sits this far below the top edge.
constexpr float kCloseDrop = 100;
constexpr float kButtonsY = 230;
constexpr float kButtonSpread = 340;
constexpr float kRowStep = 200;

constexpr LabelStyle kUseItemTitleStyle{.size = 115, .outline = {{25, 91, 174}, 5}, .fitWidth = 950};
constexpr LabelStyle kUseInfoStyle{.size = 75, .color = kInfoLabelColor4B, .fitBox = {1250, 250}};

// The close button is measured from the bottom, so its height follows that of the dialog: at 1200
// it stands at 1200 - 100 = 1100, at 1580 at 1480.
AlertOptions useItemOptions(float height) {
    return {.backgroundFile = kBackground,
            .backgroundSize = {kDialogWidth, height},
            .closeFile = kCloseButton,
            .closePosition = {kCloseX, height - kCloseDrop}};
}

}  // namespace

// Just the height of `size` is used. The width comes from `kDialogWidth`, which the subclasses
// pass as well.
UseItemAlert::UseItemAlert(MergeItemData* item, Size size) : AlertBoard(useItemOptions(size.height)), itemData_(item) {
    for (const char* picture : {kBackground, kTitleBackground}) pictures_.add(picture);
}

UseItemAlert::~UseItemAlert() = default;

// Subclasses call this first and then add their own content. The base's result is kept and
// returned at the end, and the title is placed whatever it was.
bool UseItemAlert::createView() {
    const bool built = AlertBoard::createView();
    setAnimationType(Animation::Scale);
    Node* titleBackground = place(pictures_.show(kTitleBackground), this, {kMid, kTopEdge - 50});
    titleBackground->setCascadeOpacity(true);
    // The title is the name of the tool at its level, not that of the item it is used on.
    const std::string title = MergeItemRes::getItemName(itemData_->getItemID(), itemData_->getItemLevel());
    place(makeText(title, kUseItemTitleStyle), titleBackground, {kMid, kMid + perLanguage(0, {{lang::Hi, -10}})});
    return built;
}

Node* UseItemAlert::createItemNode(ItemID id, ItemLevel level) {
    Node* tile = SpriteExt::createWithSpriteFrameName("UseItemAlert/bg.png");
    tile->setCascadeOpacity(true);
    place(SpriteExt::createWithSpriteFrameName(MergeItemRes::getItemSpriteFrameName(id, level)), tile);
    return tile;
}

// Fills four of five slots that are 200 apart: the tool at -400 from the middle, the plus at -200,
// the target at 0 and the arrow at +200. The slot at +400 is left to the caller, who knows what
// comes out.
void UseItemAlert::createUseRow(MergeItemData* target, float y) {
    place(createItemNode(itemData_->getItemID(), itemData_->getItemLevel()), this, {kMid - 2 * kRowStep, y});
    place("UseItemAlert/+.png", this, {kMid - kRowStep, y});
    place(createItemNode(target->getItemID(), target->getItemLevel()), this, {kMid, y});
    place("UseItemAlert/arrow.png", this, {kMid + kRowStep, y});
}

void UseItemAlert::createAnswerButtons() {
    place(makePositiveButton("Common.OK", [this] { confirmMenuItemAction(); }), menu_,
          {kMid + kButtonSpread, kButtonsY});
    place(makeNegativeButton("Common.Cancel", [this] { cancelMenuItemAction(); }), menu_,
          {kMid - kButtonSpread, kButtonsY});
}

void UseItemAlert::confirmMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    // Set before the callback and the dismissal, so that a `cancel()` arriving later finds the
    // question answered and doesn't report a cancel after a confirm.
    answered_ = true;
    if (confirmCallback) confirmCallback();
    dismissAlert();
}

void UseItemAlert::cancelMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    cancel();
    dismissAlert();
}

// The base closes the dialog first, then the cancel is reported. After an earlier answer the
// second step does nothing.
void UseItemAlert::closeMenuItemAction() {
    AlertBoard::closeMenuItemAction();
    cancel();
}

void UseItemAlert::onKeyBackClicked() {
    // Read before the base handles the key, because that call may change the state. A disabled
    // dialog, or one with another alert on top, isn't the one being left, so no cancel is reported
    // for it.
    const bool wasEnabled = isEnabled() && !hasAlert();
    AlertBoard::onKeyBackClicked();
    if (wasEnabled) cancel();
}

void UseItemAlert::cancel() {
    // The tool goes home once, however the dialog is left.
    if (std::exchange(answered_, true)) return;
    if (cancelCallback) cancelCallback();
}

// ---- The rainbow

UseRainbowItemAlert::UseRainbowItemAlert(MergeItemData* rainbow, MergeItemData* target)
    : UseItemAlert(rainbow, {kDialogWidth, 1200}), targetItemData_(target) {}

bool UseRainbowItemAlert::createView() {
    const bool built = UseItemAlert::createView();
    place(makeText(mergeText("ItemRainbow.useInfo"), kUseInfoStyle), this, {kMid, 860});
    const ItemID id = targetItemData_->getItemID();
    const ItemLevel level = targetItemData_->getItemLevel();
    constexpr float kRowY = 570;
    createUseRow(targetItemData_, kRowY);
    // The fifth slot shows the target one level up: a rainbow on an item of level 3 promises level
    // 4.
    place(createItemNode(id, level + 1), this, {kMid + 2 * kRowStep, kRowY});
    createAnswerButtons();
    return built;
}

// ---- The scissors

UseScissorsItemAlert::UseScissorsItemAlert(MergeItemData* scissors, MergeItemData* target)
    : UseItemAlert(scissors, {kDialogWidth, 1400}), targetItemData_(target) {}

bool UseScissorsItemAlert::createView() {
    const bool built = UseItemAlert::createView();
    place(makeText(mergeText("ItemScissors.useInfo"), kUseInfoStyle), this, {kMid, 1080});
    const ItemID id = targetItemData_->getItemID();
    const ItemLevel level = targetItemData_->getItemLevel();
    constexpr float kRowY = 670;
    createUseRow(targetItemData_, kRowY);
    // Two equal pieces, 150 above and below the row at 670, each one level under the target: an
    // item of level 3 is shown as two of level 2. The target therefore needs a level beneath its
    // own.
    for (const float y : {820, 520}) place(createItemNode(id, level - 1), this, {kMid + 2 * kRowStep, y});
    createAnswerButtons();
    return built;
}

// ---- The choice

UseChoiceItemAlert::UseChoiceItemAlert(MergeItemData* choice)
    : UseItemAlert(choice, {kDialogWidth, 1580}), options_(choice->getOptionsItems()) {}

bool UseChoiceItemAlert::createView() {
    const bool built = UseItemAlert::createView();
    const std::string picture = MergeItemRes::getItemSpriteFrameName(itemData_->getItemID(), itemData_->getItemLevel());
    place(SpriteExt::createWithSpriteFrameName(picture), this, {kMid, 1250})->setScale(1.5f);
    place(makeText(mergeText("ItemChoice.useInfo"), kUseInfoStyle.boxed(1250, 250)), this, {kMid, 1015});

    auto* options = place(VTRadioMenu::create(), this, Spot(Vec2{}), anchor::kBottomLeft);
    options->setCascadeOpacity(true);
    constexpr float kOptionStep = 410;
    // The buttons step 410 apart from the left: index 0 at -410 from the middle, 1 at 0 and 2 at
    // +410, so three options stand centred.
    for (int index = 0; index < std::ssize(options_); ++index) {
        MergeItemData* option = options_[index];
        auto* selected = SpriteExt::createWithSpriteFrameName("UseItemAlert/optionItemBg_2.png");
        place("UseItemAlert/selected.png", selected, {kMid, 80});
        auto* button = MenuItemSpriteExt::create("UseItemAlert/optionItemBg_1.png", selected, [this](Object* sender) {
            optionItemAction(dynamic_cast<Node*>(sender));
        });
        button->setZoomActionEnable(false);
        // The tag is the index into `options_`, by which `optionItemAction` finds the item again.
        button->setTag(index);
        place(button, options, {kMid - kOptionStep + kOptionStep * static_cast<float>(index), 665});
        const std::string frame = MergeItemRes::getItemSpriteFrameName(option->getItemID(), option->getItemLevel());
        place(SpriteExt::createWithSpriteFrameName(frame), button, {183, 300})
            ->setScale(MergeItemRes::getItemResScale(option->getItemID()) * 1.15f);
    }
    // This dialog has no Cancel button, so its one button is centred. The player declines with the
    // close button or the back key.
    confirmMenuItem_ =
        place(makePositiveButton("Common.OK", [this] { confirmMenuItemAction(); }), menu_, {kMid, kButtonsY});
    // Stays off until an option has been tapped.
    confirmMenuItem_->setEnabled(false);
    return built;
}

void UseChoiceItemAlert::optionItemAction(Node* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    confirmMenuItem_->setEnabled(true);
    // A sender that isn't a node arrives as null from the cast. It is skipped, like a tag outside
    // the list, and the earlier choice remains.
    if (sender && sender->getTag() >= 0 && sender->getTag() < std::ssize(options_)) {
        chosenOption_ = options_[sender->getTag()];
    }
}

// Replaces the base's confirm: the picked item goes to `choiceCallback`, and `confirmCallback`
// isn't called. Without a pick nothing is reported, but the dialog still closes.
void UseChoiceItemAlert::confirmMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (choiceCallback && chosenOption_) choiceCallback(chosenOption_);
    dismissAlert();
}

}  // namespace plumvale
