#include "robust/YearPlayer.h"

#include <algorithm>
#include <optional>
#include <regex>

#include "engine/system/Files.h"

namespace plumvale {
namespace {

/// The most pop-ups that one chain may show before the player goes home through the rest.
constexpr int kMostPopups = 12;
/// The most rounds of one level: the bot's play, then more moves bought.
constexpr int kMostRounds = 3;
constexpr int kMergeActions = 8;
/// The most moves of a keen player's visit to the board, and the waits for its producers to recharge.
constexpr int kMostKeenMoves = 2500;
constexpr int kMostRechargeWaits = 100;
constexpr int kRechargeWaitSeconds = 30;
/// Seconds from a win to its success screen, at most, and those that the player watches before it skips the rest.
constexpr int kLongestBonusTime = 60;
constexpr int kWatchesTheBonusTime = 15;
constexpr double kTakesTheOffer = 0.5;
constexpr double kOpensAButton = 0.6;
constexpr double kGoesToTheMap = 0.7;
constexpr double kOpensAStore = 0.2;
constexpr char kLevelScene[] = "GameLayer";
constexpr double kPlaysAModeLevel = 0.5;
constexpr char kSuccessScreen[] = "GameSuccessLayer";
constexpr char kLeavesTheSuccess[] = "Next level";
constexpr double kGivesTheLadderUp = 0.3;
/// Seconds from a mode's Play to its level, which may open after a flight, at most.
constexpr int kLongestWayIntoALevel = 30;
constexpr char kLevelMap[] = "MainMenuLayer";
constexpr char kTown[] = "TownLayer";
constexpr char kMergeScene[] = "MergeGameLayer";
constexpr char kMergeMap[] = "MergeMenuItem";
constexpr char kMergeTutorial[] = "MergeGuideLayer";
/// The spine on an order card that can be handed in.
constexpr char kHandIn[] = "MergeOrderSubmit";
/// What the strip under the board offers for the selected item: to sell it for cash, or to remove one worth nothing.
constexpr const char* kMakesRoom[] = {"MergeSellButton", "MergeGameLayer/ItemInfo/button_delete.png"};
/// What a producer's tap without energy opens: the energy sale, or the energy store.
const std::regex kOutOfEnergy("EnergySaleAlert.*|MergeEnergyStoreAlert");
/// The board's way back to the map, whose saves keep what was done on the board.
constexpr char kLeavesTheBoard[] = "MergeGameLayer/button_back.png";
/// The map's counters, which open the coin store and the life store, and the button of a running coupon.
constexpr char kCoinStore[] = "MainCoinPanel";
constexpr char kLifeStore[] = "MainLifePanel";
constexpr char kCoupon[] = "LuckyCouponMenuItem";
/// The buttons of the features' own screens that open what they sell: the season pass's golden ticket.
constexpr const char* kSellingButtons[] = {"GoldCardMenuItem"};
constexpr char kNoDialog[] = "null";
/// What shows over the board as the bonus time begins, and the button that skips it.
constexpr char kWinBanner[] = "LevelCompletedAlert";
constexpr char kSkipsTheBonusTime[] = "SkipBonusMenuItem";

/// What a step that waits for the one before it shows on its button.
constexpr char kPadlock[] = "/lock.png";
/// The button of a step that a feature's screen gives for nothing.
constexpr char kFreeStep[] = "Free";
/// The most steps that one visit to a feature's screen takes.
constexpr int kMostStepsOnAScreen = 12;
/// Longer than the host's store holds a payment back.
constexpr char kWaitForAHeldPayment[] = "wait 21";

/// A mode whose levels are played from its own screen, each in a game layer that shows the mode's own level number.
struct Mode {
    const char* feature;
    const char* screen;
    const char* levelButton;
    /// The frame that marks the button of the level to play, the only one that takes a tap.
    const char* current;
    const char* startDialog;
    const char* scene;
    /// The screen's button that ends a run and pays what it has gathered; none where stages pay as they are won.
    const char* givesUp;
    /// What the screen shows over each of the prizes of which a won level has the player open one, which takes no
    /// back; none where a win pays no such choice.
    const char* prize;
};
const Mode kModes[] = {
    {"challenge levels", "ChallengeLevelsLayer", "ChallengeLevelMenuItem", "/levelBg_2.png", "GameStartAlert",
     "ChallengeGameLayer", nullptr, nullptr},
    {"dream ladder", "DreamlandLayer", "DreamlandLevelMenuItem", "/button_level_2.png", "DreamlandLevelStartAlert",
     "DreamlandGameLayer", "Give up", "Effect_DreamlandReward:"},
};

const Mode* modeOnScreen(const std::string& scene) {
    const auto mode = std::ranges::find(kModes, scene, &Mode::screen);
    return mode == std::end(kModes) ? nullptr : &*mode;
}

const Mode* modeInLevel(const std::string& scene) {
    const auto mode = std::ranges::find(kModes, scene, &Mode::scene);
    return mode == std::end(kModes) ? nullptr : &*mode;
}

bool isLevelScene(const std::string& scene) {
    return scene == kLevelScene || modeInLevel(scene);
}

/// Labels of buttons that decline, leave or end the game: a player who takes an offer taps none of these.
const std::regex kDeclines(R"re(^(Quit|Exit|No|Close|Cancel|Later|No thanks|Give up|Leave|Settings|\s*)$)re",
                           std::regex::icase);

bool isButton(const TreeNode& node) {
    return node.className.find("Item") != std::string::npos || node.className.find("Button") != std::string::npos;
}

/// Whether a node under the button, whose nodes follow it deeper, shows that frame.
bool holds(const std::vector<TreeNode>& dialog, std::size_t button, const std::string& frame) {
    for (std::size_t at = button + 1; at < dialog.size() && dialog[at].depth > dialog[button].depth; ++at)
        if (dialog[at].text.ends_with(frame)) return true;
    return false;
}

/// The first button of that class that shows the frame.
std::optional<std::size_t> buttonShowing(const std::vector<TreeNode>& screen, const std::string& className,
                                         const std::string& frame) {
    for (std::size_t at = 0; at < screen.size(); ++at)
        if (screen[at].className == className && holds(screen, at, frame)) return at;
    return std::nullopt;
}

/// The labels of the buttons of a dialog's nodes: texts under a node whose class names a button or a menu item.
std::vector<TreeNode> buttonLabels(const std::vector<TreeNode>& dialog) {
    std::vector<TreeNode> labels;
    std::vector<std::size_t> ancestors;
    for (std::size_t at = 0; at < dialog.size(); ++at) {
        const TreeNode& node = dialog[at];
        while (!ancestors.empty() && dialog[ancestors.back()].depth >= node.depth) ancestors.pop_back();
        const bool inButton =
            std::ranges::any_of(ancestors, [&](std::size_t above) { return isButton(dialog[above]); });
        // A step of a sale that waits for the one before it shows its price on a locked button, which takes no tap: one
        // under a node that says so, or one that shows a padlock.
        const bool locked = std::ranges::any_of(ancestors, [&](std::size_t above) {
            return dialog[above].className.find("Locked") != std::string::npos ||
                   (isButton(dialog[above]) && holds(dialog, above, kPadlock));
        });
        // Frame names are paths; a label is not.
        const bool isLabel = !node.text.empty() && node.text.find('/') == std::string::npos;
        if (inButton && !locked && isLabel && !std::regex_match(node.text, kDeclines)) labels.push_back(node);
        ancestors.push_back(at);
    }
    return labels;
}

std::string point(double x, double y) {
    return std::to_string(x) + " " + std::to_string(y);
}

std::string middleOf(const TreeNode& node) {
    return point(node.x + node.width / 2, node.y + node.height / 2);
}

/// What taps the buttons: a label by its text, or, for prices, which steps of a sale may share, by its place.
std::vector<std::string> taps(const std::vector<TreeNode>& labels, bool prices) {
    std::vector<std::string> taps;
    for (const TreeNode& label : labels) {
        if (!prices) {
            taps.push_back(label.text);
        } else if (label.text.starts_with('$')) {
            taps.push_back(middleOf(label));
        }
    }
    return taps;
}

/// The middle of the label with that text that stands under no node of the class to avoid, as a point to tap.
std::optional<std::string> pointOfLabel(const std::vector<TreeNode>& dialog, const std::string& text,
                                        const std::string& avoid) {
    std::vector<const TreeNode*> ancestors;
    for (const TreeNode& node : dialog) {
        while (!ancestors.empty() && ancestors.back()->depth >= node.depth) ancestors.pop_back();
        const bool avoided =
            std::ranges::any_of(ancestors, [&](const TreeNode* above) { return above->className == avoid; });
        if (node.text == text && !avoided) return middleOf(node);
        ancestors.push_back(&node);
    }
    return std::nullopt;
}

bool has(const std::vector<TreeNode>& tree, const std::string& what) {
    return std::ranges::any_of(tree, [&](const TreeNode& node) { return node.className == what || node.text == what; });
}

}  // namespace

YearPlayer::YearPlayer(std::string data, std::string hostFile, double watchdogSeconds, CoinLedger& ledger,
                       Calendar& calendar, Sales& sales)
    : data_(std::move(data)),
      hostFile_(std::move(hostFile)),
      watchdog_(watchdogSeconds),
      ledger_(ledger),
      calendar_(calendar),
      sales_(sales) {}

void YearPlayer::fault(const std::string& what) {
    faults_.push_back("day " + std::to_string(session_.moment.day) + " (" + session_.time + "): " + what);
    over_ = true;
}

bool YearPlayer::ask(const std::string& command) {
    if (over_) return false;
    ++actions_;
    const std::optional<Answer> answer = run_->ask(command);
    if (!answer) {
        const int status = run_->finish();
        fault("'" + command + "' ended the run with status " + std::to_string(status) + ": " + run_->failure() +
              "\nthe session's script:\n" + run_->script());
        return false;
    }
    answer_ = *answer;
    const StateLine before = state_;
    state_ = readState(answer_.state);
    // A mode's level shows its own number, which is not the player's level.
    if (!modeInLevel(state_.scene)) level_ = state_.level;
    if (diary_) *diary_ << command << '\n' << (command == "tree" ? "" : answer_.out) << answer_.state << '\n';
    const std::string where = "day " + std::to_string(session_.moment.day) + ", after '" + command + "'";
    for (const CoinChange& change : ledger_.check(data_ + "/host.log", state_.coins, level_, where)) {
        if (!change.spent) calendar_.paid(now(), change.scene, change.coins, actions_);
    }
    const std::optional<int> energyGained = looked_ ? std::optional<int>(state_.energy - before.energy) : std::nullopt;
    // What was bought, was bought in the dialog in front, or on the screen itself.
    const std::string& seller = before.dialog == kNoDialog ? before.scene : before.dialog;
    sales_.check(data_ + "/host.log", looked_ ? seller : kNoDialog, energyGained, where);
    looked_ = true;
    return true;
}

std::vector<TreeNode> YearPlayer::tree() {
    if (!ask("tree")) return {};
    return readTree(answer_.out);
}

Moment YearPlayer::now() const {
    return {session_.moment.day, session_.moment.weekday, level_, session_.moment.minute};
}

bool YearPlayer::chance(double probability) {
    return std::bernoulli_distribution(probability)(*chance_);
}

bool YearPlayer::inPlayableLevel() const {
    return isLevelScene(state_.scene) && state_.dialog == kNoDialog && state_.moves > 0;
}

bool YearPlayer::play(const Session& session, std::mt19937& draws) {
    session_ = session;
    chance_ = &draws;
    over_ = false;
    looked_ = false;
    run_ = std::make_unique<Conversation>(std::vector<std::string>{"--seed", std::to_string(session.seed), "--time",
                                                                   session.time, "--data", data_, "--host", hostFile_},
                                          watchdog_);
    ledger_.launched();
    sales_.launched(session.moment, session.store);
    if (diary_) {
        *diary_ << "== day " << session.moment.day << ": --seed " << session.seed << " --time " << session.time << "\n"
                << engine::Files::readText(hostFile_).value_or("") << '\n';
    }
    if (ask("wait 3")) answerPopups();
    // A feature may show its own screen by itself.
    playMode();
    buyOnScreen();
    if (inPlayableLevel()) playLevel();
    if (!over_ && (session.keen || chance(kOpensAButton))) tour();
    for (int level = 0; level < session.levels && !over_; ++level) playNextLevel();
    // However the session went, the way home leads to a hub, or to a level that waits for a move.
    ask("home 60");
    if (over_) return false;
    const int status = run_->finish();
    if (status != 0) fault("the run ended with status " + std::to_string(status) + ": " + run_->failure());
    return !over_;
}

void YearPlayer::answerPopups() {
    for (int shown = 0; shown < kMostPopups && !over_; ++shown) {
        if (state_.dialog == kNoDialog) return;
        const std::string dialog = state_.dialog;
        const Moment moment = now();
        calendar_.sawDialog(moment, dialog);
        const std::vector<TreeNode> offer = subtreeOf(tree(), dialog);
        sales_.sawDialog(moment, dialog, offer);
        if (sales_.waitsForACredit(dialog, offer)) {
            // Its prices take no tap until the payment that the store holds back has come and been credited, which
            // the dialog shows as it comes.
            if (!ask(kWaitForAHeldPayment)) return;
            continue;
        }
        const std::vector<TreeNode> labels = buttonLabels(offer);
        // A price that buys what the year has not yet bought with the store's next answer, or any button.
        std::vector<std::string> choices = taps(buttonLabels(sales_.pricedPart(dialog, offer)), true);
        if (choices.empty() || !sales_.wants(dialog, offer)) {
            choices = chance(kTakesTheOffer) ? taps(labels, false) : std::vector<std::string>{};
            // Any button of a sale may buy, as its discount's badge does.
            if (sales_.leavesAlone(dialog, offer)) choices.clear();
        }
        if (!choices.empty()) {
            const std::string& label =
                choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(*chance_)];
            if (!ask("tap " + label) || !ask("wait 2")) return;
            continue;
        }
        if (!ask("back") || !ask("wait 1")) return;
        // A mode's success screen takes no back: its one way on leads to the mode's screen.
        if (state_.dialog == kSuccessScreen && modeInLevel(state_.scene)) {
            if (!ask(std::string("tap ") + kLeavesTheSuccess) || !ask("wait 3")) return;
            continue;
        }
        if (state_.dialog == dialog) break;
    }
    ask("home 60");
}

void YearPlayer::playLevel() {
    // A mode's level counts for the mode however the player came to it.
    const Mode* mode = modeInLevel(state_.scene);
    const bool won = playRounds();
    if (!mode) return;
    calendar_.playedInMode(mode->feature, won);
    choosePrize();
}

/// A mode's screen that shows the prizes of a won level waits for one to be opened.
void YearPlayer::choosePrize() {
    const Mode* mode = modeOnScreen(state_.scene);
    if (!mode || !mode->prize || state_.dialog != kNoDialog) return;
    std::vector<TreeNode> prizes;
    for (const TreeNode& node : tree())
        if (node.text.starts_with(mode->prize)) prizes.push_back(node);
    if (prizes.empty()) return;
    const TreeNode& prize = prizes[std::uniform_int_distribution<std::size_t>(0, prizes.size() - 1)(*chance_)];
    if (ask("tap " + middleOf(prize)) && ask("wait 4")) answerPopups();
}

bool YearPlayer::playRounds() {
    for (int round = 0; round < kMostRounds && inPlayableLevel(); ++round) {
        if (!ask("autoplay")) return false;
        // A won level plays its bonus time before its end shows: a success screen, or the map.
        if (answer_.out.starts_with("won")) {
            const auto playsOn = [this] {
                return isLevelScene(state_.scene) && (state_.dialog == kNoDialog || state_.dialog == kWinBanner);
            };
            for (int waited = 0; waited < kLongestBonusTime && playsOn() && ask("wait 1"); ++waited) {
                // Cascades can make specials for a long while: a player taps to see the result.
                if (waited >= kWatchesTheBonusTime && has(tree(), kSkipsTheBonusTime))
                    ask(std::string("tap ") + kSkipsTheBonusTime);
            }
            if (ask("wait 2")) answerPopups();
            return true;
        }
        if (!ask("wait 3")) return false;
        answerPopups();
    }
    return false;
}

bool YearPlayer::onAHub() const {
    return state_.scene == kLevelMap || state_.scene == kTown;
}

void YearPlayer::playNextLevel() {
    if (!ask("home 60")) return;
    if (isLevelScene(state_.scene)) {
        playLevel();
        return;
    }
    if (!onAHub() || !has(tree(), "PlayMenuItem")) return;
    if (!ask("tap PlayMenuItem") || !ask("wait 2")) return;
    const std::vector<TreeNode> start = subtreeOf(tree(), "GameStartAlert");
    // The Play that starts the level at once, beside the one that first shows a video for a booster.
    if (const auto play = pointOfLabel(start, "Play", "VideoBoosterMenuItem")) {
        // The level that brings the boosters before a level shows them first, and waits for one to be chosen.
        if (has(start, "PreBoosterGuide") && (!ask("tap PreBoosterMenuItem") || !ask("wait 1"))) return;
        if (!ask("tap " + *play) || !ask("wait 3")) return;
    } else {
        answerPopups();
    }
    if (state_.scene == kLevelScene) playLevel();
}

/// The town's buttons are the map's, but for the modes that only the map shows: the tour starts from the map, as a
/// player would go there now and then.
void YearPlayer::tour() {
    if (!ask("home 60")) return;
    // A keen player comes for the merge board first, from either hub.
    if (session_.keen && has(tree(), kMergeMap)) openButton(kMergeMap);
    if (state_.scene == kTown && chance(kGoesToTheMap) && has(tree(), "MatchMapMenuItem")) {
        if (!ask("tap MatchMapMenuItem") || !ask("wait 2")) return;
        answerPopups();
    }
    if (state_.scene == kTown) return playTown();
    if (state_.scene != kLevelMap) return;
    std::vector<TreeNode> map = tree();
    std::set<std::string> classes;
    for (const TreeNode& node : map) classes.insert(node.className);
    calendar_.sawHub(now(), classes);

    std::vector<std::string> buttons = Calendar::featureButtons();
    std::ranges::shuffle(buttons, *chance_);
    for (const std::string& button : buttons) {
        if (over_) return;
        if (classes.contains(button) && chance(kOpensAButton)) openButton(button);
    }
    // One who holds a coupon comes for the coin store.
    if (!over_ && (classes.contains(kCoupon) || chance(kOpensAStore))) openButton(kCoinStore);
    if (!over_ && chance(kOpensAStore)) openButton(kLifeStore);
}

void YearPlayer::openButton(const std::string& button) {
    if (!ask("home 60") || !onAHub() || !has(tree(), button)) return;
    if (!ask("tap " + button) || !ask("wait 2")) return;
    playScreen();
}

/// Whatever the button led to: a level, the merge board, the town, a feature's screen or dialogs.
void YearPlayer::playScreen() {
    if (state_.scene == kMergeScene) {
        session_.keen ? playMergeUntilTheEnergyRunsOut() : playMerge();
        answerPopups();
        if (state_.scene == kMergeScene && has(tree(), kLeavesTheBoard) && ask(std::string("tap ") + kLeavesTheBoard))
            ask("wait 2");
    }
    // What the button opened comes first: the town's signs stand behind it.
    answerPopups();
    if (state_.scene == kTown) playTown();
    answerPopups();
    if (inPlayableLevel()) playLevel();
    playMode();
    buyOnScreen();
}

/// On a mode's screen, now and then its next level, and on the dream ladder, now and then the run given up for its
/// pot.
void YearPlayer::playMode() {
    const Mode* mode = modeOnScreen(state_.scene);
    if (!mode) return;
    choosePrize();
    if (state_.dialog != kNoDialog) return;
    if (mode->givesUp && has(tree(), mode->givesUp) && chance(kGivesTheLadderUp)) {
        if (ask(std::string("tap ") + mode->givesUp) && ask("wait 2")) answerPopups();
        return;
    }
    if (!chance(kPlaysAModeLevel)) return;
    const std::vector<TreeNode> screen = tree();
    const std::optional<std::size_t> level = buttonShowing(screen, mode->levelButton, mode->current);
    if (!level || !ask("tap " + middleOf(screen[*level])) || !ask("wait 2")) return;
    const std::optional<std::string> play =
        pointOfLabel(subtreeOf(tree(), mode->startDialog), "Play", "VideoBoosterMenuItem");
    // Without the energy for a level, the tap opens the energy's offer in place of the level's start.
    if (!play) return answerPopups();
    if (!ask("tap " + *play)) return;
    for (int waited = 0; waited < kLongestWayIntoALevel && state_.scene != mode->scene; ++waited)
        if (!ask("wait 1")) return;
    if (!inPlayableLevel()) return answerPopups();
    playLevel();
    answerPopups();
}

/// A feature's own screen that sells: its steps in turn, those given for nothing and those priced that the year wants,
/// or else the button that opens its offer.
void YearPlayer::buyOnScreen() {
    for (int step = 0; step < kMostStepsOnAScreen; ++step) {
        if (over_ || state_.dialog != kNoDialog || onAHub() || isLevelScene(state_.scene) ||
            state_.scene == kMergeScene)
            return;
        const std::vector<TreeNode> screen = tree();
        sales_.sawDialog(now(), state_.scene, screen);
        const std::vector<TreeNode> labels = buttonLabels(screen);
        const auto free = std::ranges::find(labels, kFreeStep, &TreeNode::text);
        const std::vector<std::string> prices = taps(labels, true);
        std::string button;
        if (free != labels.end() && sales_.sells(state_.scene, screen)) {
            button = middleOf(*free);
        } else if (sales_.waitsForACredit(state_.scene, screen)) {
            // Its price takes no tap until the payment that the store holds back has come and been credited.
            if (!ask(kWaitForAHeldPayment)) return;
            continue;
        } else if (!prices.empty() && sales_.wants(state_.scene, screen)) {
            button = prices[std::uniform_int_distribution<std::size_t>(0, prices.size() - 1)(*chance_)];
        } else {
            for (const char* selling : kSellingButtons)
                if (has(screen, selling) && chance(kTakesTheOffer)) button = selling;
            if (!button.empty() && ask("tap " + button) && ask("wait 2")) answerPopups();
            return;
        }
        if (!ask("tap " + button) || !ask("wait 2")) return;
        answerPopups();
    }
}

/// Taps the buildings' signs in view, which build with the cash that the merge board earns.
void YearPlayer::playTown() {
    // A tap on a sign behind a dialog would land on the dialog.
    if (state_.dialog != kNoDialog) return;
    constexpr double kScreenWidth = 480, kScreenHeight = 853;
    std::vector<TreeNode> signs;
    for (const TreeNode& node : tree()) {
        const bool inView =
            node.x >= 0 && node.y >= 0 && node.x + node.width <= kScreenWidth && node.y + node.height <= kScreenHeight;
        if (node.className == "TownBuildingBuildItem" && inView) signs.push_back(node);
    }
    if (signs.empty()) return;
    const TreeNode& sign = signs[std::uniform_int_distribution<std::size_t>(0, signs.size() - 1)(*chance_)];
    if (ask("tap " + middleOf(sign)) && ask("wait 2")) answerPopups();
}

/// A few moves on the board, each followed by what it shows.
void YearPlayer::playMerge() {
    unmergeable_.clear();
    // The board's items stand behind what opened with it.
    answerPopups();
    for (int action = 0; action < kMergeActions && !over_ && state_.scene == kMergeScene; ++action) {
        if (!mergeMove(false)) return;
        ask("wait 1");
        answerPopups();
    }
}

/// Taps the producers until the energy is spent, merging and handing in to make room, and waits for them to recharge;
/// the tap that finds no energy opens the energy sale, or the energy store, and the visit ends with it.
void YearPlayer::playMergeUntilTheEnergyRunsOut() {
    session_.keen = false;
    unmergeable_.clear();
    int waits = 0;
    for (int move = 0; move < kMostKeenMoves && !over_ && state_.scene == kMergeScene; ++move) {
        if (state_.dialog != kNoDialog) {
            // What a tap without energy opens ends the visit; the board's other dialogs do not.
            const bool outOfEnergy = std::regex_match(state_.dialog, kOutOfEnergy);
            answerPopups();
            if (outOfEnergy) return;
            continue;
        }
        if (mergeMove(true)) continue;
        if (++waits > kMostRechargeWaits || !ask("wait " + std::to_string(kRechargeWaitSeconds))) return;
    }
}

/// Sells or removes the board's least item, as the strip under the board offers.
bool YearPlayer::makeRoom(const MergeTiles& board) {
    const std::optional<Tile> item = board.lowestFree();
    // A tap on the item that is selected already takes the selection off.
    for (int tap = 0; tap < 2 && item; ++tap) {
        if (!ask("tap " + board.pointOf(*item)) || !ask("wait 0.3")) return false;
        const std::vector<TreeNode> strip = tree();
        for (const char* button : kMakesRoom)
            if (has(strip, button)) return ask(std::string("tap ") + button) && ask("wait 0.5");
    }
    return false;
}

bool YearPlayer::mergeMove(bool keen) {
    const std::vector<TreeNode> screen = tree();
    // A tutorial's steps can lead to the town and its dialogs: `home` goes through them all.
    if (has(screen, kMergeTutorial)) return ask("home 60");
    if (!ask("merge")) return false;
    const MergeTiles board(answer_.out, screen);
    const auto handIn =
        std::ranges::find_if(screen, [](const TreeNode& node) { return node.text.starts_with(kHandIn); });
    if (handIn != screen.end()) return ask("tap " + point(handIn->x, handIn->y)) && ask("wait 2");
    const std::optional<std::pair<Tile, Tile>> pair = board.pair(unmergeable_);
    const std::vector<Tile> producers = board.readyProducers();
    const bool produces = board.hasEmptyTile() && !producers.empty();
    if (pair && (keen || !produces || chance(kTakesTheOffer))) {
        const std::string before = answer_.out;
        if (!ask("drag " + board.pointOf(pair->first) + " " + board.pointOf(pair->second)) || !ask("wait 0.5") ||
            !ask("merge"))
            return false;
        // Items alike at their chain's last level, or a locked one that takes no merge, stay as they were.
        if (answer_.out == before) unmergeable_.insert(pair->first.item);
        return true;
    }
    if (!produces) return keen && makeRoom(board);
    // Two taps in a row make an item.
    const std::string at =
        board.pointOf(producers[std::uniform_int_distribution<std::size_t>(0, producers.size() - 1)(*chance_)]);
    return ask("tap " + at) && ask("tap " + at) && ask("wait 0.3");
}

}  // namespace plumvale
