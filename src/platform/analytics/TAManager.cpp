/*
 * Passes analytics events from the game to one Java class by method name. Each method unpacks its
 * record into a flat list of arguments and hands it to `send`, which makes the bridge call; no
 * state is kept between calls. Input that has nothing to report, such as a null record, an empty
 * property name or an undecided test group, is dropped here, before the bridge is reached. The
 * order of the arguments is the only thing that gives them meaning on the other side, so it has to
 * change in both places together.
 */
#include "platform/analytics/TAManager.h"

#include "engine/system/JavaBridge.h"
#include "platform/analytics/TAEventLevel.h"
#include "platform/analytics/TAEventPay.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

// The method name is plain text and the arguments are a free pack, so the compiler can't check
// either against the Java class. A misspelt name or a swapped pair of integers still builds.
void send(const char* method, const auto&... arguments) {
    JavaBridge::call("Analysis/ThinkingAnalytics/TAManager", method, arguments...);
}

// Both season events go through here, so they carry the same four values in the same order and
// differ only in the method name.
void sendSeason(const char* method, const TAEventSeason* event) {
    if (!event) return;
    send(method, event->getSeasonID(), event->getUserLevel(), event->getSeasonLevel(), event->getSeasonOpenIndex());
}

// A template because `ABTestTag` and `ABTestLevel` are separate types. Any type used here needs
// both a `None` and an `Undecided` value.
template <class Group>
void sendGroup(const char* method, Group group) {
    if (group != Group::None && group != Group::Undecided) send(method, group);
}

}  // namespace

// The language travels as its name, not as the number of the enum value.
void TAManager::appLaunch(bool firstLaunch, VTLanguageType language, int levelID, int townLevel, int coins) {
    send("appLaunch", firstLaunch, VTLanguageManager::getLanguageName(language), levelID, townLevel, coins);
}

void TAManager::calibrateTime(double seconds) {
    send("calibrateTime", seconds);
}

void TAManager::event(const std::string& name) {
    send("event", name);
}

// Splits the map into two lists that are matched by index, as `{level_id: 5, user_level: 9}`
// becomes `[level_id, user_level]` and `[5, 9]`. The map keeps its keys sorted and unique, so the
// order doesn't depend on how the caller filled it. An empty map still sends the event, with two
// empty lists.
void TAManager::event(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& [parameter, value] : parameters) {
        names.push_back(parameter);
        values.push_back(value);
    }
    send("event", name, names, values);
}

// Only an empty name is dropped. Zero and negative values are sent like others.
void TAManager::setUserPropertyInt(const std::string& name, int value) {
    if (!name.empty()) send("setUserPropertyInt", name, value);
}

void TAManager::setUserPropertyOnceInt(const std::string& name, int value) {
    if (!name.empty()) send("setUserPropertyOnceInt", name, value);
}

// `reportPayment` fills in the first-pay flag, the coin balance, the quantity and the transaction
// ID just before this call. The coins are sent as the total for the order: 1000 coins at a
// quantity of 3 are sent as 3000.
void TAManager::pay(const TAEventPay* event) {
    if (!event) return;
    send("pay", event->productIdentifier, event->productName, event->isFirstPay, event->priceUSD, event->userLevel,
         event->levelType, event->levelSceneID, event->levelID, event->payScene, event->userCoins,
         event->coins * event->getQuantity(), event->transactionID);
}

// The null test has to stay first, as the amount is read from the record in the same condition.
void TAManager::coinsChanged(const TAEventCoins* event) {
    if (!event || event->getCoins() <= 0) return;
    send("coinsChanged", event->getIsConsumed(), event->getConsumeScene(), event->getBonusScene(), event->getCoins(),
         event->getUserCoins());
}

void TAManager::videoAdCompleted(const TAEventVideoAd* event) {
    if (event) send("videoAdCompleted", event->getVideoScene(), event->getTodayCompleted());
}

void TAManager::levelStart(const TAEventLevel* event) {
    if (!event) return;
    send("levelStart", event->getLevelType(), event->getLevelSceneID(), event->getLevelID(),
         event->getIsAlreadyPassed(), event->getBoosterVideo(), event->getUseBooster1(), event->getUseBooster2(),
         event->getUseBooster3());
}

// The first eight arguments are those of `levelStart`, in the same order. `userCoins` and
// `userLevel` come from the caller and not from the record, and they sit in the middle of the
// list, between the stars and the shuffles.
void TAManager::levelEnd(const TAEventLevel* event, int userCoins, int userLevel) {
    if (!event) return;
    send("levelEnd", event->getLevelType(), event->getLevelSceneID(), event->getLevelID(), event->getIsAlreadyPassed(),
         event->getBoosterVideo(), event->getUseBooster1(), event->getUseBooster2(), event->getUseBooster3(),
         event->getUseProp1(), event->getUseProp2(), event->getUseProp3(), event->getUseProp1Free(),
         event->getUseProp2Free(), event->getUseProp3Free(), event->getPlayOnNum(), event->getPlayOnFree(),
         event->getPlayOnDisplay(), event->getPlayOnFreeDisplay(), event->getUsedCoins(), event->getEndStatus(),
         event->getFailClose(), event->getStars(), userCoins, userLevel, event->getShuffles(), event->getWinStreak(),
         event->getRaceType(), event->getRaceRound());
}

void TAManager::treasureSeason(const TAEventSeason* event) {
    sendSeason("treasureSeason", event);
}

void TAManager::treasureSeasonPurchase(const TAEventSeason* event) {
    sendSeason("treasureSeasonPurchase", event);
}

void TAManager::raceChallenge(const TAEventRaceChallenge* event) {
    if (!event) return;
    send("raceChallenge", event->getRaceType(), event->getRaceStatus(), event->getRaceRound(), event->getRaceRanking(),
         event->getUserLevel());
}

void TAManager::luckyCoupon(const TAEventLuckyCoupon* event) {
    if (event) send("luckyCoupon", event->getCouponType(), event->getUserLevel(), event->getMaxPaidUSD());
}

// The three mission events share one record type, and each sends only the fields that concern it:
// here the user level alone, without day, mission or box.
void TAManager::missionOpen(const TAEventMission* event) {
    if (event) send("missionOpen", event->getUserLevel());
}

void TAManager::missionCompleted(const TAEventMission* event) {
    if (event) send("missionCompleted", event->getUserLevel(), event->getDay(), event->getMissionID());
}

void TAManager::missionBox(const TAEventMission* event) {
    if (event) send("missionBox", event->getUserLevel(), event->getBoxID());
}

void TAManager::townLevelUp(const TAEventTownLevelUp* event) {
    if (event) send("townLevelUp", event->getTownLevel());
}

// The string is the name that the bridge passes on, so its spelling can't be changed on this side
// alone.
void TAManager::townBuilidngUpgrade(const TAEventTownBuilding* event) {
    if (event) send("townBuilidngUpgrade", event->getBuildingID(), event->getBuildingLevel(), event->getBuildingStep());
}

void TAManager::mergeOrder(const TAEventMergeOrder* event) {
    if (!event) return;
    send("mergeOrder", event->getOrderID(), event->getOrderType(), event->getOrderDifficulty(), event->getTownLevel());
}

void TAManager::pinataParty(const TAEventPinataParty* event) {
    if (event) send("pinataParty", event->getTownLevel(), event->getPinataIndex());
}

void TAManager::abTestStart(ABTestTag tag) {
    sendGroup("abTestStart", tag);
}

void TAManager::abTest1(ABTestTag tag) {
    sendGroup("abTest1", tag);
}

void TAManager::abTest2(ABTestTag tag) {
    sendGroup("abTest2", tag);
}

void TAManager::abTest3(ABTestTag tag) {
    sendGroup("abTest3", tag);
}

void TAManager::abTestLevel(ABTestLevel level) {
    sendGroup("abTestLevel", level);
}

}  // namespace plumvale
