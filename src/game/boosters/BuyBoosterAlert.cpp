/*
 * Shows a booster with three packs and a coin counter, and turns a tap on a pack into a purchase.
 * Creation builds the view, hangCounterBelow may then tie the counter to a level's bar, and
 * showInNode moves the dialog's content down if the counter would cover its title. A tap either
 * pays, credits the booster, saves and closes, or opens the coin store over the dialog. The
 * counter's place comes from corner_, both for layout and for the slides that accompany the
 * dialog's entrance and exit.
 */
#include "game/boosters/BuyBoosterAlert.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "game/Spending.h"
#include "game/boosters/BoosterPicture.h"
#include "game/dialogs/common/CornerCounter.h"
#include "level/Level.h"
#include "level/boosters/BoosterCfg.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui/Widgets.h"
#include "ui/counters/CoinStoreMenuItem.h"

namespace plumvale {
namespace {

constexpr int kOverMenuZOrder = 20;
/// Between the counter that hangs below a level's bar and the dialog's title plate, in units.
constexpr float kBelowCounter = 15;

}  // namespace

BuyBoosterAlert::BuyBoosterAlert(BoosterType type, Level* level)
    : AlertBoard({.backgroundFile = "AlertBg/GameStartAlertBg_1.webp", .perfectHeight = 3050}),
      type_(type),
      level_(level) {}

BuyBoosterAlert::~BuyBoosterAlert() = default;

bool BuyBoosterAlert::createView() {
    const BoosterCfg* cfg = DataConfig::shareInstance()->getBoosterCfg(type_);
    // Checked before the base class builds its view, so a booster without a configuration leaves
    // nothing half made.
    if (!cfg) return false;

    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(cfg->getBoosterName());
    place(makeShiningBooster(type_), this, {kMid, 1380});
    place(AlertInfoLabel::create(cfg->getBoosterInfo(), units(1190)), this, {kMid, 1040});
    createPack(0, {1, cfg->getPrice_1()});
    createPack(1, {3, cfg->getPrice_3()});
    createPack(2, {9, cfg->getPrice_9()});

    auto* coins = place(CoinStoreMenuItem::create(), this, corner_.showPosition(this));
    coins->hiddenAddIconSprite();
    coins->setOriginalScale(alertContainerScale());
    addChildInLayer(coins, kOverMenuZOrder);
    coinStoreMenuItem_ = coins;
    return true;
}

// Needs createView to have run, since the counter does not exist before it. The stored bar foot
// also switches corner_ to its position and smaller scale below the bar.
void BuyBoosterAlert::hangCounterBelow(const Rect& bar) {
    corner_.barFoot = bar.bottom();
    // Its resting scale, to which a tap springs it back.
    coinStoreMenuItem_->setOriginalScale(alertContainerScale() * corner_.scale());
}

void BuyBoosterAlert::showInNode(Node* parent, bool animated) {
    AlertBoard::showInNode(parent, animated);
    // Without a bar the layout stays as built. The step follows the base call because it measures
    // world boxes, which depend on the parent.
    if (corner_.barFoot > 0 && getParent()) stepBelowCounter();
}

void BuyBoosterAlert::stepBelowCounter() {
    // Where the title plate comes to rest, whatever the entrance's scale is now.
    Node* container = getLayerContainer();
    // The entrance may have the container at a passing scale. It is set to its resting scale just
    // for the measurement and put back before a frame is drawn, so the animation goes on
    // undisturbed.
    const float entranceScale = container->getScale();
    container->setScale(alertContainerScale());
    const float titleTop = titleBgNode_ ? titleBgNode_->getWorldBox().top() : 0;
    container->setScale(entranceScale);

    // The counter slides in from above the screen, and stands apart from the dialog's own motion.
    const Vec2 sliding = coinStoreMenuItem_->getPosition();
    // The counter is likewise measured at its resting place and then returned to where its slide
    // had it.
    coinStoreMenuItem_->setPosition(corner_.showPosition(this));
    // With the title's top at 1500, a gap of 15 points and the counter's bottom at 1480, the
    // overlap is 35. A result of 0 or less means that the gap is already there.
    const float overlap = titleTop + units(kBelowCounter) - coinStoreMenuItem_->getWorldBox().bottom();
    coinStoreMenuItem_->setPosition(sliding);
    // The overlap is in world points, while the container moves in the dialog's scaled space: at a
    // dialog scale of 0.5, 35 points need a step of 70.
    if (overlap > 0) container->setPosition(container->getPosition() - Vec2(0, overlap / getScale()));
}

// Rows go down by 260: index 0 sits at 750, 1 at 490 and 2 at 230.
void BuyBoosterAlert::createPack(int index, Pack pack) {
    const int y = 750 - 260 * index;
    Node* row = place("BuyBoosterAlert/cellBg.png", this, {kMid, y});
    Node* tile = place("BuyBoosterAlert/boostersBg.png", row, {160, kMid});
    place(util::Format("BuyBoosterAlert/Booster_{0}.png", toInt(type_)), tile);
    place(makeText(util::Format("x{0}", pack.count), kInfoStyle.sized(110).inFace(Typeface::Latin)), row, {460, kMid});

    // The pack is captured by value because the button's callback outlives this call.
    place(makeCoinsButton(pack.price, 450, [this, pack] { buyMenuItemAction(pack); }), menu_, {1100, y});
    // Index 0, the single booster, is the full-price row and has no discount tag.
    if (index > 0) place(util::Format("BuyBoosterAlert/discount_{0}.png", index), this, {1350, y}, kOverMenuZOrder);
}

void BuyBoosterAlert::buyMenuItemAction(Pack pack) {
    // A type outside kPreBoosterTypes counts as a game booster, so PlayOn codes are not used here.
    const bool isPreBooster = std::ranges::count(kPreBoosterTypes, type_) > 0;
    const SpendingCodes codes = spendingCodes(isPreBooster ? Spending::PreBooster : Spending::GameBooster, level_);
    UserData* user = DataManager::currentUser();
    // A true result means that the coins are taken. The booster is added before the save below, so
    // that one save holds both sides of the exchange.
    if (user->costCoins(pack.price, codes.reason, true)) {
        user->addBooster(type_, pack.count, true, Credit::Paid);
        // Saved at once: a kill during the level must not give the coins back for a booster already used.
        DataManager::saveUserData();
        // Set before the dismissal, so that code run by it already reads the price through
        // getCostCoins.
        costCoins_ = pack.price;
        dismissAlert();
    } else if (AlertBoard* store = CoinStoreAlert::create(codes.storeScene, level_)) {
        store->showInNode(this);
    }
}

// The counter does not follow the dialog's own animation, so it gets a slide of its own here and
// in the dismissal below.
void BuyBoosterAlert::runShowAlertAction(Animation animation) {
    AlertBoard::runShowAlertAction(animation);
    corner_.slideIn(coinStoreMenuItem_);
}

void BuyBoosterAlert::runDismissAlertAction(Animation animation, bool callDone) {
    AlertBoard::runDismissAlertAction(animation, callDone);
    corner_.slideOut(coinStoreMenuItem_);
}

}  // namespace plumvale
