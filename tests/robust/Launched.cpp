#include "robust/Launched.h"

#include <cstdint>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/records/AppPurchase.h"
#include "app/records/AppSettings.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "host/driver/Holdings.h"
#include "host/driver/Monkey.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "host/player/TutorialPlay.h"
#include "hub/map/MainMenuLayer.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "level/goals/LevelStar.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/store/MergeEnergyBoost.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "robust/RichPlayer.h"
#include "robust/WheelSpins.h"
#include "startup/SplashLayer.h"
#include "support/GameTest.h"
#include "town-ui/TownLayer.h"
#include "town/TownData.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {
namespace {

constexpr const char* kNames[Goods::kGoods] = {"coins",
                                               "lives",
                                               "unlimited lives",
                                               "unlimited pre-boosters",
                                               "pre-boosters",
                                               "game boosters",
                                               "stars",
                                               "energy",
                                               "cash",
                                               "items",
                                               "charges",
                                               "shelf",
                                               "town level",
                                               "town XP",
                                               "merge tutorials done",
                                               "vibration"};

constexpr const char* kMomentNames[Looks::kMoments] = {"after the map's notices", "at the end of the launch"};

/// Each launch draws from the same, so that what a launch draws anew (a daily bonus's cycle, a sale's design) is alike
/// in every launch. Under this one a cycle drawn anew at the launch comes from another table than the rich player's,
/// whose day waiting it then pays otherwise.
constexpr std::uint32_t kLaunchDraws = 1;

/// How long each screen is left to its arrival: its notices, tutorials and level-ups.
constexpr double kArrivalSeconds = 0.5;
constexpr double kSplashSeconds = 10;
/// Enough for a tutorial's steps to be gone through, and for a dialog to open or to go.
constexpr double kTutorialSeconds = 10;
constexpr double kDialogSeconds = 5;
/// How long the player looks at what a tap has done before the next.
constexpr double kReaction = 0.2;

class Launcher : public GameTest {
public:
    using GameTest::relaunch;
};

int mergeGuidesDone() {
    int done = 0;
    for (int id = static_cast<int>(MergeGuideID::FirstMerges); id <= static_cast<int>(MergeGuideID::Choice); ++id)
        done += MergeGuideManager::sharedInstance()->isGuideFinished(static_cast<MergeGuideID>(id)) ? 1 : 0;
    return done;
}

/// The coins of the orders that wait for a screen to credit them, which a dialog on top may hold back: each is the
/// coin store's first pack, as the rich player bought it.
long long coinsWaiting() {
    return static_cast<long long>(DataManager::sharedAppPurchase()->getPendingTransactions()->count()) *
           RichPlayer::kPackCoins;
}

/// The boosters of the player's stock, from the first kind to the last, both included.
long long boostersHeld(UserData& user, BoosterType first, BoosterType last) {
    long long held = 0;
    for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type)
        held += user.getBoosterWithType(static_cast<BoosterType>(type))->getCount();
    return held;
}

/// The minutes left of a window, rounded up: one opened within the minute before the look counts whole.
long long minutesLeft(int seconds) {
    return (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
}

/// The minutes that the boosters of the kinds from the first to the last, both included, cost nothing, added up.
long long unlimitedMinutes(UserData& user, BoosterType first, BoosterType last) {
    long long minutes = 0;
    for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type)
        minutes += minutesLeft(user.getBoosterWithType(static_cast<BoosterType>(type))->getUnlimitedRemainSeconds());
    return minutes;
}

long long starsWon(UserData& user) {
    long long stars = 0;
    for (int id = 1; id < user.getCurrentLevelID(); ++id) stars += user.getLevelWithID(id)->getLevelStar()->getStar();
    return stars;
}

Goods held() {
    UserData& user = *DataManager::currentUser();
    MergeData& merge = *DataManager::currentMergeData();
    const TownLevel& town = *DataManager::currentTownData()->getTownLevel();
    Goods goods;
    goods.amounts = {user.getCoinCount() + coinsWaiting(),
                     user.getLifeCount(),
                     minutesLeft(user.getUnlimitedLifeRemainSeconds()),
                     unlimitedMinutes(user, BoosterType::StripesAndBomb, BoosterType::DoubleButterfly),
                     boostersHeld(user, BoosterType::StripesAndBomb, BoosterType::DoubleButterfly),
                     boostersHeld(user, BoosterType::Hammer, BoosterType::Swap),
                     starsWon(user),
                     merge.getEnergyData()->getNumReal(),
                     merge.getCashData()->getNumReal(),
                     host::mergeItemsHeld(merge),
                     host::producerCharges(merge),
                     host::shelfStock(merge),
                     town.getLevel(),
                     town.getTotalXP(),
                     mergeGuidesDone(),
                     DataManager::sharedAppSettings()->getIsVibrationOn()};
    return goods;
}

void enter(LayerBoard* screen) {
    Stage::replaceScene(LayerBoard::builtSceneWith(screen));
    player::wait(kArrivalSeconds);
}

/// The tutorial that the overlay shows, if there is one.
TutorialShown shownBy(const MergeGuideLayer* guide) {
    const MergeGuideData* run = guide ? guide->getGuideData() : nullptr;
    if (!run) return {};
    const MergeGuideStepCfg* step = run->currentStepCfg();
    return {run->getGuideID(), step ? step->getStep() : 0};
}

/// How far the player goes with a tutorial.
enum class Through {
    /// Does what each step shows.
    EveryStep,
    /// Taps on where a step lets any tap go on, and stops at a step that asks for more: play of the screen's own (a
    /// merge, a tap on a producer, a reward put down), which pays and costs as play does.
    TapsOnward,
};

/// Goes with the tutorial on show until none shows, or a step asks for more than the player goes through.
void goThroughTheTutorial(Through through) {
    for (const double end = Clock::steady() + kTutorialSeconds; player::isInTutorial(); player::wait(kReaction)) {
        if (Clock::steady() > end) return ADD_FAILURE() << "the tutorial never ends";
        // Between two steps, the overlay asks nothing.
        const MergeGuideLayer::StepAsk ask = player::find<MergeGuideLayer>()->getStepAsk();
        if (through == Through::TapsOnward && ask.stroke && !ask.anyTap) return;
        player::playTutorialStep(through == Through::EveryStep ? player::TutorialWay::Follow
                                                               : player::TutorialWay::GoOn);
    }
}

/// On the merge board: the energy boost's dialog opened from its button, as a player opens it once the board's
/// tutorial has been tapped on through and the board takes input, its own tutorial followed, and the dialog closed by
/// its button. Gives what its tutorial showed once the dialog had opened; none where the board offers no boost, or
/// takes no input: a dialog of its chain stands in front, or its tutorial asks for play.
TutorialShown visitTheBoost() {
    goThroughTheTutorial(Through::TapsOnward);
    if (!host::isHome()) return {};
    const MergeEnergyBoostMenuItem* button = player::find<MergeEnergyBoostMenuItem>();
    if (!button) return {};
    player::tap(*button);
    // Once its entrance is over, the dialog takes taps, or its tutorial does.
    const auto isOpen = [] {
        const MergeEnergyBoostAlert* dialog = player::find<MergeEnergyBoostAlert>();
        return dialog && (dialog->isEnabled() || dialog->getGuideLayer());
    };
    if (!player::waitUntil(isOpen, kDialogSeconds)) {
        ADD_FAILURE() << "the energy boost's dialog does not open";
        return {};
    }
    const Weak<MergeEnergyBoostAlert> dialog(player::find<MergeEnergyBoostAlert>());
    const TutorialShown shown = shownBy(dialog->getGuideLayer());
    goThroughTheTutorial(Through::EveryStep);
    player::tap(*dialog->getCloseMenuItem());
    EXPECT_TRUE(player::waitUntil([&] { return !dialog.get(); }, kDialogSeconds)) << "the dialog stays";
    return shown;
}

}  // namespace

const char* Goods::name(int good) {
    return kNames[good];
}

std::string describe(const Goods& goods) {
    std::string text;
    for (int good = 0; good < Goods::kGoods; ++good)
        text += std::string(good ? ", " : "") + Goods::name(good) + " " + std::to_string(goods.amounts[good]);
    return text;
}

void PrintTo(const TutorialShown& shown, std::ostream* out) {
    if (shown.guide == MergeGuideID::None) {
        *out << "no tutorial";
    } else {
        *out << "tutorial " << static_cast<int>(shown.guide) << " at step " << shown.step;
    }
}

const char* Looks::name(int moment) {
    return kMomentNames[moment];
}

std::string describe(const Looks& looks) {
    std::string text;
    for (int moment = 0; moment < Looks::kMoments; ++moment)
        text += std::string(moment ? "; " : "") + Looks::name(moment) + ": " + describe(looks.goods[moment]);
    return text;
}

Looks launchAndLookAround(host::JavaSide& java) {
    engine::Random::shared().seed(kLaunchDraws);
    Launcher::relaunch();
    // The splash leads to the screen that the launch chooses: the merge board, on a first launch, for one.
    Stage::replaceScene(SplashLayer::scene(false));
    EXPECT_TRUE(player::waitUntil([] { return !player::find<SplashLayer>(); }, kSplashSeconds));
    player::wait(kArrivalSeconds);
    enter(MainMenuLayer::createWithLevelID(LayerType::None, DataManager::currentUser()->getCurrentLevelID()));
    Looks looks;
    spinTheWheel(java, [&] { looks.goods[Looks::AfterTheNotices] = held(); });
    enter(MergeGameLayer::create());
    looks.boardTutorial = shownBy(player::find<MergeGuideLayer>());
    looks.boostTutorial = visitTheBoost();
    enter(TownLayer::create(LayerType::None, false));
    looks.goods[Looks::AtTheEnd] = held();
    Stage::clear();
    return looks;
}

}  // namespace plumvale
