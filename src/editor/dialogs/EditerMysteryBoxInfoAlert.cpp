/*
 * Lays out a mystery box's settings as number boxes and a toggle, and writes each edit straight to
 * the box's config. initWithCfg builds the row titles, then walks kRewards to add one column per
 * reward to a sideways strip, then the target count and the default mark. A number box's callback
 * stores the typed number, limited where the dialog sets a limit, and returns what the config then
 * holds, so the config has the last word. The two maps find a reward's boxes again by type.
 */
#include "editor/dialogs/EditerMysteryBoxInfoAlert.h"

#include <algorithm>
#include <array>

#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

using R = MysteryBoxRewardType;

/// A reward as the dialog shows it: its picture, and the most its strength may be (0: it has none).
struct RewardColumn {
    R type;
    const char* frame;
    int valueCap;
};

// The order here is the order of the columns from left to right. A reward absent from this table
// gets no column, no boxes and an empty frame name.
constexpr std::array kRewards{
    RewardColumn{R::Row, "Item/Effect_1_1.png", 0},
    RewardColumn{R::Column, "Item/Effect_2_1.png", 0},
    RewardColumn{R::Bomb, "Item/Effect_3_1.png", 0},
    RewardColumn{R::Butterfly, "Item/Effect_4_1.png", 0},
    RewardColumn{R::Rainbow, "Item/Effect_5.png", 0},
    RewardColumn{R::Coloring, "Item/Effect_6_1.png", 0},
    RewardColumn{R::IceLock, "Item/Locked_4_1.png", 2},
    RewardColumn{R::Windmill, "Item/Item_6_1.png", 0},
    RewardColumn{R::Coconut, "Item/Barrier_12_1.png", 3},
    RewardColumn{R::HoneyJar, "Item/HoneyJar.png", 3},
    RewardColumn{R::Dice, "Dice/1.png", 6},
    RewardColumn{R::Mirror, "Item/mirror.png", 3},
};

constexpr float kPictureScale = 0.65f;
constexpr float kColumnStep = 35;
constexpr float kFirstColumnX = 20;
constexpr float kLabelsX = 20;
constexpr float kControlsX = 100;
constexpr Size kBoxSize{30, 25};
constexpr Size kTargetBoxSize{40, 25};
// The strip as drawn for the 1620 x 2880 screens, in its pixels.
constexpr float kStripExtraWidth = 10;
constexpr float kStripContentWidth = 1500;
constexpr float kStripShift = 130;

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// type is not listed.
const RewardColumn* rewardColumn(R type) {
    const auto found = std::ranges::find(kRewards, type, &RewardColumn::type);
    return found == kRewards.end() ? nullptr : &*found;
}

float designed(float pixels) {
    return VTResNumber::createFloatValue(pixels, kResolution1620x2880);
}

// Uses find because operator[] would insert a null entry for a missing type and does not work on a
// const map.
EditBox* findBox(const std::map<R, EditBox*>& boxes, R type) {
    const auto found = boxes.find(type);
    return found == boxes.end() ? nullptr : found->second;
}

}  // namespace

std::string EditerMysteryBoxInfoAlert::getRewardTypeFrameName(MysteryBoxRewardType type) {
    const RewardColumn* column = rewardColumn(type);
    return column ? column->frame : "";
}

EditBox* EditerMysteryBoxInfoAlert::getRewardWeightBox(MysteryBoxRewardType type) const {
    return findBox(rewardWeightBoxes, type);
}

EditBox* EditerMysteryBoxInfoAlert::getRewardValueBox(MysteryBoxRewardType type) const {
    return findBox(rewardValueBoxes, type);
}

// The config is stored before any column is built, since addRewardColumn reads it from the member.
bool EditerMysteryBoxInfoAlert::initWithCfg(MysteryBoxDataCfg* box) {
    if (!box || !EditerAlertBase::init()) return false;
    mysteryBoxCfg = box;
    // The dice's picture; the canvas loads the pieces' sheet.
    ResourceManager::loadTextureForKey("Element/Dice");
    const float w = size().width;
    const float h = size().height;
    addLabel("类型:", {kLabelsX, h - 30}, {0.5f, 0.5f});
    addLabel("权重:", {kLabelsX, h - 60}, {0.5f, 0.5f});
    addLabel("等级:", {kLabelsX, h - 90}, {0.5f, 0.5f});

    rewardScrollLayer =
        VTScrollLayer::create({0.9f * w + designed(kStripExtraWidth), h}, {designed(kStripContentWidth), h});
    rewardScrollLayer->setDirection(VTScrollLayer::Direction::Horizontal);
    rewardScrollLayer->setIgnoreAnchorForPosition(false);
    rewardScrollLayer->setAnchorPoint({0.5f, 0});
    // Anchored at its middle, the strip's 0.45 w offset cancels half of its 0.9 w width. Its left
    // edge thus lies at designed(130) less half of designed(10), whatever the dialog's width,
    // which leaves room for the row titles.
    rewardScrollLayer->setPosition({0.45f * w + designed(kStripShift), 0});
    container_->addChild(rewardScrollLayer);
    float x = kFirstColumnX;
    // Columns run from x = 20 in steps of 35, so the twelfth stands at 20 + 11 * 35 = 405.
    for (const RewardColumn& column : kRewards) {
        addRewardColumn(column.type, x);
        x += kColumnStep;
    }

    addLabel("目标个数:", {0, h - 150});
    targetCountBox = addNumberBox(
        container_, {kControlsX + kTargetBoxSize.width / 2, h - 150}, "个数:", box->getTargetCount(),
        [box](int typed) {
            // A box hits at least one target: typing 0 or -4 stores 1. There is no upper limit
            // here.
            box->setTargetCount(std::max(typed, 1));
            return box->getTargetCount();
        },
        kTargetBoxSize);

    addLabel("是否默认:", {0, h - 180});
    // The flag goes in negated because the "yes" text comes first: a default box passes false.
    MenuItemToggle* mark =
        dialogTextToggle("是", "否", !box->isDefaultCfg(), [this](MenuItem* sender) { setDefaultCfg(sender); });
    mark->setAnchorPoint({0, 0.5f});
    mark->setPosition({kControlsX, h - 180});
    menu_->addChild(mark);
    return true;
}

void EditerMysteryBoxInfoAlert::addRewardColumn(MysteryBoxRewardType type, float x) {
    const float h = size().height;
    // Used without a null check, so the type must be one listed in kRewards, as it is for the
    // caller's loop.
    const RewardColumn* column = rewardColumn(type);
    if (SpriteExt* picture = SpriteExt::createWithSpriteFrameName(column->frame)) {
        picture->setScale(kPictureScale);
        picture->setPosition({x, h - 30});
        picture->setTag(toInt(type));
        rewardScrollLayer->addChild(picture);
    }
    // The callbacks capture this plain pointer; the dialog's retained member is what keeps the
    // config alive behind it.
    MysteryBoxDataCfg* box = mysteryBoxCfg;
    rewardWeightBoxes[type] = addNumberBox(
        rewardScrollLayer, {x, h - 60}, "权重", box->getRewardWeight(type),
        [box, type](int typed) {
            box->setRewardWeight(type, typed);
            return box->getRewardWeight(type);
        },
        kBoxSize);
    // Rewards without a strength stop here, so getRewardValueBox returns null for them.
    if (column->valueCap == 0) return;
    rewardValueBoxes[type] = addNumberBox(
        rewardScrollLayer, {x, h - 90}, "等级", box->getRewardValue(type),
        [box, type, cap = column->valueCap](int typed) {
            // Strength runs from 1 to the reward's cap: for the dice, 9 becomes 6 and 0 becomes 1.
            box->setRewardValue(type, std::clamp(typed, 1, cap));
            return box->getRewardValue(type);
        },
        kBoxSize);
}

void EditerMysteryBoxInfoAlert::setDefaultCfg(MenuItem*) {
    // Flips the stored flag without reading the toggle, so the two agree because the toggle
    // started from the same flag.
    mysteryBoxCfg->setDefaultCfg(!mysteryBoxCfg->isDefaultCfg());
}

}  // namespace plumvale
