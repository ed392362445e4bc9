/*
 * Builds the daily bonus dialog and steers a claim from the tap to the last gift shown. createView
 * lays out the day cells and the month's bar, then offers either the Claim button or a countdown
 * that ends in becomeClaimable. A claim is paid into the user's data first, and the light, the
 * rewards and the box that follow only show what was given. When the month's count of claims lands
 * on a gift day, the chain goes on through claimMonthlyRewardAction and showMonthlyReward to a
 * second Claim button; otherwise the dialog dismisses itself. The steps are chained by delayed
 * actions run on the layer, with the dialog's own controls disabled by the claim.
 */
#include "liveops-ui/dailybonus/DailyBonusLayer.h"

#include <algorithm>
#include <limits>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "liveops-ui/dailybonus/DailyBonusCell.h"
#include "liveops-ui/dailybonus/DailyBonusProgress.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "ui/Widgets.h"
#include "ui/effects/FlyingLight.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/rewards/RewardNode.h"
#include "ui/rewards/RewardStage.h"
#include "ui/shaders/VTShaders.h"

namespace plumvale {
namespace {

constexpr char kBackgroundFile[] = "AlertBg/DailyBonusLayerBg.webp";
constexpr const char* kCellPictures[] = {
    "Alert/DailyBonusLayer/DailyBonusCellBg_1_1.webp", "Alert/DailyBonusLayer/DailyBonusCellBg_1_2.webp",
    "Alert/DailyBonusLayer/DailyBonusCellBg_2_1.webp", "Alert/DailyBonusLayer/DailyBonusCellBg_2_2.webp"};
constexpr std::string_view kCountdownKey = "countdown";

// In units, from the bottom of the dialog.
constexpr float kColumnStep = 440;
constexpr float kFirstRowY = 1420;
constexpr float kRowStep = 432;
constexpr float kWideCellY = 520;
constexpr float kGiftBarY = 1720;
constexpr float kButtonY = 80;
constexpr int kCellsInARow = 3;

// Seconds from the light's landing to the next step. The bar's fill starts to grow on landing and
// takes 0.3 s, so it comes to rest before the dialog closes or the box flies.
constexpr float kAfterLight = 0.6f;

// The monthly gift, in units from the middle of the window.
constexpr int kMonthlyZ = 20;
constexpr float kBoxScale = 1.5f;
constexpr float kBoxSeconds = 0.5f;
constexpr float kBoxLift = 200;
constexpr float kBoxBelowMiddle = 100;
constexpr float kFadeSeconds = 0.5f;
// Counted from the start of the box's flight, not from its end: the box arrives after 0.5 s, and
// the gifts come out 1 s later.
constexpr float kGiftShowsAfter = 1.5f;
constexpr float kGiftSparksScale = 0.5f;
constexpr float kGiftSpacing = 350;
constexpr float kGiftRise = 50;
constexpr float kUpperRowY = 120;
constexpr float kLowerRowY = -220;
constexpr float kGiftScale = 1.15f;
constexpr float kGiftSeconds = 0.35f;
constexpr float kGiftFadeSeconds = 0.15f;
constexpr float kGiftTitleY = 700;
constexpr float kGiftButtonY = -750;
constexpr float kGiftButtonDelay = 0.3f;
constexpr float kGiftButtonSeconds = 0.4f;
constexpr float kGiftButtonFadeSeconds = 0.3f;
/// The gifts from the third on share a row of two, over the rest.
constexpr int kTwoRowsFrom = kMonthlyGift_Day3;

constexpr LabelStyle kTimeStyle{.size = 140,
                                .typeface = Typeface::Latin,
                                .outline = {kDisableTitleOutlineColor, 6},
                                .shadow = {kDisableTitleShadowColor, 0, -6},
                                .fitWidth = 670};

DailyBonusData* dailyBonus() {
    return DataManager::currentUser()->getDailyBonusData();
}

/// The place of reward `index` of `count`, in units from the middle of the window.
Vec2 giftSpot(int giftDay, int index, int count) {
    // One row, centred for any count: three rewards stand at -350, 0 and 350, two at -175 and 175.
    if (giftDay < kTwoRowsFrom) return {(index - (count - 1) / 2.f) * kGiftSpacing, 0};
    if (index < 2) return {(index - 0.5f) * kGiftSpacing, kUpperRowY};
    // The first two rewards fill the upper row and the rest are centred below. With five, indexes
    // 2, 3 and 4 stand at -350, 0 and 350; with four, indexes 2 and 3 stand at -175 and 175.
    return {(index - 2 - (count - 3) / 2.f) * kGiftSpacing, kLowerRowY};
}

}  // namespace

DailyBonusLayer::DailyBonusLayer(DailyBonusSource source)
    : AlertBoard({.backgroundFile = kBackgroundFile}), source_(source) {
    pictures_.add(kBackgroundFile);
    for (const char* picture : kCellPictures) pictures_.add(picture);
}

DailyBonusLayer::~DailyBonusLayer() {
    GameAnimationManager::getInstance()->unloadArmatureFileInfo(GameAnimationType::DailyBonusGiftShine);
}

bool DailyBonusLayer::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // Without the server's time neither the day nor the countdown can be told, so creation fails
    // here, before any cell or the bar exists.
    if (!VTDateOnline::isUpdated()) return false;

    updateAlertTitleLabel(gameText("DailyBonus.title"));
    // Comes before the cells and the bar are built, because the bar reads the month's count as
    // soon as it is made and would otherwise show the count from before a reset.
    dailyBonus()->checkShouldRestDailyBonus();

    for (int day = 1; day <= DailyBonusCell::kWideDay; ++day) {
        DailyBonusCell* cell = DailyBonusCell::createWithDay(day);
        // Days count from 1, so one is taken off first: day 5 gives column 1 and row 1, which is
        // the middle of the dialog at 1420 - 432 = 988 units.
        const int column = (day - 1) % kCellsInARow;
        const int row = (day - 1) / kCellsInARow;
        const Spot spot = day == DailyBonusCell::kWideDay
                              ? Spot{kMid, kWideCellY}
                              : Spot{kMid + (column - 1) * kColumnStep, kFirstRowY - row * kRowStep};
        cells_[day] = place(cell, this, spot);
    }
    setDayNamesAlike();
    giftBar_ = place(DailyBonusProgress::create(), this, {kMid, kGiftBarY});

    if (dailyBonus()->checkDailyBonusAvailable()) {
        showClaimMenuItem();
    } else {
        showTimeLabel();
        // Fills the label at once, which would otherwise read 00:00:00 until the timer first
        // ticks.
        updateTimeLabel();
        schedule(kCountdownKey, 1, [this] { updateTimeLabel(); });
    }
    return true;
}

bool DailyBonusLayer::onTouchBegan(Touch& touch) {
    // A touch on a gift is left to the gift's own click. If the preview were closed here too, the
    // second tap on a gift would find none open and show it again instead of closing it.
    if (!giftBar_->isOnGift(touch.location())) giftBar_->hideRewardPreview();
    return AlertBoard::onTouchBegan(touch);
}

void DailyBonusLayer::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // The bar is null until createView has placed it, and this override can be called on a dialog
    // without one.
    if (giftBar_) giftBar_->setGiftsEnabled(enabled);
}

void DailyBonusLayer::setDayNamesAlike() {
    // Each name shrinks alone to the face of its card, so a long one, as Thai "tomorrow" among the days, would stand
    // smaller than the rest: the small cards' names read as one set at the size of the one that shrank most, which
    // fits every face. The wide card is a kind of its own.
    float scale = std::numeric_limits<float>::max();
    // Two passes, as the smallest scale is known only after every small card has been seen: names
    // at 1, 0.8 and 0.9 all end at 0.8.
    for (const auto& [day, cell] : cells_) {
        if (day != DailyBonusCell::kWideDay) scale = std::min(scale, cell->getTitleLabel()->getScale());
    }
    for (const auto& [day, cell] : cells_) {
        if (day != DailyBonusCell::kWideDay) cell->getTitleLabel()->setScale(scale);
    }
}

DailyBonusCell* DailyBonusLayer::getCell(int day) const {
    const auto found = cells_.find(day);
    return found == cells_.end() ? nullptr : found->second.get();
}

// Claim, or the time to the next gift

void DailyBonusLayer::showClaimMenuItem() {
    // Made on the first call and only shown again later, so becomeClaimable can call this without
    // adding a second button.
    if (!claimMenuItem_) {
        claimMenuItem_ =
            place(makeGreenButton("Common.Claim", [this] { claimMenuItemAction(); }), menu_, {kMid, kButtonY});
    }
    claimMenuItem_->setVisible(true);
    claimMenuItem_->setEnabled(true);
}

void DailyBonusLayer::showTimeLabel() {
    if (!timeMenuItem_) {
        auto* plate = SpriteExt::createWithSpriteFrameName("Common/buttonBg_1_1.png");
        plate->setMaterial(VTShaders::createShader(ShaderType::Grey));
        timeMenuItem_ = place(plate, this, {kMid, kButtonY});
        // The label is a child of the plate, so hiding the plate hides the time with it.
        // updateTimeLabel writes to this label without a check, so showTimeLabel has to run first.
        timeLabel_ = place(makeText("00:00:00", kTimeStyle), timeMenuItem_);
    }
    timeMenuItem_->setVisible(true);
}

void DailyBonusLayer::updateTimeLabel() {
    // The remaining time is asked for on each tick rather than counted down here, so a late or
    // missed tick cannot make the label drift.
    const int seconds = dailyBonus()->getDailyBonusRemainSeconds();
    if (seconds > 0) {
        timeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
        return;
    }
    unschedule(kCountdownKey);
    becomeClaimable();
}

void DailyBonusLayer::becomeClaimable() {
    DailyBonusData* bonus = dailyBonus();
    // The data is brought up to date first, since the cells and the bar below are redrawn from it.
    bonus->checkShouldRestDailyBonus();
    for (const auto& [day, cell] : cells_) cell->updateInfo();
    // updateInfo may have changed the names, so their common size is worked out again.
    setDayNamesAlike();
    giftBar_->hideRewardPreview();
    // Midnight may have begun a new month.
    if (bonus->getMonthlyBonusDay() == 0) {
        // With no claims counted, the fill drops to zero width without animation and the gifts
        // show again. At any other count the bar stays as it is.
        giftBar_->updateProgress(false);
        giftBar_->updateGiftState();
    }
    if (timeMenuItem_) timeMenuItem_->setVisible(false);
    showClaimMenuItem();
}

// Claiming the day

void DailyBonusLayer::claimMenuItemAction() {
    DailyBonusData* bonus = dailyBonus();
    // Availability is asked for again at the tap, so a repeated tap after the day has been paid
    // does nothing.
    if (!bonus->checkDailyBonusAvailable()) return;
    // Read before claimReward, so that it names the day being paid whatever the payment does to
    // the index.
    const int day = bonus->getDailyBonusIndex();
    // Pays the day, and on a gift's day the gift too, in one save.
    bonus->claimReward();

    giftBar_->hideRewardPreview();
    setEnabled(false);
    DailyBonusCell* cell = getCell(day);
    float flight = 0;
    if (cell) {
        cell->hiddenRewardShine();
        cell->showCollected();
        cell->showClaimRewardParticle();
        // The light aims at the end of the fill as it stands before this claim. The data already
        // holds the new count, but the fill is not redrawn until the light lands.
        flight = showProgressParticle(cell->getPosition(), giftBar_->getProgressPosition());
    }
    claimDailyRewardAction(day);

    // Read after the payment, so it includes this claim, and captured by value, so the delayed
    // step acts on this claim's count even if the data changes meanwhile.
    const int claims = bonus->getMonthlyBonusDay();
    run(act::after(flight + kAfterLight, [this, claims] {
        if (DailyBonusData::isMonthlyGiftDay(claims)) {
            claimMonthlyRewardAction(claims);
        } else {
            dismissAlert();
        }
    }));
}

float DailyBonusLayer::showProgressParticle(Vec2 from, Vec2 to) {
    return flyLight(this, from, to, [this] { giftBar_->updateProgress(true); });
}

void DailyBonusLayer::claimDailyRewardAction(int day) {
    const DailyBonusCell* cell = getCell(day);
    if (!cell || cell->getRewardNodes().empty()) return;
    playEffect(SoundEffect::Reward);
    for (const Retained<RewardNode>& node : cell->getRewardNodes()) {
        // Pays nothing: it hands the reward and its place to whoever set the callback, in world
        // space because the receiver need not share this layer's coordinates. Without a callback
        // the rewards are simply not shown flying.
        if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(node), node->getReward());
    }
    menu_->setEnabled(false);
}

// The month's gift

void DailyBonusLayer::claimMonthlyRewardAction(int giftDay) {
    getLayerContainer()->run(act::sineIn(act::fadeOut(kFadeSeconds)));
    // This also hides the gift's button on the bar, and the box stands in its place until
    // flyMonthlyBox takes it away.
    Skeleton* box = giftBar_->getGiftAnimation(giftDay);
    if (!box) {
        // Without its box, the gift shows at once, so that the dialog always has a way out.
        showMonthlyReward(giftDay);
        return;
    }
    flyMonthlyBox(box);
    run(act::after(kGiftShowsAfter, [this, giftDay] { showMonthlyReward(giftDay); }));
}

void DailyBonusLayer::flyMonthlyBox(Node* box) {
    // Holds the box alive between leaving the bar and joining the layer, when no parent owns it.
    const Retained<Node> keep(box);
    // Taken while the box still hangs on the bar; once it is removed, its place on the screen can
    // no longer be worked out from its parents.
    const Vec2 start = toLocal(box->toWorld({}));
    box->removeFromParent();
    addChildInLayer(box, kMonthlyZ);
    box->setPosition(start);
    // Outside the dialog's container the box no longer gets the container's scale, so it is
    // multiplied in to keep the size it had on the bar.
    box->setScale(box->getScale() * alertContainerScale());

    auto* skeleton = static_cast<Skeleton*>(box);
    // Show and Open play once each in turn, and Opened then loops for as long as the box stays.
    skeleton->setAnimation("Show", false);
    skeleton->addAnimation("Open", false);
    skeleton->addAnimation("Opened", true);

    const Vec2 middle = center();
    // The curve's control point: halfway across, and 200 scaled units above the start, so the box
    // rises before it settles just below the middle.
    const Vec2 bend{(start.x + middle.x) / 2, start.y + units(kBoxLift) * alertContainerScale()};
    const Vec2 end = middle - units(0, kBoxBelowMiddle) * alertContainerScale();
    box->run(act::group(act::scaleTo(kBoxSeconds, kBoxScale * alertContainerScale()),
                        act::bezierTo(kBoxSeconds, start, bend, end)));
}

void DailyBonusLayer::showMonthlyReward(int giftDay) {
    const float scale = alertContainerScale();
    const Vec2 middle = center();
    // Turns an offset in units from the middle into a point of this layer, shrunk or grown with
    // the dialog: at a scale of 0.5, an offset of 350 units becomes 175.
    const auto at = [&](Vec2 offset) { return middle + units(offset) * scale; };

    if (ParticleEmitter* sparks =
            GameParticleManager::getInstance()->createParticleWithType(GameParticleType::MonthlyBonus)) {
        addChildInLayer(sparks, kMonthlyZ);
        sparks->setPosition(middle);
        sparks->setScale(kGiftSparksScale * scale);
    }

    monthlyRewardNodes_.clear();
    const RewardCounts gift = DataConfig::shareInstance()->getMonthlyBonusReward(giftDay);
    const int count = static_cast<int>(gift.size());
    int index = 0;
    for (const auto& [type, amount] : gift) {
        RewardNode* node = RewardNode::createWithType(type, amount, true);
        // A reward without a node is skipped before index goes up, so it leaves no gap between the
        // others.
        if (!node) continue;
        addChildInLayer(node, kMonthlyZ);
        node->setPosition(at({0, -kGiftRise}));
        node->setScale(0);
        node->setOpacity(0);
        node->run(
            act::sineIn(act::group(act::moveTo(kGiftSeconds, at(giftSpot(giftDay, index++, count))),
                                   act::scaleTo(kGiftSeconds, kGiftScale * scale), act::fadeIn(kGiftFadeSeconds))));
        // Kept so that the claim can read each node's reward and its place on the screen at that
        // time.
        monthlyRewardNodes_.emplace_back(node);
    }

    Node* title = makeRewardTitle();
    addChildInLayer(title, kMonthlyZ);
    title->setAnchorPoint(anchor::kCenter);
    title->setPosition(at({0, kGiftTitleY}));
    title->setScale(title->getScale() * scale);
    NodeUtil::runShowAction(title);
    playEffect(SoundEffect::Reward);

    monthlyMenu_ = Menu::create();
    // Stays off until the button has fully appeared, 0.3 + 0.4 = 0.7 s from here, so a tap meant
    // for the dialog beneath cannot claim by accident.
    monthlyMenu_->setEnabled(false);
    addChildInLayer(monthlyMenu_, kMonthlyZ);
    // At the origin and with the layer's size, the menu shares the layer's coordinates, so the
    // points from at() serve for its button too.
    monthlyMenu_->setPosition({});
    monthlyMenu_->setContentSize(getContentSize());
    auto* claim = makeGreenButton("Common.Claim", [this](MenuItem* sender) { claimMonthlyRewardCallback(sender); });
    claim->setTag(giftDay);
    monthlyMenu_->addChild(claim);
    claim->setPosition(at({0, kGiftButtonY}));
    // The repeating bounce waits for the end of the entrance, which animates the button's scale
    // itself.
    claim->setRepeatBonuceAction(false);
    claim->setScale(0);
    claim->setOpacity(0);
    claim->run(act::sequence(act::delay(kGiftButtonDelay),
                             act::group(act::backOut(act::scaleTo(kGiftButtonSeconds, scale)),
                                        act::sineOut(act::fadeIn(kGiftButtonFadeSeconds))),
                             act::call([this, claim] {
                                 monthlyMenu_->setEnabled(true);
                                 claim->setRepeatBonuceAction(true);
                             })));
}

void DailyBonusLayer::claimMonthlyRewardCallback(MenuItem*) {
    // The gift was paid with the day that reached it: this only shows it arriving.
    for (const Retained<RewardNode>& node : monthlyRewardNodes_) {
        if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(node), node->getReward());
    }
    // Turned off before the fade, so that a second tap cannot send the same rewards flying again.
    monthlyMenu_->setEnabled(false);
    setEnabled(false);
    setDidDismiss(true);
    fadeAway();
}

}  // namespace plumvale
