/*
 * Sets up and tears down the game's model around each test. The constructor chooses the real
 * package, seeds the random numbers and starts the Java side; SetUp then calls launch, which loads
 * the saves and the configuration. The helpers move the player, the town or the clock through the
 * model itself, and relaunch unloads everything and runs launch again. UnwritableFile works
 * through a set of paths and a write-fault predicate that its instances share.
 */
#include "support/GameTest.h"

#include <set>

#include "app/config/ConfigFiles.h"
#include "app/config/DataConfig.h"
#include "app/save/CommitList.h"
#include "core/events/VTEventCenter.h"
#include "core/json/VTJson.h"
#include "core/time/VTDateOnline.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "level/Level.h"
#include "level/goals/LevelStar.h"
#include "liveops/events/VaridAridData.h"
#include "merge/MergeConfig.h"
#include "platform/remote/FirebaseConfig.h"
#include "town/TownData.h"

namespace plumvale {

bool GameTest::configured_ = false;

GameTest::GameTest() {
    Files::setPackageRoot(PACKAGE_FOLDER);
    Random::shared().seed(1);
    // The configuration outlives the test that replaced some of it.
    if (configured_) DataConfig::shareInstance()->parseBaseConfig(readConfigArchive("Config/BaseConfig.bin"));
    configured_ = false;
    java_ = host::JavaSide::start(host::Attendance::Nobody);
}

GameTest::~GameTest() {
    // The screens go first: they may still talk to the saves and the Java side as they leave.
    scene_ = nullptr;
    Stage::clear();
    // Whatever the pool still holds is let go while the saves are loaded, since its destructors
    // may reach them.
    ReleasePool::drain();
    DataManager::unload();
}

void GameTest::launch() {
    DataManager::sharedInstance();
    DataConfig::shareInstance()->initConfig();
    MergeConfig::shareInstance()->initConfig();
    user()->checkUnlockNewLevel();
    user()->checkUnlockBooster();
    user()->checkCostLife();
    DataManager::applicationLaunched();
}

void GameTest::configure(std::string_view json) {
    configured_ = true;
    DataConfig::shareInstance()->parseBaseConfig(VTJson::parseJson(json)->dictionaryValue());
}

void GameTest::reachLevel(int levelID) {
    // Each pass wins the current level and opens the next: from level 1, reachLevel(3) passes 1
    // and 2. The cap at kMaxLevelID keeps a larger number from looping for ever.
    while (user()->getCurrentLevelID() < std::min(levelID, kMaxLevelID)) {
        user()->getCurrentLevel()->getLevelStar()->setStar(3);
        user()->unlockNextLevel();
    }
    user()->clearUnlockLevelID();
    user()->clearUnlockBoosterType();
    user()->saveAllLevelData();
    DataManager::saveDataManager();
}

void GameTest::reachLevel20WithARushStepAndCoins() {
    reachLevel(20);
    VaridAridData* rush = user()->getVaridAridData();
    ASSERT_TRUE(rush);
    rush->claimedReward(0);
    // Adds the difference, which may be negative: 1000 coins get 234 more, 2000 get -766.
    user()->addCoins(1234 - user()->getCoinCount(), TACoinBonus::None, false);
}

void GameTest::reachTownLevel(int level) {
    // The level goes in through the decoder, as if read from a save, so no level-up code runs.
    VTCoder saved;
    saved.encodeIntForKey(level, "1");
    TownData* town = DataManager::currentTownData();
    town->getTownLevel()->initWithCoder(&saved);
    town->dataChanged();
    town->save();
}

void GameTest::relaunch(double secondsLater) {
    DataManager::unload();
    ReleasePool::drain();
    skip(secondsLater);
    launch();
}

void GameTest::skip(double seconds) {
    Clock::advance(seconds);
}

void GameTest::fetchServerTime() {
    VTDateOnline::updateServerTime();
    // A failed assertion leaves only this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(player::waitUntil([] { return !VTDateOnline::isUpdating(); }));
}

void GameTest::fetchRemoteConfig(const std::string& values) {
    ASSERT_TRUE(java_->configure(R"({"remoteConfig": )" + values + "}"));
    // Subscribed before the update starts, so that an event posted during the call is counted too.
    const EventCounter fetches(kFirebaseConfigCallbackEventDidUpdate);
    FirebaseConfig::updateConfig();
    ASSERT_TRUE(player::waitUntil([&] { return fetches.count > 0; }));
}

std::vector<std::string> GameTest::journal(const std::string& start) const {
    std::vector<std::string> lines = java_->journal();
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
}

// The callback holds this object's address, which is why it cannot be copied. The subscription is
// declared after the count, so it ends first.
EventCounter::EventCounter(std::string_view name)
    : subscription_(VTEventCenter::subscribe(name, [this] { ++count; })) {}

// A folder in the draft's place stops even a test that runs as root, before anything has changed.
namespace {

/// The drafts of every file that is now unwritable.
std::set<std::string>& unwritableDrafts() {
    static std::set<std::string> drafts;
    return drafts;
}

}  // namespace

UnwritableFile::UnwritableFile(std::string path) {
    for (const std::string_view suffix : kDraftSuffixes) {
        drafts_.push_back(path + std::string(suffix));
        unwritableDrafts().insert(drafts_.back());
    }
    // The predicate captures nothing and reads the shared set, so installing it again for a second
    // file keeps the first one blocked.
    engine::FileFaults::failWhen([](const engine::FileFaults::Step& step) {
        return step.change == engine::FileFaults::Change::Write && unwritableDrafts().contains(step.path);
    });
}

UnwritableFile::~UnwritableFile() {
    for (const std::string& draft : drafts_) unwritableDrafts().erase(draft);
    // Other instances may still need the predicate, so only the one that empties the set removes
    // it.
    if (unwritableDrafts().empty()) engine::FileFaults::failWhen(nullptr);
}

}  // namespace plumvale
