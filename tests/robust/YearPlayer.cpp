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
/// Seconds from a win to its success screen, at most, and those that the player watches before it skips the rest.
constexpr int kLongestBonusTime = 60;
constexpr int kWatchesTheBonusTime = 15;
constexpr double kTakesTheOffer = 0.5;
constexpr double kOpensAButton = 0.6;
constexpr double kGoesToTheMap = 0.7;
constexpr char kLevelScene[] = "GameLayer";
constexpr char kLevelMap[] = "MainMenuLayer";
constexpr char kTown[] = "TownLayer";
constexpr char kNoDialog[] = "null";
/// What shows over the board as the bonus time begins, and the button that skips it.
constexpr char kWinBanner[] = "LevelCompletedAlert";
constexpr char kSkipsTheBonusTime[] = "SkipBonusMenuItem";

/// Labels of buttons that decline, leave or end the game: a player who takes an offer taps none of these.
const std::regex kDeclines(R"re(^(Quit|Exit|No|Close|Cancel|Later|No thanks|Give up|Leave|Settings|\s*)$)re",
                           std::regex::icase);

/// The labels of the buttons of a dialog's nodes: texts under a node whose class names a button or a menu item.
std::vector<std::string> buttonLabels(const std::vector<TreeNode>& dialog) {
    std::vector<std::string> labels;
    std::vector<const TreeNode*> ancestors;
    for (const TreeNode& node : dialog) {
        while (!ancestors.empty() && ancestors.back()->depth >= node.depth) ancestors.pop_back();
        const bool inButton = std::ranges::any_of(ancestors, [](const TreeNode* above) {
            return above->className.find("Item") != std::string::npos ||
                   above->className.find("Button") != std::string::npos;
        });
        // Frame names are paths; a label is not.
        const bool isLabel = !node.text.empty() && node.text.find('/') == std::string::npos;
        if (inButton && isLabel && !std::regex_match(node.text, kDeclines)) labels.push_back(node.text);
        ancestors.push_back(&node);
    }
    return labels;
}

std::string point(double x, double y) {
    return std::to_string(x) + " " + std::to_string(y);
}

/// The middle of the label with that text that stands under no node of the class to avoid, as a point to tap.
std::optional<std::string> pointOfLabel(const std::vector<TreeNode>& dialog, const std::string& text,
                                        const std::string& avoid) {
    std::vector<const TreeNode*> ancestors;
    for (const TreeNode& node : dialog) {
        while (!ancestors.empty() && ancestors.back()->depth >= node.depth) ancestors.pop_back();
        const bool avoided =
            std::ranges::any_of(ancestors, [&](const TreeNode* above) { return above->className == avoid; });
        if (node.text == text && !avoided) return point(node.x + node.width / 2, node.y + node.height / 2);
        ancestors.push_back(&node);
    }
    return std::nullopt;
}

bool has(const std::vector<TreeNode>& tree, const std::string& what) {
    return std::ranges::any_of(tree, [&](const TreeNode& node) { return node.className == what || node.text == what; });
}

}  // namespace

YearPlayer::YearPlayer(std::string data, std::string hostFile, double watchdogSeconds, CoinLedger& ledger,
                       Calendar& calendar)
    : data_(std::move(data)),
      hostFile_(std::move(hostFile)),
      watchdog_(watchdogSeconds),
      ledger_(ledger),
      calendar_(calendar) {}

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
    state_ = readState(answer_.state);
    if (diary_) *diary_ << command << '\n' << (command == "tree" ? "" : answer_.out) << answer_.state << '\n';
    const std::string where = "day " + std::to_string(session_.moment.day) + ", after '" + command + "'";
    for (const CoinChange& change : ledger_.check(data_ + "/host.log", state_.coins, state_.level, where)) {
        if (!change.spent)
            calendar_.paid({session_.moment.day, session_.moment.weekday, state_.level}, change.scene, actions_);
    }
    return true;
}

std::vector<TreeNode> YearPlayer::tree() {
    if (!ask("tree")) return {};
    return readTree(answer_.out);
}

bool YearPlayer::chance(double probability) {
    return std::bernoulli_distribution(probability)(*chance_);
}

bool YearPlayer::inPlayableLevel() const {
    return state_.scene == kLevelScene && state_.dialog == kNoDialog && state_.moves > 0;
}

bool YearPlayer::play(const Session& session, std::mt19937& draws) {
    session_ = session;
    chance_ = &draws;
    over_ = false;
    run_ = std::make_unique<Conversation>(std::vector<std::string>{"--seed", std::to_string(session.seed), "--time",
                                                                   session.time, "--data", data_, "--host", hostFile_},
                                          watchdog_);
    ledger_.launched();
    if (diary_) {
        *diary_ << "== day " << session.moment.day << ": --seed " << session.seed << " --time " << session.time << "\n"
                << engine::Files::readText(hostFile_).value_or("") << '\n';
    }
    if (ask("wait 3")) answerPopups();
    if (inPlayableLevel()) playLevel();
    if (!over_ && chance(kOpensAButton)) tour();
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
        calendar_.sawDialog({session_.moment.day, session_.moment.weekday, state_.level}, dialog);
        const std::vector<std::string> labels = buttonLabels(subtreeOf(tree(), dialog));
        if (!labels.empty() && chance(kTakesTheOffer)) {
            const std::string& label =
                labels[std::uniform_int_distribution<std::size_t>(0, labels.size() - 1)(*chance_)];
            if (!ask("tap " + label) || !ask("wait 2")) return;
            continue;
        }
        if (!ask("back") || !ask("wait 1")) return;
        if (state_.dialog == dialog) break;
    }
    ask("home 60");
}

void YearPlayer::playLevel() {
    for (int round = 0; round < kMostRounds && inPlayableLevel(); ++round) {
        if (!ask("autoplay")) return;
        // A won level plays its bonus time before its end shows: a success screen, or the map.
        if (answer_.out.starts_with("won")) {
            const auto playsOn = [this] {
                return state_.scene == kLevelScene && (state_.dialog == kNoDialog || state_.dialog == kWinBanner);
            };
            for (int waited = 0; waited < kLongestBonusTime && playsOn() && ask("wait 1"); ++waited) {
                // Cascades can make specials for a long while: a player taps to see the result.
                if (waited >= kWatchesTheBonusTime && has(tree(), kSkipsTheBonusTime))
                    ask(std::string("tap ") + kSkipsTheBonusTime);
            }
            if (ask("wait 2")) answerPopups();
            return;
        }
        if (!ask("wait 3")) return;
        answerPopups();
    }
}

bool YearPlayer::onAHub() const {
    return state_.scene == kLevelMap || state_.scene == kTown;
}

void YearPlayer::playNextLevel() {
    if (!ask("home 60")) return;
    if (state_.scene == kLevelScene) return playLevel();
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
    if (state_.scene == kTown && chance(kGoesToTheMap) && has(tree(), "MatchMapMenuItem")) {
        if (!ask("tap MatchMapMenuItem") || !ask("wait 2")) return;
        answerPopups();
    }
    if (state_.scene == kTown) return playTown();
    if (state_.scene != kLevelMap) return;
    std::vector<TreeNode> map = tree();
    std::set<std::string> classes;
    for (const TreeNode& node : map) classes.insert(node.className);
    calendar_.sawHub({session_.moment.day, session_.moment.weekday, state_.level}, classes);

    std::vector<std::string> buttons = Calendar::featureButtons();
    std::ranges::shuffle(buttons, *chance_);
    for (const std::string& button : buttons) {
        if (over_) return;
        if (classes.contains(button) && chance(kOpensAButton)) openButton(button);
    }
}

void YearPlayer::openButton(const std::string& button) {
    if (!ask("home 60") || !onAHub() || !has(tree(), button)) return;
    if (!ask("tap " + button) || !ask("wait 2")) return;
    playScreen();
}

/// Whatever the button led to: a level, the merge board, the town, a feature's screen or dialogs.
void YearPlayer::playScreen() {
    if (state_.scene.find("Merge") != std::string::npos) playMerge();
    if (state_.scene == kTown) playTown();
    answerPopups();
    if (inPlayableLevel()) playLevel();
}

/// Taps the buildings' signs in view, which build with the cash that the merge board earns.
void YearPlayer::playTown() {
    constexpr double kScreenWidth = 480, kScreenHeight = 853;
    std::vector<TreeNode> signs;
    for (const TreeNode& node : tree()) {
        const bool inView =
            node.x >= 0 && node.y >= 0 && node.x + node.width <= kScreenWidth && node.y + node.height <= kScreenHeight;
        if (node.className == "TownBuildingBuildItem" && inView) signs.push_back(node);
    }
    if (signs.empty()) return;
    const TreeNode& sign = signs[std::uniform_int_distribution<std::size_t>(0, signs.size() - 1)(*chance_)];
    if (ask("tap " + point(sign.x + sign.width / 2, sign.y + sign.height / 2)) && ask("wait 2")) answerPopups();
}

/// Merges two items alike where the board has them, and otherwise taps an item, as a producer is tapped.
void YearPlayer::playMerge() {
    for (int action = 0; action < kMergeActions && !over_; ++action) {
        std::map<std::string, std::vector<TreeNode>> alike;
        const std::vector<TreeNode> board = tree();
        for (auto node = board.begin(); node != board.end(); ++node) {
            if (node->className == "MergeItemNode" && node + 1 != board.end()) alike[(node + 1)->text].push_back(*node);
        }
        if (alike.empty()) return;
        const auto pair = std::ranges::find_if(alike, [](const auto& kind) { return kind.second.size() > 1; });
        if (pair != alike.end() && chance(kTakesTheOffer)) {
            const TreeNode& from = pair->second[0];
            const TreeNode& onto = pair->second[1];
            ask("drag " + point(from.x + from.width / 2, from.y + from.height / 2) + " " +
                point(onto.x + onto.width / 2, onto.y + onto.height / 2));
        } else {
            auto kind = alike.begin();
            std::advance(kind, std::uniform_int_distribution<std::size_t>(0, alike.size() - 1)(*chance_));
            const TreeNode& item = kind->second.front();
            const std::string at = point(item.x + item.width / 2, item.y + item.height / 2);
            ask("tap " + at) && ask("tap " + at);
        }
        ask("wait 1");
        answerPopups();
    }
}

}  // namespace plumvale
