/*
 * Gives callers an analytics interface whose operations have empty bodies, together with a list of
 * event names. A call compiles and does nothing, so game code can keep its calls without a
 * platform check. The one value here that reaches Java is `kUmengEventLevelExit`, which
 * `getLevelExitID` in the settings natives returns.
 */
#pragma once

#include <map>
#include <string>

namespace plumvale {

// It has no named values, but it is still a complete type, so the signatures of `bonus` compile. A
// caller can only pass a value-initialised or a cast one.
enum class UmengBonusType {};

/// The one event name that the Java side asks for.
constexpr char kUmengEventLevelExit[] = "Level_Exit";

// The first entry reuses the constant above, so the name that Java asks for and the one in this
// list can't drift apart. The other names exist only as text here, and their spelling isn't
// uniform: some have underscores and some don't.
constexpr const char* kUmengEventNames[] = {kUmengEventLevelExit,
                                            "Splash",
                                            "Shuffle_Fail",
                                            "Sprite_Error",
                                            "Rate",
                                            "Rate_Map",
                                            "GoogleRate",
                                            "GoogleRateMap",
                                            "GoogleFeedback",
                                            "GoogleFeedbackMap",
                                            "Notification",
                                            "NewUser",
                                            "InfiniteError",
                                            "SpecialOfferAlert",
                                            "SpecialOfferSuccess",
                                            "StarChest",
                                            "VaridArid",
                                            "UpdateVersion",
                                            "UpdateReminder",
                                            "PiggyBank",
                                            "ChristmasSale",
                                            "NewYearSale",
                                            "ValentineSale",
                                            "EventEnergy",
                                            "ChallengeLevelsReward",
                                            "MoreGames",
                                            "Splash_Time",
                                            "Definition",
                                            "Language",
                                            "User_Level",
                                            "Launch"};

/// The interface of a second analytics service, which the Android build does not send to: every operation is inert.
/// Events go to `TAManager`.
class UmengManager {
public:
    using Text = const std::string&;
    using Parameters = const std::map<std::string, std::string>&;

    // The parameters are left unnamed because nothing reads them. The caller still evaluates its
    // arguments, so building a costly string or map for one of these calls isn't free.
    static void setUserLevel(int) {}
    static void startLevel(Text) {}
    static void finishLevel(Text) {}
    static void failLevel(Text) {}
    static void exitLevel(Text) {}
    static void pay(float, float) {}
    // The overloads of `pay` are told apart by the number of arguments, two or four, so dropping
    // one argument doesn't silently pick the other.
    static void pay(float, Text, float, int) {}
    static void buy(Text, float, int) {}
    static void use(Text, float, int) {}
    static void bonus(float, UmengBonusType) {}
    static void bonus(Text, float, int, UmengBonusType) {}
    static void event(Text) {}
    static void event(Text, Text) {}
    // `Parameters` is a reference to a constant map, the same type that `TAManager::event` takes,
    // so one map can serve both calls.
    static void event(Text, Parameters) {}
    static void event(Text, Parameters, int) {}
};

}  // namespace plumvale
