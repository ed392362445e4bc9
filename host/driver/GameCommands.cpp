/*
 * Holds the script commands that open and play levels, walk through screens and tutorials, and
 * print the player's state. Each takes an Invocation and returns a Failure, empty when it worked;
 * the playing itself is left to the helpers in host::player, which this code calls and whose
 * results it turns into messages. Commands for an open level go through inLevel, which checks the
 * numbers and finds the GameLayer for them. Most commands first call awaitScreen, so that they do
 * not look at the game while the splash or a change of screens is still on.
 */
#include <filesystem>

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/system/Clock.h"
#include "game/scene/GameLayer.h"
#include "host/common/Numbers.h"
#include "host/driver/Command.h"
#include "host/driver/Holdings.h"
#include "host/driver/Monkey.h"
#include "host/player/BoardPlay.h"
#include "host/player/Bot.h"
#include "host/player/LevelPlay.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "host/player/TutorialPlay.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelFiles.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "level/config/LevelCfg.h"
#include "liveops/bonuses/StarChestData.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/economy/MergeEnergyBoostData.h"
#include "merge/economy/MergeStoreData.h"
#include "merge/items/MergeBoxData.h"
#include "merge/pinata/PinataPartyData.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTempInventoryData.h"
#include "merge/storage/MergeTilePageData.h"
#include "startup/SplashLayer.h"
#include "town/TownData.h"
#include "town/TownLevel.h"
#include "ui/screen/AlertBoard.h"

using namespace plumvale;

namespace host {
namespace {

/// The splash loads the saves, and is done long before this.
constexpr double kLongestSplash = 5;

// Waits until no transition runs and no splash is on the stage. Running out of time is not
// reported: the command goes on with the scene that is there, and its own checks decide.
void awaitScreen() {
    const auto isSettled = [] {
        return !dynamic_cast<Transition*>(Stage::runningScene()) && !player::find<SplashLayer>();
    };
    std::ignore = player::waitUntil(isSettled, kLongestSplash);
}

/// A level file as the game ships it (JSON) or as the editor writes it (a property list).
LevelCfg* readLevelFile(const std::string& path) {
    const std::string full = std::filesystem::absolute(path).string();
    // The comparison is exact, so any other extension, .PLIST included, is read as JSON.
    if (std::filesystem::path(path).extension() == ".plist") {
        VTDictionary* root = VTPlistHelper::createDictionaryWithPlist(full);
        if (!root) return nullptr;
        // The package's copies for the editor are named by their level, and do not say it.
        if (!root->objectForKey(LevelCfg::kLevelCfgKey_LevelID))
            root->setValueForKey(levelNumberOfFile(path), LevelCfg::kLevelCfgKey_LevelID);
        // A number that the file does state is kept, whatever the file is called.
        return LevelCfg::createWithCfg(root);
    }
    const VTJsonObject* root = VTJson::parseFile(full);
    // JSON whose top level is not a dictionary is refused like a file that does not parse, and the
    // caller gets null for both.
    return root && root->isDictionary() ? LevelCfg::createWithCfg(root->dictionaryValue()) : nullptr;
}

/// The level of that number, as the player's own or, beyond the game's last, as the level editor's play-test plays
/// its files: a win records nothing, for there is no such level to record.
Level* levelToPlay(int levelID, LevelCfg* file) {
    // A level is played as by somebody who has come that far: its tutorial may need a booster.
    UserData& user = *DataManager::currentUser();
    // Progress is only ever raised. For a player at level 12, asking for 40 unlocks up to 40 and
    // asking for 5 changes nothing; a file beyond the last level unlocks up to kMaxLevelID.
    const int reached = std::min(levelID, kMaxLevelID);
    if (reached > user.getCurrentLevelID()) user.unlockAllLevels(reached);
    Level* chosen = levelID <= kMaxLevelID ? user.getLevelWithID(levelID) : EditerLevel::createWithLevelID(levelID);
    // The file is null here when the level was asked for by its number.
    chosen->setLevelCfg(file);
    return chosen;
}

Failure level(const Invocation& call) {
    if (call.words.empty()) return kBadArguments;
    awaitScreen();
    // The whole text is used and not its first word, so a path may contain spaces. It counts as a
    // level number only if all of it is one: 12 is a number, 12.json a file.
    const std::optional<int> number = parseNumber<int>(call.text);
    LevelCfg* file = number ? nullptr : readLevelFile(call.text);
    if (!number && !file) return "no level can be read from " + call.text;
    const int levelID = number ? *number : file->getLevelID();
    // The upper limit holds only for a bare number, which has no file to supply a level past the
    // game's last.
    if (levelID < 1 || (!file && levelID > kMaxLevelID)) {
        return formatText("levels run from 1 to %d; a level file of the editor may go beyond", kMaxLevelID);
    }

    Level* chosen = levelToPlay(levelID, file);
    chosen->checkBonusReward();
    GameLayer* scene = player::enterLevel(chosen);
    if (!scene || !player::awaitTurn(*scene)) return "the level did not start";
    return {};
}

// Wraps a function that needs an open level into one of the type that Command::run holds, with the
// function and its count of numbers fixed at compile time. With the default count of 0, any
// argument at all is refused. Arguments are checked before the wait, so a wrong call costs no game
// time.
template <Failure (*run)(GameLayer&, const Invocation&), std::size_t numbers = 0>
Failure inLevel(const Invocation& call) {
    if (!call.hasNumbers(numbers)) return kBadArguments;
    awaitScreen();
    // Held by a Retained, not a bare pointer, because run plays on and uses the scene again
    // afterwards, when the level may have been left.
    const Retained<GameLayer> scene = player::find<GameLayer>();
    return scene ? run(*scene, call) : "no level is open";
}

Failure swap(GameLayer& scene, const Invocation& call) {
    const std::vector<double>& numbers = *call.numbers;
    // The range is checked on the doubles, before the casts below cut off any fraction: -0.5 is
    // refused, while 2.7 means 2.
    if (std::ranges::any_of(numbers, [](double index) { return index < 0 || index > kMaxTileIndex; }))
        return kBadArguments;
    const auto cellAt = [&](int first) {
        return TilePoint(static_cast<int>(numbers[first]), static_cast<int>(numbers[first + 1]));
    };
    // The first two numbers are the piece and the last two its target, so "swap 3 4 3 5" drags
    // from 3, 4 to 3, 5. The board is not awaited here; the command settle does that.
    player::swapCells(*scene.getItemLayer(), cellAt(0), cellAt(2));
    return {};
}

// Needs both a board at rest and a level that takes input again. On failure the message lists what
// still keeps the board busy, each holder after a semicolon.
Failure settleBoard(GameLayer& scene) {
    if (player::settle(*scene.getItemLayer()) && player::awaitTurn(scene)) return {};
    std::string failure = "the board did not come to rest";
    for (const std::string& holder : scene.getItemLayer()->busyHolders()) failure += "; " + holder;
    return failure;
}

Failure settle(GameLayer& scene, const Invocation&) {
    return settleBoard(scene);
}

Failure move(GameLayer& scene, const Invocation&) {
    // The level must be ready for input before the bot picks its move, and a level that never gets
    // there is told apart from a board without moves.
    if (!player::awaitTurn(scene)) return "the level takes no move";
    if (!player::playBestMove(*scene.getItemLayer())) return "the board has no move";
    return settleBoard(scene);
}

Failure board(GameLayer& scene, const Invocation& call) {
    call.out << player::boardText(*scene.getItemLayer());
    return {};
}

Failure autoplay(GameLayer& scene, const Invocation& call) {
    // Three outcomes: no value if the level never ended, otherwise won or lost. A lost level is
    // printed and is no failure, so the script goes on.
    const std::optional<bool> won = player::autoplay(scene);
    if (!won) return "the level came to no end";
    call.out << (*won ? "won" : "lost") << '\n';
    return {};
}

// Gives a JSON value, quotes included: a class name as a string, or a bare null when there is no
// node.
std::string quotedClass(const Node* node) {
    return node ? '"' + player::className(*node) + '"' : "null";
}

/// The steps of chained offers that were paid for and wait on their screens to be claimed.
int owedSteps(UserData& user) {
    const auto owed = [](const OfferStep* step) { return step && step->isPurchased() && !step->isClaimed() ? 1 : 0; };
    const EndlessSaleData* sale = user.getEndlessSaleData();
    const EndlessTreasureData* treasure = user.getEndlessTreasureData();
    return (sale ? owed(sale->getCurrentReward()) : 0) + (treasure ? owed(treasure->getCurrentReward()) : 0);
}

/// The items on the board that are bubbles, which burst unless they are bought.
int bubbles(MergeData& merge) {
    return static_cast<int>(std::ranges::count_if(merge.getTilePageData()->getItemDatas(),
                                                  [](const auto& entry) { return entry.second->isItemBubble(); }));
}

/// The pinata party's bats, and the pinata that they hit, counted from 1: none without a party.
struct Party {
    int bats = 0;
    int pinata = 0;
};

Party pinataParty(MergeData& merge) {
    PinataPartyData* party = merge.getPinataPartyData();
    // Without an active party both numbers are 0, which cannot be mistaken for a pinata, as those
    // count from 1.
    if (!party->isActive()) return {};
    return {party->getBatCount(), party->getIndex()};
}

Failure state(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    awaitScreen();
    UserData& user = *DataManager::currentUser();
    const GameLayer* scene = player::find<GameLayer>();
    // Inside a level, the number, moves and score come from the level being played. Elsewhere the
    // number is the one the player has reached, and the other two are 0.
    Level* played = scene ? scene->getLevel() : nullptr;
    const StarChestData* chest = user.getStarChestData();
    MergeData* merge = DataManager::currentMergeData();
    const TownLevel* town = DataManager::currentTownData()->getTownLevel();
    const Party party = pinataParty(*merge);
    // The format and its arguments are matched by position alone, so a new key needs its
    // placeholder and its argument at the same place in both lists, and the right type: %lld goes
    // with long long.
    call.out
        << formatText(
               R"({"scene": %s, "dialog": %s, "level": %d, "coins": %d, "lives": %d, "maxLives": %d, "moves": %d, )"
               R"("score": %d, "pending": %d, "owed": %d, "boosters": %lld, "chest": %d, "energy": %d, "cash": %d, )"
               R"("items": %d, "townLevel": %d, "townXP": %lld, "albumClaimed": %d, "starChallengeBought": %d, )"
               R"("shelf": %d, "charges": %d, "bats": %d, "pinata": %d, "slots": %d, "bubbles": %d, )"
               R"("energyBoost": %d})",
               quotedClass(Stage::runningScene()->getChildByTag(kSceneLayerTag)).c_str(),
               quotedClass(player::find<AlertBoard>()).c_str(),
               played ? played->getLevelID() : user.getCurrentLevelID(), user.getCoinCount(), user.getLifeCount(),
               user.getMaxLifeCount(), played ? played->getRemainMoves() : 0, played ? played->getScore() : 0,
               DataManager::sharedAppPurchase()->getPendingTransactions()->count(), owedSteps(user), boostersHeld(user),
               chest ? chest->getChestID() : 0, merge->getEnergyData()->getNumReal(),
               merge->getCashData()->getNumReal(), mergeItemsHeld(*merge), town->getLevel(),
               static_cast<long long>(town->getTotalXP()), MergeItemCollection::sharedInstance()->getClaimedCount(),
               user.getStarChallengeData()->isPurchased(), shelfStock(*merge), producerCharges(*merge), party.bats,
               party.pinata, merge->getInventoryData()->getCapacity(), bubbles(*merge),
               static_cast<int>(merge->getEnergyBoostData()->getEnergyBoost()))
        << '\n';
    return {};
}

/// One row a line, each tile's item as the save writes it, an empty tile as nothing.
Failure mergeBoard(const Invocation& call) {
    if (!call.words.empty()) return kBadArguments;
    awaitScreen();
    const MergeTilePageData* page = DataManager::currentMergeData()->getTilePageData();
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            // The comma comes before every tile but the first, so each row has the same number of
            // commas, and three tiles with an empty middle read as a,,b.
            if (col > 0) call.out << ',';
            if (const MergeItemData* item = page->getItemData(row, col)) call.out << item->getDataString();
        }
        call.out << '\n';
    }
    return {};
}

/// What stands in front of the player: the dialog, a tutorial, or the screen.
std::string inFront() {
    // The order decides the answer: a dialog is named before a tutorial, and both before the
    // screen behind them.
    if (const AlertBoard* dialog = player::find<AlertBoard>()) return player::className(*dialog);
    if (player::isInTutorial()) return "a merge tutorial";
    if (dynamic_cast<const Transition*>(Stage::runningScene())) return "a change of screens";
    const Node* screen = Stage::runningScene()->getChildByTag(kSceneLayerTag);
    return screen ? player::className(*screen) : "no screen";
}

Failure home(const Invocation& call) {
    // The text must be one number as a whole, so a missing time and a second word are both
    // refused.
    const auto seconds = parseNumber<double>(call.text);
    if (!seconds || *seconds < 0) return kBadArguments;
    if (goHome(*seconds)) return {};
    // Asked only after goHome has failed, to tell a game that was quit from one that ran out of
    // time.
    if (Stage::hasEnded()) return "the player has quit the game";
    // The ways out are taken in turn until the time is up: a longer time may yet find one that leads home.
    return formatText("no hub or level took input within %s s, with %s in front", call.text.c_str(), inFront().c_str());
}

Failure guide(const Invocation& call) {
    const auto seconds = parseNumber<double>(call.text);
    if (!seconds || *seconds < 0) return kBadArguments;
    // Each step is shown before it is done, and a screen that a step opened has its own tutorial at the end of its
    // pop-ups.
    constexpr double kReaction = 1;
    constexpr double kPatience = 0.25;
    awaitScreen();
    // The loop has no condition of its own and ends by the returns inside it. The end is fixed
    // once, so steps and waits all use up the same time.
    for (const double end = Clock::steady() + *seconds;;) {
        if (Stage::hasEnded()) return "the player has quit the game";
        if (Clock::steady() > end) {
            if (player::isInTutorial())
                return "the tutorial goes on past its time, or asks for nothing a player can do";
            // A tutorial may end in the dialog that its last step opened, as the store's does; `home` leaves it.
            return player::find<AlertBoard>() ? "a dialog stands in front, which guide leaves open"
                                              : "no hub or level takes input";
        }
        // A step is tried before isHome is asked, so that a hub whose tutorial still has a step to
        // play does not count as the end.
        if (player::playTutorialStep(player::TutorialWay::Follow)) {
            player::wait(kReaction);
        } else if (isHome()) {
            return {};
        } else {
            // Nothing to do yet and not home: something is still opening or moving, so look again
            // after a short wait.
            player::wait(kPatience);
        }
    }
}

Failure reach(const Invocation& call) {
    constexpr double kLongestWait = 30;
    // Without a second word the limit is 30 seconds. A second word that is no number leaves
    // nothing here, and the next line refuses it along with a missing class or a third word.
    const auto seconds = call.words.size() == 2 ? parseNumber<double>(call.words[1]) : kLongestWait;
    if (call.words.empty() || call.words.size() > 2 || !seconds || *seconds < 0) return kBadArguments;
    if (makeWayTo(call.words[0], *seconds)) return {};
    if (Stage::hasEnded()) return "the player has quit the game";
    return "no " + call.words[0] + " came to the front";
}

// A name must not also stand in another group's table, as runCommand takes the first match. Only
// swap gives inLevel a count of numbers; the other level commands take no arguments.
constexpr Command kCommands[] = {
    {"level", "ID | FILE.json | FILE.plist",
     "passes the levels before it, opens the level and runs until it takes input; a file beyond the last level plays "
     "as the level editor's play-test, recording nothing",
     level},
    {"swap", "R C R C", "drags one piece onto another", inLevel<swap, 4>},
    {"settle", "", "runs until the board is at rest", inLevel<settle>},
    {"move", "", "has the bot make one move and waits for the board to rest", inLevel<move>},
    {"autoplay", "", "has a bot play the level, tutorial and all; prints won or lost", inLevel<autoplay>},
    {"board", "", "prints the board as level files write it", inLevel<board>},
    {"merge", "", "prints the merge board, one row a line: each tile's item as the save writes it", mergeBoard},
    {"home", "S",
     "presses back, taps close, no and lone buttons and dialogs without any, and taps on through a tutorial, until a "
     "hub or a level takes input, for S seconds at most",
     home},
    {"reach", "CLASS [S]",
     "leaves the dialogs in front of a node of that class, as home does, until one is in front, for 30 s at most",
     reach},
    {"guide", "S",
     "follows the merge tutorials, tapping what a step lifts or points at, dragging where its hand drags and tapping "
     "on where it waits, until none shows and a hub or a level takes input, for S seconds at most",
     guide},
    {"state", "",
     "prints scene, dialog, level, coins, lives and their most, moves, score, purchases to credit, the star chest, "
     "merge energy and cash, the merge items held, the town's level and experience, the album's entries claimed, "
     "whether the star challenge is bought, what the merge store's shelf still sells, what the board's producers "
     "and open boxes can still make before they wait, the pinata party's bats and pinata, the inventory's "
     "slots, the board's bubbles and the energy boost's level, as JSON",
     state},
};

}  // namespace

std::span<const Command> gameCommands() {
    return kCommands;
}

}  // namespace host
