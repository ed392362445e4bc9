#include "robust/KillJourneys.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

namespace plumvale {
namespace {

/// Without adverts where the store says yes.
constexpr char kBuying[] = R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]}})";
/// With adverts, of which one video plays to its end, and without the offers.
constexpr char kOneVideo[] =
    R"({"adverts": {"videos": ["completed"]}, "remoteConfig": {"iap_special_offer_enable": false}})";
constexpr char kQuietBuying[] = R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]},
                                    "remoteConfig": {"iap_special_offer_enable": false}})";
/// A Saturday of the new year, with the weekend sale, the New Year sale and the balloon.
constexpr char kNewYearsSaturday[] = "2027-01-02T12:00:00Z";

/// Replaces what a save file holds, as the journeys' players made it, with something else.
void replaceInSave(const std::string& file, const std::string& was, const std::string& becomes) {
    editSave(file, [&](std::string& json) {
        const std::size_t at = json.find(was);
        if (at == std::string::npos) throw std::runtime_error(was + " is not in " + file);
        json.replace(at, was.size(), becomes);
    });
}

/// A player at level 30 whose piggy bank holds 3000 coins and whose star chest is one win short of
/// full, on the first launch of a new version. The player closes the daily bonus, buys the piggy bank and breaks it
/// open, closes the lucky wheel that opens next, takes the update gift, closes the win streak's notice, wins the level,
/// which adds to the streak and fills the chest, and claims the chest.
namespace features {

constexpr int kLevel = 30;
constexpr int kBankedCoins = 3000;
constexpr int kChestCoins = 70;
const std::string kUpToTheGift = "reach PiggyBankAlert\nwait 2\ntap $1.99\nwait 4\n" +
                                 std::string(Journey::kBreakTheBank) + "reach UpdateRewardAlert\nwait 2\n";
const std::string kUpToTheChest =
    kUpToTheGift + "tap Claim\nwait 4\nhome 30\nlevel 30\nautoplay\n" + Journey::kToTheOpenChest;
const std::string kScript = kUpToTheChest + "tap Claim\nwait 3\n";

/// Under it the bot wins the level after the lucky wheel, which opens by itself once the bank is broken, has been
/// closed.
constexpr int kChance = 3;

JourneyPlan plan() {
    const auto host = [](const char* version) {
        return std::string(R"({"store": {"purchases": ["completed"]}, "device": {"version": ")") + version + "\"}}";
    };
    return {"level " + std::to_string(kLevel) + "\n",
            host("2.10.0"),
            host("2.11.0"),
            kScript,
            [](const std::string& data) {
                setChestStars(data, Journey::kFirstChestStars - 1);
                // The first bank, running and full enough to be opened.
                const std::string bank =
                    R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kBankedCoins) + R"(,"6":1,"7":2,"8":true}})";
                writeSave(data + "/Data/piggybankdata.bin", bank);
            },
            kChance};
}

}  // namespace features

/// A player past the last level who has won four of the unlimited levels wins the fifth and claims its gift.
namespace unlimited {

constexpr int kGiftCoins = 100;
constexpr int kWinEnergy = 5;
const std::string kToTheLevel = "tap PlayMenuItem\nwait 2\ntap Play\nuntil GameLayer\n";
const std::string kWinIt =
    "autoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil UnlimitedLevelsLayer\nwait 4\n";
const std::string kPlayOne = kToTheLevel + kWinIt;
const std::string kUpToTheWin = "home 30\ntap UnlimitedMenuItem\nuntil UnlimitedLevelsLayer\nwait 5\n" + kToTheLevel;
const std::string kUpToTheGift = kUpToTheWin + kWinIt + "wait 3\n";
const std::string kScript = kUpToTheGift + "tap Claim\nwait 6\n";

JourneyPlan plan() {
    // The map announces the challenge, which the player closes, and then the new edition, whose Play leads there.
    std::string seed =
        "level 3050\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n"
        "reach UnlimitedLevelOpenAlert\nwait 1\ntap Play\nuntil UnlimitedLevelsLayer\nwait 5\n";
    for (int won = 1; won <= 4; ++won) seed += kPlayOne;
    // Without the offers, whose pop-ups would stand in the way of the play button.
    // The bot wins the fifth level under this chance.
    return planOf(seed, kQuiet, kScript, 4);
}

}  // namespace unlimited

/// A player who has won the first round of a balloon race claims its box from the race's dialog.
namespace race {

constexpr int kBoxCoins = 200;
// The player's banner stands over the first column.
const std::string kUpToTheBox = "wait 8\nhome 30\nwait 2\ntap RaceChallengeMenuItem\nwait 4\ntap 47 415\nwait 4\n";
const std::string kScript = kUpToTheBox + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    std::string seed =
        "level 80\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\n"
        "tap RaceChallengeMenuItem\nwait 2\ntap Play\nwait 3\nhome 30\n";
    for (int won = 1; won <= 5; ++won) {
        seed +=
            "tap PlayMenuItem\nwait 2\ntap Play\nuntil GameLayer\nautoplay\nuntil GameSuccessLayer 120\nwait 4\n"
            "home 60\nwait 3\n";
    }
    // The bot wins the five levels under this chance.
    return planOf(seed, kQuiet, kScript, 6);
}

}  // namespace race

/// A player at level 151 who has won the dream ladder's first step and taken its chest gives the run up
/// and claims the pot.
namespace dreamland {

constexpr int kPotCoins = 100;
const std::string kUpToTheClaim =
    "wait 8\nhome 30\ntap DreamlandMenuItem\nwait 4\ntap Give up\nwait 2\ntap Claim\nwait 2\n";
const std::string kScript = kUpToTheClaim + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    // The challenge's and the season's announcements are closed, the ladder's leads there, and its help is closed
    // with a tap.
    const std::string seed =
        "level 151\nback\nreach EventPosterAlert 30\nwait 1\ntap Common/button_close_1.png\nwait 2\n"
        "tap Common/button_close_1.png\nwait 2\ntap Play\nwait 3\n"
        "tap 240 300\nwait 1\ntap 1\nwait 2\ntap Play\nuntil DreamlandGameLayer\nautoplay\n"
        "until GameSuccessLayer 120\nwait 4\ntap Next level\nuntil DreamlandLayer\nwait 3\ntap 240 426\nwait 4\n";
    // The bot wins the step, and the chest holds 100 coins, under this chance.
    return planOf(seed, kQuiet, kScript, 5);
}

}  // namespace dreamland

/// A player who has just passed level 40, and so has a season pass, buys its golden ticket on its screen,
/// claims the bonus that comes with it, and then the free card of the first row.
namespace season {

constexpr int kBonusCoins = 200;
constexpr int kCardCoins = 50;
constexpr int kUsualLives = 5;
constexpr int kGoldenTicketLives = 8;
const std::string kUpToTheTicket =
    "wait 8\nhome 30\nwait 2\ntap TreasureSeasonMenuItem\nwait 4\ntap GoldCardMenuItem\nwait 2\n";
const std::string kUpToTheBonus = kUpToTheTicket + "tap $7.99\nwait 4\ntap OK\nwait 4\n";
// The free card of the first row is the only one with a Claim button, and then the claim's own.
const std::string kUpToTheCard = kUpToTheBonus + "tap Claim\nwait 4\ntap Claim\nwait 4\n";
const std::string kScript = kUpToTheCard + "tap Claim\nwait 3\n";

JourneyPlan plan() {
    // The bot wins level 45 under this chance; the season opens on the way back to the map.
    return planOf("level 45\nautoplay\nuntil GameSuccessLayer 60\nwait 4\nhome 60\nwait 3\n", kBuying, kScript, 1);
}

}  // namespace season

/// A player past level 31 watches a video in the day's submarine tower, which pays its first stage.
namespace submarine {

constexpr int kStageCoins = 10;
const std::string kUpToTheVideo = "home 30\ntap SubmarineItem\nwait 2\ntap Claim\n";
const std::string kScript = kUpToTheVideo + "wait 4\ntap Claim\nwait 3\n";

JourneyPlan plan() {
    // The tower opens by itself after the level, and the player closes it.
    const std::string seed =
        "level 31\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach SubmarineLayer 60\nback\nwait "
        "2\n";
    return planOf(seed, kOneVideo, kScript);
}

}  // namespace submarine

/// A player who has won the stars of the star challenge's first stage without buying it buys it on its screen and
/// claims the stage.
namespace stars {

constexpr int kStageCoins = 480;
const std::string kUpToThePurchase = "home 30\ntap StarChallengeItem\nwait 2\n";
const std::string kUpToTheStage = kUpToThePurchase + "tap $2.99\nwait 4\ntap OK\nwait 2\n";
const std::string kScript = kUpToTheStage + "tap Claim\nwait 2\n";

JourneyPlan plan() {
    // The challenge opens after level 91, and the player closes it.
    const std::string seed =
        "level 91\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach StarChallengeAlert 60\nwait 1\n"
        "back\nwait 2\nhome 30\n"
        "level 92\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 3\nhome 30\n"
        "level 93\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 4\n";
    JourneyPlan plan = planOf(seed, kQuiet, kScript);
    plan.host = kQuietBuying;
    return plan;
}

}  // namespace stars

/// A player on the mysterious treasure's first edition takes its first free step.
namespace treasure {

constexpr int kStepCoins = 30;
const std::string kUpToTheStep = "home 30\ntap EndlessTreasuerMenuItem\nwait 2\n";
// The current step stands in the first place, at the top on the left.
const std::string kScript = kUpToTheStep + "tap 123 553\nwait 2\n";

JourneyPlan plan() {
    // The win brings the map's pop-ups, the treasure's screen among them, which the player leaves as they come.
    const std::string seed =
        "level 46\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nwait 3\nhome 30\nwait 2\n";
    const std::string host = R"({"adverts": {"available": false}, "remoteConfig": {"ab_test_endless_sale": 0}})";
    return planOf(seed, host, kScript);
}

}  // namespace treasure

/// A player at level 20 claims the day's bonus, spins the lucky wheel for a video and claims its prize.
namespace daily {

constexpr int kBonusCoins = 40;
constexpr int kPrizeCoins = 50;
const std::string kUpToTheBonus = "wait 8\n";
/// The video's spin draws the prize, which is the player's once its owing is saved: a later launch offers it again,
/// and the way home claims it.
const std::string kUpToTheSpin = kUpToTheBonus + "tap Claim\nwait 4\ntap SpinMenuItem\n";
const std::string kUpToThePrize = kUpToTheSpin + "wait 10\n";
const std::string kScript = kUpToThePrize + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    // The day's gifts and the wheel's prize come to coins under this chance.
    return planOf("level 20\n", kOneVideo, kScript, 3);
}

/// The same player on the day that brings the month's first gift, which the day's claim pays with it.
namespace monthly {

constexpr int kGiftDay = 8;
constexpr int kBonusAndGiftCoins = 40 + 150;
constexpr int kGiftBoosters = 1;
const std::string kScript = kUpToTheBonus + "tap Claim\nwait 6\ntap Claim\nwait 4\n";

/// The daily bonus is record 13 of the user file, the month's claims its field 7.
void setMonthlyClaims(const std::string& data, int claims) {
    setSavedNumber(data + "/Data/userdata.bin", R"re("13":\{"VTCK":"VTC","VTVK":\{[^}]*"7":(\d+))re", claims);
}

JourneyPlan plan() {
    JourneyPlan plan = daily::plan();
    plan.script = kScript;
    plan.prepare = [](const std::string& data) { setMonthlyClaims(data, kGiftDay - 1); };
    return plan;
}

}  // namespace monthly

/// The same player, who has watched four of the wheel's videos this morning, spins it once more and claims the prize,
/// which brings the jackpot, and then the jackpot's dialog.
namespace jackpot {

constexpr int kVideosWatched = 4;
constexpr int kPrizeAndJackpotCoins = 50 + 200;
constexpr int kJackpotBoosters = 1;
/// The wheel opens by itself once the day's bonus is claimed.
const std::string kScript = kUpToThePrize + "tap Claim\nwait 6\ntap Claim\nwait 4\n";

/// The wheel's videos are record 5 of the adverts' file: when the last was watched, and how many today.
void setWheelVideos(const std::string& data, double lastWatched, int count) {
    writeSave(data + "/Data/videoaddata.bin", R"({"VTCK":"VTC","VTVK":{"c":{"5":{"VTCK":"VTC","VTVK":{"2":)" +
                                                  std::to_string(lastWatched) + R"(,"3":)" + std::to_string(count) +
                                                  "}}}}}");
}

JourneyPlan plan() {
    // Ten minutes before the journey's noon, on its day, so that the wheel's cool-down is over.
    constexpr double kLastWatched = Journey::kNoon - 600;
    JourneyPlan plan = planOf("level 20\n", kOneVideo, kScript, 3);
    plan.prepare = [](const std::string& data) { setWheelVideos(data, kLastWatched, kVideosWatched); };
    return plan;
}

}  // namespace jackpot

}  // namespace daily

/// A player at level 20 buys the store's first pack of coins and its first bundle, each time from the coins on the top
/// bar, takes its free coins for a video, and then the energy store's free energy for another.
namespace store {

constexpr int kPackCoins = 1000;
constexpr int kBundleCoins = 1200;
constexpr int kFreeCoins = 30;
constexpr int kFreeEnergy = 10;
const std::string kToTheStore = "tap Common/icon_coins_1.png\nwait 1\n";
const std::string kUpToThePack = "wait 8\nhome 30\n" + kToTheStore;
const std::string kUpToTheBundle = kUpToThePack + "tap $1.99\nwait 4\ntap Claim\nwait 4\n" + kToTheStore;
const std::string kUpToTheFreeCoins =
    kUpToTheBundle + "tap $2.99\nwait 4\ntap Claim\nwait 4\n" + kToTheStore + "tap CommonVideoItem\nwait 6\n";
const std::string kUpToTheFreeEnergy =
    kUpToTheFreeCoins + "tap Claim\nwait 4\nback\nwait 2\ntap MainEnergyPanel\nwait 3\n";
const std::string kScript = kUpToTheFreeEnergy + "tap CommonVideoItem\nwait 6\ntap Claim\nwait 4\n";

JourneyPlan plan() {
    const std::string host =
        R"({"adverts": {"videos": ["completed", "completed"]}, "store": {"purchases": ["completed"]},
                                 "remoteConfig": {"iap_special_offer_enable": false}})";
    return planOf("level 20\n", host, kScript);
}

}  // namespace store

/// On a Saturday of the new year, a player at level 30 buys the weekend sale and the second pack of the New Year sale.
namespace sales {

constexpr int kWeekendCoins = 1800;
constexpr int kNewYearCoins = 2000;
const std::string kUpToTheWeekendSale = "wait 8\nhome 60\ntap WeekendSaleItem\nwait 3\n";
const std::string kUpToTheNewYearSale =
    kUpToTheWeekendSale + "tap $1.99\nwait 4\ntap Claim\nwait 4\ntap HolidaySaleItem\nwait 3\n";
const std::string kScript = kUpToTheNewYearSale + "tap $2.99\nwait 4\ntap Claim\nwait 4\n";

JourneyPlan plan() {
    return planOf("level 30\n", kBuying, kScript, {}, kNewYearsSaturday);
}

/// In the week before Christmas, a Monday, the same player buys the Christmas sale's one pack.
namespace christmas {

constexpr int kCoins = 2200;
constexpr int kBoosters = 3;
const std::string kUpToThePack = "wait 8\nhome 60\ntap HolidaySaleItem\nwait 3\n";
const std::string kScript = kUpToThePack + "tap $1.99\nwait 4\ntap Claim\nwait 4\n";

JourneyPlan plan() {
    return planOf("level 30\n", kBuying, kScript, {}, "2026-12-21T12:00:00Z");
}

}  // namespace christmas

/// In the week of Easter, the same player buys both packs of the Easter sale, opening it again for the second.
namespace easter {

constexpr int kSmallCoins = 3000;
constexpr int kLargeCoins = 11000;
constexpr int kLargeBoosters = 12;
const std::string kUpToTheSmallPack = christmas::kUpToThePack;
const std::string kUpToTheLargePack =
    kUpToTheSmallPack + "tap $2.99\nwait 4\ntap Claim\nwait 4\ntap HolidaySaleItem\nwait 3\n";
const std::string kScript = kUpToTheLargePack + "tap $9.99\nwait 4\ntap Claim\nwait 4\n";

JourneyPlan plan() {
    return planOf("level 30\n", kBuying, kScript, {}, "2027-03-23T12:00:00Z");
}

}  // namespace easter

/// In the spring sale's week the same player buys its pack, which unlocks a free copy, and claims the copy.
namespace spring {

constexpr int kCoins = 1100;
constexpr int kBoosters = 3;
const std::string kUpToThePack = christmas::kUpToThePack;
// The free copy's button opens the rewards, which their own Claim pays.
const std::string kUpToTheGift = kUpToThePack + "tap $1.99\nwait 4\ntap Claim\nwait 4\ntap Free\nwait 4\n";
const std::string kScript = kUpToTheGift + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    return planOf("level 30\n", kBuying, kScript, {}, "2027-04-26T12:00:00Z");
}

}  // namespace spring

}  // namespace sales

/// A player at level 50 of the endless sale's group claims its first free cell, taps on the next ones and buys the
/// first that is paid for.
namespace endless {

constexpr int kFreeCoins = 30;
constexpr int kPaidCoins = 1000;
const std::string kUpToTheFreeCell = "wait 8\nreach EndlessSaleAlert 60\nwait 2\n";
const std::string kUpToThePaidCell = kUpToTheFreeCell + "tap Free\nwait 3\ntap Free\nwait 3\ntap Free\nwait 3\n";
const std::string kScript = kUpToThePaidCell + "tap $0.99\nwait 4\ntap OK\nwait 4\n";

JourneyPlan plan() {
    const std::string host = R"({"adverts": {"available": false}, "store": {"purchases": ["completed"]},
                                 "remoteConfig": {"ab_test_endless_sale": 2}})";
    return planOf("level 50\n", host, kScript);
}

}  // namespace endless

/// A player at level 12 wins it, which brings the first special offer, and buys the offer.
namespace offer {

constexpr int kWinEnergy = 5;
constexpr int kOfferCoins = 5000;
const std::string kUpToTheWin = "wait 8\nhome 30\nlevel 12\n";
const std::string kUpToTheOffer =
    kUpToTheWin + "autoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nreach SpecialOfferAlert 60\nwait 2\n";
const std::string kScript = kUpToTheOffer + "tap $1.99\nwait 4\ntap Claim\nwait 4\n";

JourneyPlan plan() {
    return planOf("level 12\n", kBuying, kScript);
}

}  // namespace offer

/// On a Saturday, a player at level 30 taps the balloon that flies over the map, watches its video and claims its gift.
namespace balloon {

constexpr int kGiftBoosters = 1;
const std::string kUpToTheGift =
    "wait 8\nhome 60\nwait 6\ntap BalloonVideoAdMenuItem\nwait 3\ntap VideoMenuItem\nwait 6\n";
const std::string kScript = kUpToTheGift + "tap Claim\nwait 4\n";

JourneyPlan plan() {
    const std::string host = R"({"adverts": {"videos": ["completed"]}, "store": {"purchases": ["completed"]}})";
    return planOf("level 30\n", host, kScript, {}, kNewYearsSaturday);
}

}  // namespace balloon

/// A player at level 80, on the first day of the week's missions and five medals short of the first box, claims the
/// mission of logging in, which gives five, and opens the box.
namespace missions {

constexpr int kLoginCoins = 30;
constexpr int kLoginMedals = 5;
constexpr int kFirstBoxMedals = 50;
constexpr int kBoxCoins = 100;
const std::string kUpToTheMission = "wait 8\nhome 60\ntap MissionItem\nwait 3\n";
// The first box stands on the left above the missions, and opens a dialog with its own Claim.
const std::string kUpToTheBox = kUpToTheMission + "tap Claim\nwait 4\ntap 133 645\nwait 3\n";
const std::string kScript = kUpToTheBox + "tap Claim\nwait 4\n";

/// The missions of the days after the first claimed in order, as the days of play before the journey's leave them,
/// until their medals are as many as the first box asks but for the login's: the days are field 5 of the missions'
/// file, a day's missions its field 2, a mission's medals its field 4 and its claim field 6, the week's medals field 6.
void claimTheMissionsBeforeTheBox(const std::string& data) {
    constexpr int kMedalsBefore = kFirstBoxMedals - kLoginMedals;
    editSave(data + "/Data/missiondata.bin", [&](std::string& json) {
        rapidjson::Document save;
        save.Parse(json.c_str());
        rapidjson::Value& week = save["VTVK"];
        int medals = 0;
        for (rapidjson::Value& day : week["5"].GetArray()) {
            if (day["VTVK"]["1"].GetInt() == 1) continue;
            for (rapidjson::Value& mission : day["VTVK"]["2"].GetArray()) {
                if (medals >= kMedalsBefore) break;
                medals += mission["VTVK"]["4"].GetInt();
                mission["VTVK"].AddMember("6", true, save.GetAllocator());
            }
        }
        if (medals < kMedalsBefore || medals >= kFirstBoxMedals)
            throw std::runtime_error("the missions claimed pay " + std::to_string(medals) + " medals");
        week["6"].SetInt(medals);
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        save.Accept(writer);
        json = text.GetString();
    });
}

JourneyPlan plan() {
    // The week's missions are made when the player first sees them.
    JourneyPlan plan = planOf(
        "level 80\nback\nuntil MainMenuLayer 30\nwait 8\nhome 60\ntap MissionItem\nwait 3\nhome 30\n"
        "wait 2\n",
        kQuiet, kScript);
    plan.prepare = claimTheMissionsBeforeTheBox;
    return plan;
}

}  // namespace missions

/// A player at level 50 claims the crown rush's first two steps, which the crowns of the levels won have reached.
namespace crowns {

constexpr int kFirstStepCoins = 100;
constexpr int kSecondStepCoins = 100;
const std::string kUpToTheFirstStep = "wait 8\nhome 60\ntap VaridAridMenuItem\nwait 3\n";
// The steps' Claim buttons stand on the right, the first at the bottom.
const std::string kUpToTheSecondStep = kUpToTheFirstStep + "tap 416 73\nwait 2\n";
const std::string kScript = kUpToTheSecondStep + "tap 416 187\nwait 2\n";

JourneyPlan plan() {
    return planOf("level 50\n", kQuiet, kScript);
}

}  // namespace crowns

/// A player past level 101 who has won the challenge levels' first stage opens the challenge, whose stage chest opens
/// by itself, and claims it.
namespace challenge {

constexpr int kChestCoins = 100;
constexpr int kChestBoosters = 1;
constexpr int kFirstLevelOfTheSecondStage = 4;
const std::string kUpToTheChest = "wait 8\nhome 30\ntap ChallengeMenuItem\nuntil ChallengeLevelsLayer\nwait 3\n";
const std::string kScript = kUpToTheChest + "tap Claim\nwait 3\n";

/// The challenge levels are record 100 of the user file, the level that the player is on its field 6.
void setChallengeLevel(const std::string& data, int level) {
    setSavedNumber(data + "/Data/userdata.bin", R"re("100":\{"VTCK":"VTC","VTVK":\{[^}]*"6":(\d+))re", level);
}

JourneyPlan plan() {
    // The map announces the challenge, whose Play leads there, which makes its record.
    JourneyPlan plan = planOf(
        "level 101\nback\nreach EventPosterAlert 30\nwait 1\ntap Play\nuntil ChallengeLevelsLayer\nwait 3\nhome 30\n"
        "wait 2\n",
        kQuiet, kScript);
    plan.prepare = [](const std::string& data) { setChallengeLevel(data, kFirstLevelOfTheSecondStage); };
    return plan;
}

}  // namespace challenge

/// A player at level 50 comes back after eight days: the week's crown rush has ended with its first step unclaimed,
/// and the game welcomes the player back. The player claims the day's bonus. The crown rush's leftovers and the
/// welcome, which each launch takes on its way home, are in what the first launch finds and never paid again.
namespace away {

constexpr int kBonusCoins = 30;
const std::string kUpToTheBonus = "wait 8\nreach DailyBonusLayer 60\nwait 2\n";
const std::string kScript = kUpToTheBonus + "tap Claim\nwait 4\nhome 60\n";

JourneyPlan plan() {
    JourneyPlan plan = planOf("level 50\n", kBuying, kScript, {}, "2027-01-05T12:00:00Z");
    plan.seedDay = Journey::kFirstDay;
    return plan;
}

}  // namespace away

/// The same player, who claimed a daily bonus on the day the season opened, and so saved it, comes back three weeks
/// later: the season has ended with its first free card unclaimed, and the crown rush with its steps. The leftovers of
/// both and the welcome, which each launch takes on its way home, are in what the first launch finds and never paid
/// again. The player claims the day's bonus, which a new cycle has made a gift that the counts do not see.
namespace season_over {

const std::string kScript = away::kScript;

JourneyPlan plan() {
    JourneyPlan plan = planOf("level 50\nback\nuntil MainMenuLayer 30\n" + away::kUpToTheBonus + "tap Claim\nwait 4\n",
                              kBuying, kScript, {}, "2027-01-18T12:00:00Z");
    plan.seedDay = Journey::kFirstDay;
    return plan;
}

}  // namespace season_over

/// A player who has gone through the merge game's first tutorial, tapping on past its last step rather than handing
/// the first order in there, opens the board from the map and hands that order in.
namespace orders {

constexpr int kOrderCash = 4;
// The first order's card stands on the left of the bar, its hand-in button at its bottom left.
const std::string kUpToTheOrder =
    "wait 8\nhome 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nwait 2\n";
const std::string kHandIn = "tap 38 693\nwait 3\n";
const std::string kScript = kUpToTheOrder + kHandIn;
/// Picks what the player finds on the first of the tiles where the journeys put it, and then uses it.
const std::string kPickTheFirstFound = "tap 183 291\nwait 1\n";
const std::string kUseTheFirstFound = "tap 183 291\nwait 2\n";
/// The bot wins level 10 under this chance, and the map's tutorial leads to the board's.
const std::string kSeed =
    "level 10\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MergeGuideLayer 30\n"
    "tap MergeMenuItem\nuntil MergeGameLayer 20\nuntil MergeGuideLayer 30\nhome 60\nwait 2\n";
constexpr int kChance = 1;

JourneyPlan plan() {
    return planOf(kSeed, kQuiet, kScript, kChance);
}

/// The empty tiles of the board's sixth row, left of its middle, where the journeys put what the player finds.
const std::string kSixthRow = R"("5":"1046|3|6_2,1046|2|6_1,)";
constexpr int kEmptyTiles = 3;

/// Puts the items on those tiles, from the left. The board is record 1 of the merge game's file, its rows those of
/// field 2.
void placeInTheSixthRow(const std::string& data, const std::vector<std::string>& items) {
    std::string row = kSixthRow;
    for (const std::string& item : items) row += item + ",";
    row.append(kEmptyTiles - items.size(), ',');
    replaceInSave(data + "/Data/mergedata.bin", kSixthRow + std::string(kEmptyTiles, ','), row);
}

/// A plan of a journey on the board on which the player finds the items.
JourneyPlan withItems(std::string script, std::vector<std::string> items) {
    JourneyPlan plan = planOf(kSeed, kQuiet, std::move(script), kChance);
    plan.prepare = [items = std::move(items)](const std::string& data) { placeInTheSixthRow(data, items); };
    return plan;
}

}  // namespace orders

/// A player at level 12 opens the merge game for the first time and follows its first tutorial: a merge, two taps on
/// the orchard, each for its energy, and the hand-in of the order that the merge filled. Its claims are none: the next
/// launch opens the board and follows the tutorial to its end, so that, wherever it was left, the player holds what the
/// tutorial followed once gives, and never pays a step or grows its fruit twice.
namespace first_tutorial {

const std::string kToTheBoard = "home 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\n";

JourneyPlan plan() {
    JourneyPlan plan =
        planOf("level 12\nautoplay\nwait 5\nhome 60\n", kQuiet, kToTheBoard + "until MergeGuideLayer 5\nguide 90\n");
    plan.nextLaunch = "wait 3\n" + kToTheBoard + "wait 2\nguide 90\n";
    return plan;
}

}  // namespace first_tutorial

/// The same player, with the cash of many orders, builds the bakery's first two steps in the town, which raise the
/// town's level, and claims the new level's reward. Each step pays experience and an item for the board.
namespace town {

constexpr int kCash = 500;
constexpr int kFirstStepCash = 10;
constexpr int kFirstStepXP = 5;
constexpr int kSecondStepCash = 12;
constexpr int kSecondStepXP = 6;
constexpr int kLevelCoins = 20;
constexpr int kLevelEnergy = 15;
// The bakery's sign stands in the middle of the town as it opens.
const std::string kUpToTheFirstStep =
    "wait 8\nhome 30\ntap MergeCommon/button_town.png\nuntil TownLayer 10\nwait 3\ntap 240 517\nwait 2\n";
const std::string kUpToTheSecondStep = kUpToTheFirstStep + "tap Upgrade\nwait 4\n";
// The second step closes the bakery's dialog, and the town's new level opens its own. A launch that finds the level
// reached opens it too, and the way home claims it: the level is owed from the second step on.
const std::string kScript = kUpToTheSecondStep + "tap Upgrade\nwait 6\ntap Claim\nwait 4\n";

/// The merge game's cash is record 4 of its file.
void setCash(const std::string& data, int cash) {
    replaceInSave(data + "/Data/mergedata.bin", R"("4":{"VTCK":"VTC","VTVK":{}})",
                  R"("4":{"VTCK":"VTC","VTVK":{"1":)" + std::to_string(cash) + "}}");
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) { setCash(data, kCash); };
    return plan;
}

}  // namespace town

/// The same player finds a coin, an energy and a cash item of level 3 on the board, and collects each: a first tap
/// picks it, a second collects it.
namespace currency_items {

constexpr int kCoins = 12;
constexpr int kEnergy = 12;
constexpr int kCash = 8;
// The three stand in the board's sixth row, to the left of its middle.
const std::string kUpToTheCoins = orders::kUpToTheOrder + orders::kPickTheFirstFound;
const std::string kUpToTheEnergy = kUpToTheCoins + "tap 183 291\nwait 3\ntap 240 291\nwait 1\n";
const std::string kUpToTheCash = kUpToTheEnergy + "tap 240 291\nwait 3\ntap 297 291\nwait 1\n";
const std::string kScript = kUpToTheCash + "tap 297 291\nwait 3\n";

JourneyPlan plan() {
    return orders::withItems(kScript, {"1|3", "2|3", "3|3"});
}

}  // namespace currency_items

/// The same player, with 5000 coins, buys 100 energy for 2000 in the energy store that the board's energy counter
/// opens and as much again in the merge store, and then hands in the first order.
namespace energy_for_coins {

constexpr int kCoins = 5000;
constexpr int kPackCoins = 2000;
constexpr int kPackEnergy = 100;
const std::string kUpToTheEnergyStore = orders::kUpToTheOrder + "tap MainEnergyPanel\nwait 3\n";
const std::string kBuyThePack = "tap 2000\nwait 3\ntap Claim\nwait 3\n";
const std::string kBackToTheBoard = "home 10\nwait 1\n";
const std::string kUpToTheMergeStore = kUpToTheEnergyStore + kBuyThePack + "home 10\ntap MainShopMenuItem\nwait 3\n";
const std::string kUpToTheOrder = kUpToTheMergeStore + kBuyThePack + kBackToTheBoard;
const std::string kScript = kUpToTheOrder + orders::kHandIn;

/// The coins are field 1 of the user file.
void setCoins(const std::string& data, int coins) {
    setSavedNumber(data + "/Data/userdata.bin", R"re(^\{"VTCK":"VTC","VTVK":\{"1":(\d+))re", coins);
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) { setCoins(data, kCoins); };
    return plan;
}

/// The plan, whose player also has that many coins.
JourneyPlan withCoins(JourneyPlan plan, int coins) {
    plan.prepare = [prepare = std::move(plan.prepare), coins](const std::string& data) {
        if (prepare) prepare(data);
        setCoins(data, coins);
    };
    return plan;
}

}  // namespace energy_for_coins

/// The same player, whose town has reached level 4 and so opened the album, claims the reward of the plum orchard's
/// first item, which the board holds, and then hands in the first order on the board.
namespace album {

constexpr int kAlbumLevel = 4;
constexpr int kEntryCoins = 5;
// The album's first entry stands at the top on the left.
const std::string kUpToTheEntry =
    "wait 8\nhome 30\ntap MergeCommon/button_town.png\nuntil TownLayer 10\nwait 3\nhome 10\n"
    "tap MergeCommon/button_collection.png\nwait 3\n";
const std::string kUpToTheOrder =
    kUpToTheEntry +
    "tap 92 621\nwait 2\nhome 10\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\n"
    "wait 2\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

/// The town's file holds its level in field 1 of record 1; a file without buildings starts them anew.
void setTownLevel(const std::string& data, int level) {
    writeSave(data + "/Data/towndata.bin",
              R"({"VTCK":"VTC","VTVK":{"1":{"VTCK":"VTC","VTVK":{"1":)" + std::to_string(level) + "}}}}");
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) { setTownLevel(data, kAlbumLevel); };
    return plan;
}

}  // namespace album

/// The same player watches the energy store's video, and then the merge store's, each of which pays its energy as it
/// ends.
namespace energy_videos {

constexpr int kEnergy = 10;
const std::string kUpToTheEnergyStoreVideo = energy_for_coins::kUpToTheEnergyStore;
const std::string kUpToTheMergeStoreVideo = kUpToTheEnergyStoreVideo +
                                            "tap CommonVideoItem\nwait 6\ntap Claim\nwait 3\nhome 10\n"
                                            "tap MainShopMenuItem\nwait 3\n";
const std::string kScript = kUpToTheMergeStoreVideo + "tap CommonVideoItem\nwait 6\ntap Claim\nwait 3\n";

JourneyPlan plan() {
    const std::string host = R"({"adverts": {"videos": ["completed", "completed"]},
                                 "remoteConfig": {"iap_special_offer_enable": false}})";
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.host = host;
    return plan;
}

}  // namespace energy_videos

/// The same player, whose merge energy has run out, taps the board's producer, which opens the merge game's energy
/// sale, and buys its first pack.
namespace energy_sale {

constexpr int kCoins = 700;
constexpr int kEnergy = 150;
// The producer stands in the middle of the board: the first tap picks it, the second asks it for an item.
const std::string kUpToThePack = orders::kUpToTheOrder + "tap 240 348\nwait 1\ntap 240 348\nwait 3\n";
const std::string kScript = kUpToThePack + "tap $1.99\nwait 4\ntap Claim\nwait 4\n";

/// The merge game's energy is record 3 of its file.
void setEnergy(const std::string& data, int energy) {
    setSavedNumber(data + "/Data/mergedata.bin", R"re("3":\{"VTCK":"VTC","VTVK":\{"1":(\d+))re", energy);
}

JourneyPlan plan() {
    // With the offers, which the sale is.
    JourneyPlan plan = planOf(orders::kSeed, kBuying, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) { setEnergy(data, 0); };
    return plan;
}

}  // namespace energy_sale

/// The same player, whose town has reached level 6 and so stocked the merge store's shelf, and who has 5000 coins,
/// opens the store, which stocks the shelf, buys a plum from it, renews the shelf for coins and hands in the first
/// order, which now stands beside the waiting plum.
namespace shelf {

constexpr int kShelfLevel = 6;
constexpr int kStock = 3;
constexpr int kPlumCoins = 40;
constexpr int kRenewalCoins = 500;
// The first order's hand-in button, with the waiting items' panel on its left.
const std::string kHandIn = "tap 120 694\nwait 3\n";
const std::string kUpToTheShelf = orders::kUpToTheOrder + "tap MainShopMenuItem\nwait 3\n";
// The shelf stands below the energy; its renewal button at the bottom once it is scrolled up.
const std::string kUpToTheRenewal = kUpToTheShelf + "tap 40\nwait 3\ntap Claim\nwait 3\ndrag 240 150 240 600\nwait 2\n";
const std::string kUpToTheOrder = kUpToTheRenewal + "tap 500\nwait 3\nhome 10\nwait 1\n";
const std::string kScript = kUpToTheOrder + kHandIn;
/// The store stocks its shelf as it opens, a plum from it goes to the board.
const Claim kTheStock{"the stock", orders::kUpToTheOrder, PaidBy::TheTouch, {.shelf = kStock}};
constexpr Counts kThePlum{.coins = -kPlumCoins, .items = 1, .shelf = -1};

void prepare(const std::string& data) {
    album::setTownLevel(data, kShelfLevel);
    energy_for_coins::setCoins(data, energy_for_coins::kCoins);
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = prepare;
    return plan;
}

/// The same player closes the store once it has stocked the shelf, picks a plum on the board, opens its info and buys
/// one there, which the shelf sells, and then hands in the first order.
namespace info {

const std::string kUpToThePlum = kUpToTheShelf +
                                 "home 10\nwait 1\ntap 297 407\nwait 1\ntap MergeGameLayer/ItemInfo/icon_info.png\n"
                                 "wait 2\n";
const std::string kUpToTheOrder = kUpToThePlum +
                                  "tap MergeItemInfoAlert/button_buy.png\nwait 3\ntap Claim\nwait 3\n"
                                  "home 10\nwait 1\n";
const std::string kScript = kUpToTheOrder + kHandIn;

JourneyPlan plan() {
    JourneyPlan plan = shelf::plan();
    plan.script = kScript;
    return plan;
}

}  // namespace info

/// The same player, where adverts play, buys the plum and renews the shelf for a video instead, which is saved as the
/// video ends.
namespace video {

// The renewal's video button stands beside its coins.
const std::string kUpToTheOrder = kUpToTheRenewal + "tap 423 68\nwait 6\nhome 10\nwait 1\n";
const std::string kScript = kUpToTheOrder + kHandIn;

JourneyPlan plan() {
    JourneyPlan plan = shelf::plan();
    plan.script = kScript;
    plan.host = kOneVideo;
    return plan;
}

}  // namespace video

}  // namespace shelf

/// The same player finds two boards of level 3 on the board, picks them and sells them for cash, and then hands in the
/// first order.
namespace sale {

constexpr int kCash = 2;
// The boards stand in the board's sixth row, left of its middle; the item strip's Sell button under the board.
const std::string kUpToTheSale = orders::kUpToTheOrder + orders::kPickTheFirstFound;
const std::string kUpToTheOrder = kUpToTheSale + "tap MergeSellButton\nwait 2\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    return orders::withItems(kScript, {"101|3"});
}

}  // namespace sale

/// The same player, with 1000 coins, finds the orchard sack in the middle of the board empty, skips its wait for coins,
/// which fills it, and hands in the first order.
namespace skip {

constexpr int kCoins = 1000;
constexpr int kSkipCoins = 50;
constexpr int kSackCharges = 30;
// The first tap picks the sack, which shows the skip's bubble above it.
const std::string kUpToTheSkip = orders::kUpToTheOrder + "tap 240 348\nwait 1\n";
const std::string kUpToTheOrder = kUpToTheSkip + "tap 50\nwait 2\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

/// The sack is the producer of the board's fifth row, its charges field 1 of its part 3.
void emptyTheSack(const std::string& data) {
    replaceInSave(data + "/Data/mergedata.bin", "518|1|3_1=28#", "518|1|3_1=0#");
    energy_for_coins::setCoins(data, kCoins);
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = emptyTheSack;
    return plan;
}

}  // namespace skip

/// The same player finds a coin chest on the board, taps it twice for two of its coins, and hands in the first order.
namespace box {

// The chest stands in the board's sixth row, left of its middle: the first tap picks it, each tap after drops a coin.
const std::string kUpToTheFirstCoin = orders::kUpToTheOrder + orders::kPickTheFirstFound;
const std::string kUpToTheSecondCoin = kUpToTheFirstCoin + orders::kUseTheFirstFound;
const std::string kUpToTheOrder = kUpToTheSecondCoin + orders::kUseTheFirstFound;
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    return orders::withItems(kScript, {"2006|1"});
}

}  // namespace box

/// The same player finds a wishing card on the board, picks the first of the items that it offers, a plum, and hands
/// in the first order. The board holds as many items with the card as with the plum.
namespace wishing_card {

// The card stands in the board's sixth row, left of its middle: the first tap picks it, the second shows what it
// offers, the first on the left.
const std::string kUpToTheCard = orders::kUpToTheOrder + orders::kPickTheFirstFound + orders::kUseTheFirstFound;
const std::string kUpToTheOrder = kUpToTheCard + "tap 131 393\nwait 1\ntap OK\nwait 2\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    return orders::withItems(kScript, {"2003|1"});
}

}  // namespace wishing_card

/// The same player, with 1000 coins, finds a locked energy box on the board, starts opening it, skips the wait for
/// coins, takes an energy item out of it and hands in the first order.
namespace energy_box {

constexpr int kCoins = 1000;
constexpr int kSkipCoins = 150;
constexpr int kCapacity = 10;
// The box stands in the board's sixth row, left of its middle: the first tap picks it, the second starts opening it,
// which shows the skip's bubble above it, and once it is open each tap takes an item out.
const std::string kUpToTheSkip = orders::kUpToTheOrder + orders::kPickTheFirstFound + orders::kUseTheFirstFound;
const std::string kUpToTheItem = kUpToTheSkip + "tap 150\nwait 2\n";
const std::string kUpToTheOrder = kUpToTheItem + orders::kUseTheFirstFound;
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    return energy_for_coins::withCoins(orders::withItems(kScript, {"203|1"}), kCoins);
}

}  // namespace energy_box

/// The same player, with 1000 coins, finds a peach and a daisy in bubbles on the board as the journey begins, pops the
/// peach for a video and the daisy for coins, and hands in the first order.
namespace bubbles {

constexpr int kCoins = 1000;
constexpr int kDaisyCoins = 232;
// A bubble lives for a minute from when it appeared: at the journey's noon, and again at every launch after it, which
// begins then too.
const std::string kBubbled = "|5_#1=" + std::to_string(Journey::kNoon);
// The peach stands first, the daisy beside it; the first tap picks each, which shows what its bubble costs. The video
// pops the peach's as it ends.
const std::string kUpToTheFreePop = orders::kUpToTheOrder + orders::kPickTheFirstFound;
const std::string kUpToTheVideo = kUpToTheFreePop + "tap Free\nwait 6\n";
const std::string kUpToTheCoins = kUpToTheVideo + "tap 240 291\nwait 1\n";
const std::string kUpToTheOrder = kUpToTheCoins + "tap 232\nwait 2\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    JourneyPlan plan =
        energy_for_coins::withCoins(orders::withItems(kScript, {"1046|3" + kBubbled, "1047|3" + kBubbled}), kCoins);
    plan.host = kOneVideo;
    return plan;
}

}  // namespace bubbles

/// The same player, whose town has reached level 5 and so opened the inventory, and who has 1000 coins, opens the
/// inventory, buys its seventh slot for coins and hands in the first order.
namespace slot {

constexpr int kInventoryLevel = 5;
constexpr int kCoins = 1000;
constexpr int kSlotCoins = 500;
// The inventory's button stands at the bottom on the right.
const std::string kUpToTheSlot = orders::kUpToTheOrder + "tap 437 43\nwait 2\n";
const std::string kUpToTheOrder = kUpToTheSlot + "tap 500\nwait 2\nhome 10\nwait 1\n";
const std::string kScript = kUpToTheOrder + orders::kHandIn;

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) {
        album::setTownLevel(data, kInventoryLevel);
        energy_for_coins::setCoins(data, kCoins);
    };
    return plan;
}

}  // namespace slot

/// The merge tutorials after the first, each followed by a player who has opened the merge game, as far as a tutorial
/// goes on the board or in the dialog that it opens. What their steps move or switch is saved with the step, so that
/// the next launch, which goes on with the tutorial where it was left and follows it to its end, finds every item
/// once and the switch as the step left it. Their claims are none, as the first tutorial's.
namespace later_tutorials {

const std::string kToTheBoard = first_tutorial::kToTheBoard + "wait 3\n";
/// Goes on with a tutorial that was left on the board, and follows it to its end.
const std::string kFollowItOn = "wait 3\n" + kToTheBoard + "guide 30\n";

/// The player finds a plum waiting beside the orders, whose tutorial brings it onto the board.
namespace waiting_items {

void putAPlumWaiting(const std::string& data) {
    // The items that wait are field 2 of record 8, each its chain, level and count.
    replaceInSave(data + "/Data/mergedata.bin", R"("8":{"VTCK":"VTC","VTVK":{}})",
                  R"("8":{"VTCK":"VTC","VTVK":{"2":"1046_3_1"}})");
}

JourneyPlan plan() {
    JourneyPlan plan =
        planOf(orders::kSeed, kQuiet, kToTheBoard + "until MergeGuideLayer 5\nguide 30\n", orders::kChance);
    plan.prepare = putAPlumWaiting;
    plan.nextLaunch = kFollowItOn;
    return plan;
}

}  // namespace waiting_items

/// The player, whose town has reached level 5 and so opened the inventory, finds the board full: the orchard in its
/// middle has no room for a fruit, and the tutorial of the full board drags the lowest free item into the inventory.
/// The next launch does not ask the orchard again: a tutorial not yet begun then is not due.
namespace full_board {

// The orchard stands in the middle of the board: the first tap picks it, the second asks it for a fruit.
const std::string kScript = kToTheBoard + "tap 240 348\nwait 1\ntap 240 348\nuntil MergeGuideLayer 5\nguide 30\n";

/// Fills the board's empty tiles: one in its fourth row, one right of the orchard, three in the sixth row.
void fillTheBoard(const std::string& data) {
    const std::string merge = data + "/Data/mergedata.bin";
    replaceInSave(merge, R"("3":"1001|2|6_2,1047|1|6_1,,)", R"("3":"1001|2|6_2,1047|1|6_1,1002|1,)");
    replaceInSave(merge, R"(,,1046|3|6_1,1001|1|6_2")", R"(,1003|1,1046|3|6_1,1001|1|6_2")");
    orders::placeInTheSixthRow(data, {"1004|1", "1002|2", "1003|2"});
}

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, orders::kChance);
    plan.prepare = [](const std::string& data) {
        album::setTownLevel(data, slot::kInventoryLevel);
        fillTheBoard(data);
    };
    plan.nextLaunch = kFollowItOn;
    return plan;
}

}  // namespace full_board

/// The player, whose town has reached level 10, is shown the energy boost's button on the board; its dialog, which
/// the button opens, goes on with the tutorial of its switch, whose every tap raises what a tap of a producer grows and
/// costs. The store's tutorial, which comes first from town level 6, is done. Only the dialog goes on with its
/// tutorial, so every launch opens it.
namespace energy_boost {

constexpr int kBoostLevel = 10;
const std::string kThroughTheBoost = "tap MergeEnergyBoostMenuItem\nwait 2\nhome 30\n";

void openTheBoost(const std::string& data) {
    album::setTownLevel(data, kBoostLevel);
    // The finished tutorials are field 1 of the file: the map's, the first and the store's.
    writeSave(data + "/Data/mergeguidedata.bin", R"({"VTCK":"VTC","VTVK":{"1":"20,1,5"}})");
}

JourneyPlan plan() {
    JourneyPlan plan =
        planOf(orders::kSeed, kQuiet, kToTheBoard + "until MergeGuideLayer 5\n" + kThroughTheBoost, orders::kChance);
    plan.prepare = openTheBoost;
    plan.nextLaunch = "wait 3\n" + kToTheBoard + kThroughTheBoost;
    return plan;
}

}  // namespace energy_boost

/// The same player, whose board is full and who has a plum waiting beside the orders, follows the energy boost's
/// tutorials, merges a pair of fruit, which leaves a tile free, and leaves the board and comes back, which shows the
/// waiting items' tutorial. Wherever the game ended, the next launch does what the journey does from the board on:
/// left after the switch's step, its tutorial goes on after it, once the waiting items' has begun and ended, and the
/// switch raises the boost once.
namespace boost_then_waiting_items {

// The merged pair stands in the board's fourth row, right of its middle.
const std::string kFreeATile = "drag 240 405 297 405\nwait 2\n";
const std::string kBackToTheBoard = "tap MergeGameLayer/button_back.png\nuntil MainMenuLayer 10\n" + kToTheBoard;

JourneyPlan plan() {
    const std::string script = kToTheBoard + "until MergeGuideLayer 5\n" + energy_boost::kThroughTheBoost + kFreeATile +
                               kBackToTheBoard + "until MergeGuideLayer 5\nguide 30\n";
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, script, orders::kChance);
    plan.prepare = [](const std::string& data) {
        energy_boost::openTheBoost(data);
        full_board::fillTheBoard(data);
        waiting_items::putAPlumWaiting(data);
    };
    // What shows first, the boost's tutorials among them, is followed as the player leaves it; the dialog's, where it
    // is left, is asked again once the other tutorial is over.
    plan.nextLaunch = "wait 3\n" + kToTheBoard + "home 30\n" + kFreeATile + kBackToTheBoard + "guide 30\n" +
                      energy_boost::kThroughTheBoost;
    return plan;
}

}  // namespace boost_then_waiting_items

}  // namespace later_tutorials

/// The level tutorials that hand the player boosters for nothing: those of the hammer, the sledgehammer and the swap,
/// on the levels that unlock them, whose button is free there, and the start dialog of level 10, whose tutorial
/// selects the three pre-level boosters, free on that level. The bot plays the level, tutorial and all, and wins it,
/// which the next launch finds once. A level's tutorial begins anew with the level, which saves nothing of it: so,
/// wherever the level was left, the free boosters have cost nothing.
namespace level_tutorials {

const std::string kWinIt = "autoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nwait 3\nhome 30\n";
/// The win of a level from 11 on pays merge energy too.
constexpr int kWinEnergy = 5;

/// A tutorial of a level that the player reaches, and the level's win.
struct LevelTutorial {
    int level;
    std::string upToTheLevel;
    Counts win;
};

LevelTutorial freeBoosterOn(int level, int energy) {
    return {level, "wait 3\nhome 30\nlevel " + std::to_string(level) + "\n", {.level = 1, .energy = energy}};
}

const LevelTutorial kHammer = freeBoosterOn(7, 0);
const LevelTutorial kSledgehammer = freeBoosterOn(14, kWinEnergy);
const LevelTutorial kSwap = freeBoosterOn(18, kWinEnergy);
/// The map's Play button opens the start dialog, whose tutorial a tap ends; the boosters that it selected stay so.
const LevelTutorial kPreLevelBoosters{
    10, "wait 3\nhome 30\ntap PlayMenuItem\nwait 2\ntap Play\nwait 1\ntap Play\nuntil GameLayer 10\n", {.level = 1}};

template <const LevelTutorial& kTutorial>
JourneyPlan plan() {
    return planOf("level " + std::to_string(kTutorial.level) + "\n", kQuiet, kTutorial.upToTheLevel + kWinIt);
}

template <const LevelTutorial& kTutorial>
KillJourney journey(const char* name) {
    return {name, plan<kTutorial>, {{"the win", kTutorial.upToTheLevel, PaidBy::ItsSave, kTutorial.win}}, true};
}

}  // namespace level_tutorials

/// On the Thursday that opens the pinata party, the same player, whose town has reached level 9, opens the board,
/// where the party's dialog opens, and smashes the first pinata with the bats that the party gives until it breaks;
/// then closes the dialog, follows the store's tutorial there and back, hands in the first order, which pays a bat
/// that waits beside the board, puts the bat on the board and collects it.
namespace pinata {

constexpr int kPartyLevel = 9;
constexpr int kSmashes = 11;
/// Under this chance the eleven smashes break the first pinata.
constexpr int kChance = 2;
constexpr int kBrokenEnergy = 15;
constexpr int kStock = 12;
constexpr int kOrderBats = 1;
constexpr char kThursday[] = "2026-12-31T12:00:00Z";

std::string smashes(int count = kSmashes) {
    std::string script;
    for (int smash = 1; smash <= count; ++smash) script += "tap Smash!\nwait 1\n";
    return script;
}

const std::string kUpToTheSmashes = orders::kUpToTheOrder;
/// The store's tutorial, on the way home, goes there and back, which stocks its shelf.
const std::string kUpToTheTutorial =
    kUpToTheSmashes + smashes() + "wait 2\ntap Claim\nwait 3\ntap PinataParty/button_close.png\nwait 2\n";
// The party's panel and its bats stand left of the orders, whose first hand-in button is further to the right.
const std::string kUpToTheOrder = kUpToTheTutorial + "home 30\n";
// The waiting items' panel stands on the left, and the bat comes out of it onto the board's fourth row.
const std::string kUpToTheBat = kUpToTheOrder + "tap 169 694\nwait 3\ntap 40 673\nwait 3\ntap 183 405\nwait 1\n";
const std::string kScript = kUpToTheBat + "tap 183 405\nwait 3\n";

JourneyPlan plan() {
    JourneyPlan plan = planOf(orders::kSeed, kQuiet, kScript, kChance, kThursday);
    plan.seedDay = Journey::kFirstDay;
    plan.prepare = [](const std::string& data) { album::setTownLevel(data, kPartyLevel); };
    return plan;
}

/// Each smash spends a bat as it is made, and the last breaks the pinata.
std::vector<Claim> claims() {
    std::vector<Claim> claims;
    for (int smash = 1; smash < kSmashes; ++smash) {
        claims.push_back(
            {"smash " + std::to_string(smash), kUpToTheSmashes + smashes(smash - 1), PaidBy::TheTouch, {.bats = -1}});
    }
    claims.push_back({"the smash that breaks the pinata",
                      kUpToTheSmashes + smashes(kSmashes - 1),
                      PaidBy::TheTouch,
                      {.energy = kBrokenEnergy, .bats = -1, .pinata = 1}});
    claims.push_back(
        {"the store's shelf", kUpToTheTutorial, PaidBy::ItsSave, {.shelf = kStock}, "/Data/mergedata.bin"});
    // The order's bat waits beside the board.
    claims.push_back({"the order", kUpToTheOrder, PaidBy::TheTouch, {.cash = orders::kOrderCash}});
    claims.push_back({"the bat", kUpToTheBat, PaidBy::TheTouch, {.items = -1, .bats = kOrderBats}});
    return claims;
}

}  // namespace pinata

/// The same player comes back on the Monday after the party with 57 bats, and a bat of level 2 on the board: on the
/// way home the map turns the bat into three more and pays what the 60 would still have broken, the first two
/// pinatas, which the first launch finds and no launch pays again.
namespace pinata_over {

constexpr int kBats = 57;
constexpr char kMonday[] = "2027-01-04T12:00:00Z";
/// The party of that Thursday, to the end of the Sunday, on its first pinata, with the first two of the configuration:
/// its window is fields 1 and 2 of the party's file, its bats field 6, its pinata field 7 and the pinatas field 9.
std::string party() {
    constexpr long long kThursday = Journey::kNoon + 2 * Journey::kDay + Journey::kDay / 2;
    constexpr long long kAfterSunday = kThursday + 4 * Journey::kDay;
    return R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kThursday) + R"(,"2":)" + std::to_string(kAfterSunday) +
           R"(,"6":)" + std::to_string(kBats) +
           R"(,"7":1,"9":[{"VTCK":"VTC","VTVK":{"1":1,"2":20,"3":[{"VTCK":"VTC","VTVK":{"1":401,"2":15}}]}},)"
           R"({"VTCK":"VTC","VTVK":{"1":2,"2":40,"3":[{"VTCK":"VTC","VTVK":{"1":1,"2":50}},)"
           R"({"VTCK":"VTC","VTVK":{"1":401,"2":20}}]}}],"c":9}})";
}
const std::string kScript = "wait 8\nhome 60\n";

JourneyPlan plan() {
    JourneyPlan plan = orders::withItems(kScript, {"3001|2"});
    plan.firstDay = kMonday;
    plan.seedDay = Journey::kFirstDay;
    plan.prepare = [placeTheBat = plan.prepare](const std::string& data) {
        placeTheBat(data);
        album::setTownLevel(data, pinata::kPartyLevel);
        writeSave(data + "/Data/pinatapartydata.bin", party());
    };
    return plan;
}

}  // namespace pinata_over

}  // namespace

const EnergyPurchase& energyPurchase() {
    static const EnergyPurchase purchase = {energy_for_coins::plan, energy_for_coins::kUpToTheEnergyStore,
                                            energy_for_coins::kBuyThePack,
                                            energy_for_coins::kBackToTheBoard + orders::kHandIn};
    return purchase;
}

const std::vector<KillJourney>& killJourneys() {
    using enum PaidBy;
    constexpr bool kAtEveryStep = true;
    static const std::vector<KillJourney> journeys = {
        {"PackWinAndChest",
         Journey::purchaseAndChest,
         {{"the rescue pack", "", TheStore, {.coins = Journey::kCoinsAfterThePack, .boosters = 2}},
          {"the play on",
           Journey::kUpToThePlayOn,
           TheTouch,
           {.coins = Journey::kCoinsAfterTheLevel - Journey::kCoinsAfterThePack}},
          {"the win", Journey::kUpToThePlayOn, ItsSave, {.level = 1, .energy = 10}},
          {"the chest",
           Journey::kUpToTheClaim,
           TheTouch,
           {.coins = Journey::kCoinsAtTheEnd - Journey::kCoinsAfterTheLevel, .chest = 1}}},
         !kAtEveryStep,
         {.kills = 12, .cuts = 30}},
        {"PiggyBankWinAndChest",
         features::plan,
         {{"the piggy bank", "", TheStore, {.coins = features::kBankedCoins}},
          {"the win", features::kUpToTheGift, ItsSave, {.level = 1, .energy = 15}},
          {"the chest", features::kUpToTheChest, TheTouch, {.coins = features::kChestCoins, .chest = 1}}},
         !kAtEveryStep,
         {.cuts = 30}},
        {"UnlimitedLevelsGift",
         unlimited::plan,
         // The first move saves the user file as the level begins; the merge game's holds the win's energy.
         {{"the win", unlimited::kUpToTheWin, ItsSave, {.energy = unlimited::kWinEnergy}, "/Data/mergedata.bin"},
          {"the gift", unlimited::kUpToTheGift, TheTouch, {.coins = unlimited::kGiftCoins, .boosters = 1}}}},
        {"RaceBox", race::plan, {{"the box", race::kUpToTheBox, TheTouch, {.coins = race::kBoxCoins, .boosters = 1}}}},
        {"DreamLadderPot",
         dreamland::plan,
         {{"the pot", dreamland::kUpToTheClaim, TheTouch, {.coins = dreamland::kPotCoins}}}},
        {"GoldenTicketAndSeasonCards",
         season::plan,
         {{"the golden ticket",
           season::kUpToTheTicket,
           TheStore,
           {.maxLives = season::kGoldenTicketLives - season::kUsualLives}},
          {"the ticket's bonus", season::kUpToTheBonus, TheTouch, {.coins = season::kBonusCoins}},
          {"the free card", season::kUpToTheCard, TheTouch, {.coins = season::kCardCoins}}}},
        {"SubmarineStage",
         submarine::plan,
         {{"the stage", submarine::kUpToTheVideo, TheTouch, {.coins = submarine::kStageCoins}}}},
        {"StarChallengePurchaseAndStage",
         stars::plan,
         {{"the star challenge", stars::kUpToThePurchase, TheStore, {.starChallengeBought = 1}},
          {"the stage", stars::kUpToTheStage, TheTouch, {.coins = stars::kStageCoins}}}},
        {"TreasureStep",
         treasure::plan,
         {{"the step", treasure::kUpToTheStep, TheTouch, {.coins = treasure::kStepCoins}}}},
        {"DailyBonusAndLuckyWheel",
         daily::plan,
         {{"the day's bonus", daily::kUpToTheBonus, TheTouch, {.coins = daily::kBonusCoins}},
          {"the wheel's prize", daily::kUpToTheSpin, ItsSave, {.coins = daily::kPrizeCoins}, "/Data/videoaddata.bin"}}},
        {"MonthlyGift",
         daily::monthly::plan,
         {{"the day's bonus and the month's gift",
           daily::kUpToTheBonus,
           TheTouch,
           {.coins = daily::monthly::kBonusAndGiftCoins, .boosters = daily::monthly::kGiftBoosters}}}},
        {"LuckyWheelJackpot",
         daily::jackpot::plan,
         {{"the day's bonus", daily::kUpToTheBonus, TheTouch, {.coins = daily::kBonusCoins}},
          // The jackpot is paid with the prize that brings it, so that a load cannot forget the jackpot.
          {"the wheel's prize and its jackpot",
           daily::kUpToTheSpin,
           ItsSave,
           {.coins = daily::jackpot::kPrizeAndJackpotCoins, .boosters = daily::jackpot::kJackpotBoosters},
           "/Data/videoaddata.bin"}}},
        {"StorePackBundleFreeCoinsAndEnergy",
         store::plan,
         {{"the pack", store::kUpToThePack, TheStore, {.coins = store::kPackCoins}},
          {"the bundle", store::kUpToTheBundle, TheStore, {.coins = store::kBundleCoins, .boosters = 3}},
          {"the free coins", store::kUpToTheFreeCoins, TheTouch, {.coins = store::kFreeCoins}},
          {"the free energy", store::kUpToTheFreeEnergy, TheTouch, {.energy = store::kFreeEnergy}}}},
        {"WeekendAndNewYearSales",
         sales::plan,
         {{"the weekend sale", sales::kUpToTheWeekendSale, TheStore, {.coins = sales::kWeekendCoins, .boosters = 3}},
          {"the New Year sale's pack",
           sales::kUpToTheNewYearSale,
           TheStore,
           {.coins = sales::kNewYearCoins, .boosters = 2}}}},
        {"ChristmasSale",
         sales::christmas::plan,
         {{"the Christmas sale's pack",
           sales::christmas::kUpToThePack,
           TheStore,
           {.coins = sales::christmas::kCoins, .boosters = sales::christmas::kBoosters}}}},
        {"EasterSalePacks",
         sales::easter::plan,
         {{"the Easter sale's small pack",
           sales::easter::kUpToTheSmallPack,
           TheStore,
           {.coins = sales::easter::kSmallCoins}},
          {"the Easter sale's large pack",
           sales::easter::kUpToTheLargePack,
           TheStore,
           {.coins = sales::easter::kLargeCoins, .boosters = sales::easter::kLargeBoosters}}}},
        {"EndlessSaleCells",
         endless::plan,
         {{"the free cell", endless::kUpToTheFreeCell, TheTouch, {.coins = endless::kFreeCoins}},
          {"the paid cell", endless::kUpToThePaidCell, TheStore, {.coins = endless::kPaidCoins, .boosters = 1}}}},
        {"WinAndSpecialOffer",
         offer::plan,
         {{"the win", offer::kUpToTheWin, ItsSave, {.level = 1, .energy = offer::kWinEnergy}},
          {"the special offer", offer::kUpToTheOffer, TheStore, {.coins = offer::kOfferCoins, .boosters = 6}}}},
        {"BalloonGift",
         balloon::plan,
         {{"the balloon's gift", balloon::kUpToTheGift, TheTouch, {.boosters = balloon::kGiftBoosters}}}},
        {"SpringSaleAndItsFreeCopy",
         sales::spring::plan,
         {{"the spring sale's pack",
           sales::spring::kUpToThePack,
           TheStore,
           {.coins = sales::spring::kCoins, .boosters = sales::spring::kBoosters}},
          {"its free copy",
           sales::spring::kUpToTheGift,
           TheTouch,
           {.coins = sales::spring::kCoins, .boosters = sales::spring::kBoosters}}}},
        {"MissionAndBox",
         missions::plan,
         {{"the login mission", missions::kUpToTheMission, TheTouch, {.coins = missions::kLoginCoins}},
          {"the first box", missions::kUpToTheBox, TheTouch, {.coins = missions::kBoxCoins, .boosters = 1}}}},
        {"CrownRushSteps",
         crowns::plan,
         {{"the first step", crowns::kUpToTheFirstStep, TheTouch, {.coins = crowns::kFirstStepCoins}},
          {"the second step",
           crowns::kUpToTheSecondStep,
           TheTouch,
           {.coins = crowns::kSecondStepCoins, .boosters = 1}}}},
        {"MergeFirstTutorial", first_tutorial::plan, {}, kAtEveryStep},
        {"MergeWaitingItemsTutorial", later_tutorials::waiting_items::plan, {}, kAtEveryStep},
        {"MergeFullBoardTutorial", later_tutorials::full_board::plan, {}, kAtEveryStep},
        {"MergeEnergyBoostTutorials", later_tutorials::energy_boost::plan, {}, kAtEveryStep},
        {"MergeEnergyBoostTutorialsBesideWaitingItems",
         later_tutorials::boost_then_waiting_items::plan,
         {},
         kAtEveryStep},
        level_tutorials::journey<level_tutorials::kHammer>("HammerTutorial"),
        level_tutorials::journey<level_tutorials::kPreLevelBoosters>("PreLevelBoostersTutorial"),
        level_tutorials::journey<level_tutorials::kSledgehammer>("SledgehammerTutorial"),
        level_tutorials::journey<level_tutorials::kSwap>("SwapTutorial"),
        {"MergeOrder",
         orders::plan,
         {{"the order", orders::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeCurrencyItems",
         currency_items::plan,
         {{"the coins", currency_items::kUpToTheCoins, TheTouch, {.coins = currency_items::kCoins, .items = -1}},
          {"the energy", currency_items::kUpToTheEnergy, TheTouch, {.energy = currency_items::kEnergy, .items = -1}},
          {"the cash", currency_items::kUpToTheCash, TheTouch, {.cash = currency_items::kCash, .items = -1}}}},
        {"MergeEnergyForCoins",
         energy_for_coins::plan,
         {{"the energy store's pack",
           energy_for_coins::kUpToTheEnergyStore,
           TheTouch,
           {.coins = -energy_for_coins::kPackCoins, .energy = energy_for_coins::kPackEnergy}},
          {"the merge store's pack",
           energy_for_coins::kUpToTheMergeStore,
           TheTouch,
           {.coins = -energy_for_coins::kPackCoins, .energy = energy_for_coins::kPackEnergy}},
          {"the order", energy_for_coins::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"AlbumEntryAndOrder",
         album::plan,
         {{"the album's entry", album::kUpToTheEntry, TheTouch, {.coins = album::kEntryCoins, .albumClaimed = 1}},
          {"the order", album::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeEnergyVideos",
         energy_videos::plan,
         {{"the energy store's video",
           energy_videos::kUpToTheEnergyStoreVideo,
           TheTouch,
           {.energy = energy_videos::kEnergy}},
          {"the merge store's video",
           energy_videos::kUpToTheMergeStoreVideo,
           TheTouch,
           {.energy = energy_videos::kEnergy}}}},
        {"MergeEnergySale",
         energy_sale::plan,
         {{"the energy sale's pack",
           energy_sale::kUpToThePack,
           TheStore,
           {.coins = energy_sale::kCoins, .energy = energy_sale::kEnergy}}}},
        {"MergeStoreShelf",
         shelf::plan,
         {shelf::kTheStock,
          {"the plum", shelf::kUpToTheShelf, TheTouch, shelf::kThePlum},
          {"the renewal", shelf::kUpToTheRenewal, TheTouch, {.coins = -shelf::kRenewalCoins, .shelf = 1}},
          {"the order", shelf::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeItemInfoPurchase",
         shelf::info::plan,
         {shelf::kTheStock,
          {"the plum", shelf::info::kUpToThePlum, TheTouch, shelf::kThePlum},
          {"the order", shelf::info::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeStoreShelfRenewedForAVideo",
         shelf::video::plan,
         {shelf::kTheStock,
          {"the plum", shelf::kUpToTheShelf, TheTouch, shelf::kThePlum},
          {"the renewal", shelf::kUpToTheRenewal, TheTouch, {.shelf = 1}},
          {"the order", shelf::video::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeSale",
         sale::plan,
         {{"the sale", sale::kUpToTheSale, TheTouch, {.cash = sale::kCash, .items = -1}},
          {"the order", sale::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeTimerSkip",
         skip::plan,
         {{"the skip", skip::kUpToTheSkip, TheTouch, {.coins = -skip::kSkipCoins, .charges = skip::kSackCharges}},
          {"the order", skip::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeChestDrops",
         box::plan,
         {{"the first coin", box::kUpToTheFirstCoin, TheTouch, {.items = 1, .charges = -1}},
          {"the second coin", box::kUpToTheSecondCoin, TheTouch, {.items = 1, .charges = -1}},
          {"the order", box::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeWishingCard",
         wishing_card::plan,
         {{"the card's plum", wishing_card::kUpToTheCard, TheTouch, {}},
          {"the order", wishing_card::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeEnergyBox",
         energy_box::plan,
         {{"the skip",
           energy_box::kUpToTheSkip,
           TheTouch,
           {.coins = -energy_box::kSkipCoins, .charges = energy_box::kCapacity}},
          {"the energy item", energy_box::kUpToTheItem, TheTouch, {.items = 1, .charges = -1}},
          {"the order", energy_box::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeBubbles",
         bubbles::plan,
         {{"the peach's bubble", bubbles::kUpToTheFreePop, TheTouch, {.bubbles = -1}},
          {"the daisy's bubble", bubbles::kUpToTheCoins, TheTouch, {.coins = -bubbles::kDaisyCoins, .bubbles = -1}},
          {"the order", bubbles::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"MergeInventorySlot",
         slot::plan,
         {{"the slot", slot::kUpToTheSlot, TheTouch, {.coins = -slot::kSlotCoins, .slots = 1}},
          {"the order", slot::kUpToTheOrder, TheTouch, {.cash = orders::kOrderCash, .items = -1}}}},
        {"PinataPartySmashesAndBat", pinata::plan, pinata::claims(), !kAtEveryStep, {.cuts = 12}},
        {"PinataPartyOver", pinata_over::plan, {}},
        {"TownStepsAndLevel",
         town::plan,
         {{"the first step",
           town::kUpToTheFirstStep,
           TheTouch,
           {.cash = -town::kFirstStepCash, .items = 1, .townXP = town::kFirstStepXP}},
          {"the second step",
           town::kUpToTheSecondStep,
           TheTouch,
           {.cash = -town::kSecondStepCash, .items = 1, .townXP = town::kSecondStepXP}},
          {"the town's level",
           town::kUpToTheSecondStep,
           TheTouch,
           {.coins = town::kLevelCoins, .energy = town::kLevelEnergy, .townLevel = 1}}}},
        {"ChallengeStageChest",
         challenge::plan,
         {{"the first stage's chest",
           challenge::kUpToTheChest,
           TheTouch,
           {.coins = challenge::kChestCoins, .boosters = challenge::kChestBoosters}}}},
        {"AWeekAway", away::plan, {{"the day's bonus", away::kUpToTheBonus, TheTouch, {.coins = away::kBonusCoins}}}},
        {"ThreeWeeksAwayAfterTheSeason", season_over::plan, {}},
    };
    return journeys;
}

}  // namespace plumvale
