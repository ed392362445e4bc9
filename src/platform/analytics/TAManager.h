#pragma once

#include <map>
#include <string>

#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TANames.h"

namespace vantor2d {
enum class VTLanguageType;
}

namespace plumvale {

class TAEventLevel;
class TAEventPay;

/// Sends analytics events to the Java side. A null record sends nothing.
class TAManager {
public:
    static void appLaunch(bool firstLaunch, VTLanguageType language, int levelID, int townLevel, int coins);
    static void calibrateTime(double seconds);

    static void event(const std::string& name);
    static void event(const std::string& name, const std::map<std::string, std::string>& parameters);
    static void setUserPropertyInt(const std::string& name, int value);
    static void setUserPropertyOnceInt(const std::string& name, int value);

    static void pay(const TAEventPay* event);
    /// Only amounts above 0 are sent.
    static void coinsChanged(const TAEventCoins* event);
    static void videoAdCompleted(const TAEventVideoAd* event);
    static void levelStart(const TAEventLevel* event);
    static void levelEnd(const TAEventLevel* event, int userCoins, int userLevel);

    static void treasureSeason(const TAEventSeason* event);
    static void treasureSeasonPurchase(const TAEventSeason* event);
    static void raceChallenge(const TAEventRaceChallenge* event);
    static void luckyCoupon(const TAEventLuckyCoupon* event);
    static void missionOpen(const TAEventMission* event);
    static void missionCompleted(const TAEventMission* event);
    static void missionBox(const TAEventMission* event);
    static void townLevelUp(const TAEventTownLevelUp* event);
    static void townBuilidngUpgrade(const TAEventTownBuilding* event);
    static void mergeOrder(const TAEventMergeOrder* event);
    static void pinataParty(const TAEventPinataParty* event);
    /// Android has no such prompt, and no event for it.
    static void ATTConsentEvent(const TAEventATTConsent*) {}

    // A group is sent only if the player is in one.
    static void abTestStart(ABTestTag tag);
    static void abTest1(ABTestTag tag);
    static void abTest2(ABTestTag tag);
    static void abTest3(ABTestTag tag);
    static void abTestLevel(ABTestLevel level);
};

}  // namespace plumvale
