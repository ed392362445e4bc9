#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {

/// What `state` counts that a claim or a purchase changes.
struct Counts {
    int coins = 0;
    int level = 0;
    /// The star chest that the player's stars fill, counted from 1.
    int chest = 0;
    /// Lives that the player can hold: more with the season's golden ticket.
    int maxLives = 0;
    /// The merge game's energy and cash.
    int energy = 0;
    int cash = 0;
    /// Boosters held, of every kind.
    int boosters = 0;
    /// The merge game's items, on the board and in its inventories.
    int items = 0;
    /// The town's level and all the experience it has gained.
    int townLevel = 0;
    int townXP = 0;
    /// The entries of the merge game's album whose reward has been claimed.
    int albumClaimed = 0;
    /// Whether the star challenge has been bought.
    int starChallengeBought = 0;
    /// What the merge store's shelf still sells.
    int shelf = 0;
    /// What the merge board's producers and open boxes can still make before they wait.
    int charges = 0;
    /// The pinata party's bats, and the pinata that they hit, counted from 1: none without a party.
    int bats = 0;
    int pinata = 0;
    /// The slots of the merge game's inventory.
    int slots = 0;
    /// The items on the merge board that are bubbles.
    int bubbles = 0;
    /// The merge game's energy boost: 0 off, and the level of a producer's tap above it, which costs as much more.
    int energyBoost = 0;

    Counts operator+(const Counts& other) const;
    bool operator==(const Counts&) const = default;
};

std::string describe(const Counts& counts);

/// What `state` prints, as far as these tests look at it.
struct Progress : Counts {
    /// The dialog on top, or "null".
    std::string dialog;
    /// Purchases that wait for a screen to credit them, and steps of chained offers paid for and not yet claimed.
    int pending = 0;
    int owed = 0;
};

/// Where a journey begins, and how it goes.
struct JourneyPlan {
    /// What makes the player, from a new installation, with the host's settings for that run.
    std::string seedScript;
    std::string seedHost;
    /// The host's settings for the journey and the launches after it.
    std::string host;
    std::string script;
    /// Changes the made player's saves.
    std::function<void(const std::string& data)> prepare;
    /// The chance under which this journey goes as told, where it is not the journeys' own.
    std::optional<int> chance{};
    /// When it begins, where that is not the journeys' own day, and when the player is made, where that is earlier.
    std::optional<std::string> firstDay{};
    std::optional<std::string> seedDay{};
    /// What the launch after the journey, or after its kill, does before it says where the player stands.
    std::string nextLaunch = "wait 3\nhome 30\n";
};

/// The first journey: a player at level 50 with no coins and a star chest one win short of full, and a journey from
/// there that changes every kind of save: the player closes the map's pop-ups, opens the level, loses, buys the rescue
/// pack, loses again, plays on for coins and wins; then on the map opens the chest, watches its video and claims it
/// all. The store says yes without asking.
class Journey {
public:
    /// The script of the journey: up to the coins that play on, up to the chest's Claim button, and the claim.
    static const std::string kUpToThePlayOn;
    static const std::string kUpToTheClaim;
    /// From a level that the bot wins to the star chest, opened on the map.
    /// The piggy bank that a purchase has opened, broken and its coins claimed.
    static constexpr char kBreakTheBank[] = "tap 240 400\nwait 4\ntap Claim\nwait 4\n";
    static constexpr char kToTheOpenChest[] =
        "until GameSuccessLayer 60\nwait 3\ntap Next level\nwait 3\nhome 30\ntap StarChestMenuItem\n"
        "until StarChestClaimAlert\nwait 2\ntap Open\nwait 4\n";
    static const std::string kClaim;
    static const std::string kScript;
    /// What the pack gives, what is left after the player has paid to play on, and what the chest and its video add.
    /// The win's medals open the season's screen on the way back, and its light draws from the chance before the chest
    /// does.
    static constexpr int kCoinsAfterThePack = 2500;
    static constexpr int kCoinsAfterTheLevel = 1600;
    /// Under the first journey's chance, with the treasure, the endless offer, the lucky wheel and the Monday's pop-ups
    /// drawing before it, the chest and its video add 160 coins.
    static constexpr int kCoinsAtTheEnd = 1760;
    static constexpr int kLevel = 50;
    /// The chance that makes the journey go as told. The pop-ups draw from it too, such as the daily bonus its gifts
    /// when it first shows: a new one that does may need another seed.
    static constexpr int kSeed = 2;
    /// The chance of the first journey, whose player at level 50 also meets the mysterious treasure, the endless offer
    /// and the lucky wheel.
    static constexpr int kLosesTwiceThenWins = 20;
    /// A Monday: the journeys are about saves, and a weekend sale would draw its design from their chance.
    static constexpr char kFirstDay[] = "2026-12-28T12:00:00Z";
    /// Its noon, in seconds since 1970.
    static constexpr long long kNoon = 1798459200;
    static constexpr long long kDay = 24 * 60 * 60;
    /// What the first chest needs, as the game's configuration says.
    static constexpr int kFirstChestStars = 15;

    static JourneyPlan purchaseAndChest();
    /// The player that the plan makes, in a folder of its own.
    explicit Journey(JourneyPlan plan = purchaseAndChest());

    const std::string& script() const { return plan_.script; }

    /// A copy of the player as it was before the journey.
    std::string freshCopy(const std::string& name) const;
    /// The options of a driver that plays in the folder, on the journey's day or on another.
    std::string optionsFor(const std::string& data) const;
    std::string optionsFor(const std::string& data, const std::string& day) const;
    /// Launches the game on what the folder holds, lets a purchase that was left pending arrive, goes home through
    /// whatever the hub opens, as a player would, or does what the plan's next launch does, and says where the player
    /// stands. Nothing when the launch printed an
    /// error or found no way home.
    std::optional<Progress> relaunch(const std::string& data) const;

    const engine::TemporaryFolder& folder() const { return folder_; }

private:
    JourneyPlan plan_;
    engine::TemporaryFolder folder_;
    std::string seed_;
};

/// Without adverts and the offers that would stand in a journey's way.
constexpr char kQuiet[] = R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})";

/// A journey whose player is made, and plays, under the same host's settings.
JourneyPlan planOf(std::string seed, const std::string& host, std::string script, std::optional<int> chance = {},
                   std::optional<std::string> firstDay = {});

/// Gives the player's star chest that many stars.
void setChestStars(const std::string& data, int stars);
/// Changes the JSON that a save file holds.
void editSave(const std::string& file, const std::function<void(std::string& json)>& edit);
/// Sets the number that the pattern's first group finds in the JSON of a save file.
void setSavedNumber(const std::string& file, const std::string& pattern, int value);
/// Writes a save file that holds the JSON.
void writeSave(const std::string& file, const std::string& json);

/// The last `state` line in a driver's output.
std::optional<Progress> lastProgress(const std::string& out);

/// Every save file in the folder, main and backup.
std::vector<std::string> saveFilesIn(const std::string& data);
/// The copy of a main save: "Data/Backup/leveldatabk_1.bin" for "Data/leveldata_1.bin".
std::string backupOf(const std::string& mainPath);
/// The bytes of every save file in the folder, by its path within the folder.
using Saves = std::map<std::string, engine::Bytes>;
Saves savesIn(const std::string& data);

}  // namespace plumvale
