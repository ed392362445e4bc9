#include "robust/Launched.h"

#include <cstdint>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/records/AppPurchase.h"
#include "app/records/AppSettings.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/system/Random.h"
#include "host/driver/Holdings.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/map/MainMenuLayer.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "level/goals/LevelStar.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/scene/MergeGameLayer.h"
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
    if (const MergeGuideLayer* guide = player::find<MergeGuideLayer>(); guide && guide->getGuideData())
        looks.boardTutorial = guide->getGuideData()->getGuideID();
    enter(TownLayer::create(LayerType::None, false));
    looks.goods[Looks::AtTheEnd] = held();
    Stage::clear();
    return looks;
}

}  // namespace plumvale
