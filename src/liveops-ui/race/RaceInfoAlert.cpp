/*
 * Builds the dialog shown between race rounds from four values fixed at construction: type,
 * status, round and ranking. `createView` lays out the icon, title and timer, then asks `texts`
 * for the message and the button's label. The timer panel takes the dialog as its delegate, which
 * reports the race's remaining seconds. Pressing the button only records the choice and dismisses
 * the dialog.
 */
#include "liveops-ui/race/RaceInfoAlert.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "liveops-ui/race/RaceSkin.h"
#include "liveops/race/RaceCfg.h"
#include "ui/Kit.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kBackground[] = "RaceChallenge/RaceAlertBg.webp";
constexpr char kTitleBackground[] = "RaceChallenge/RaceAlertTitleBg.webp";
/// When the configuration has no such round.
constexpr int kFallbackGoalLevels = 15;

constexpr LabelStyle kInfoTitleStyle{
    .size = {140, {{Cjk | Hi, 135}, {Th, 160}}}, .outline = {{81, 33, 185}, 4}, .fitWidth = 1200, .arcRadius = 6000};

}  // namespace

RaceInfoAlert::RaceInfoAlert(RaceType type, RaceStatus status, int round, int ranking)
    : AlertBoard(
          {.backgroundFile = kBackground, .closeFile = "Common/button_close_6.png", .closePosition = {1455, 1935}}),
      type_(type),
      status_(status),
      round_(round),
      ranking_(ranking) {
    pictures_.add(kBackground);
}

bool RaceInfoAlert::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::Scale);
    const RaceSkin& skin = raceSkinOf(type_);
    place(pictures_.show(skin.infoIcon), this, {kMid, 630}, anchor::kBottom);

    Node* titleBackground = place(pictures_.show(kTitleBackground), this, {kMid, 1960});
    // The round picks the title's key: a boat race in round 2 reads "BoatRace.Title2".
    const std::string title = gameText(std::string(skin.textPrefix) + "Title" + std::to_string(round_));
    place(makeText(title, kInfoTitleStyle), titleBackground, {kMid, perLanguage(280, {{Hi, 265}})});

    place(TimerPanel::create(this), this, {kMid, 640});
    const Texts shown = texts();
    auto* info = place(AlertInfoLabel::create(shown.info, 0), this, {kMid, perLanguage(460, {{Hi, 445}})});
    info->setPerfectDimension(unitSize(1350, 250));
    // A status that `texts` does not handle yields an empty label, and then no button is made.
    if (!shown.button.empty()) {
        place(makeGreenButton(shown.button, [this] { playMenuItemAction(); }), menu_, {kMid, 215})
            ->setOriginalScale(0.9f);
    }
    return true;
}

RaceInfoAlert::Texts RaceInfoAlert::texts() const {
    const std::string prefix = raceSkinOf(type_).textPrefix;
    switch (status_) {
        case RaceStatus::Open: {
            // After a won round the next one names the place that was won; a balloon knows only the first.
            const int placeKey = type_ == RaceType::Boat ? std::max(ranking_, 0) : (ranking_ == 1 ? 1 : 0);
            // A boat racer who came second has key 2 and reads "BoatRace.Info3"; a balloon racer
            // who came second has key 0 and gets the goal text.
            if (placeKey == 0) return {goalInfo(), "Common.Play"};
            // Info5 and Info6 belong to the lost and finished states, so a fourth place must not
            // reach the key built below.
            if (placeKey > 3) return {{}, "Common.Play"};
            return {gameText(prefix + "Info" + std::to_string(placeKey + 1)), "Common.Play"};
        }
        case RaceStatus::Lost: return {gameText(prefix + "Info5"), "Common.Retry"};
        case RaceStatus::Over: return {gameText(prefix + "Info6"), "Common.Finished"};
        default: return {};
    }
}

std::string RaceInfoAlert::goalInfo() const {
    RaceCfg* race = DataConfig::shareInstance()->getRaceCfg(type_);
    RaceRoundCfg* round = race ? race->getRaceRoundCfg(round_) : nullptr;
    // The fallback covers both a missing race configuration and a missing round in it.
    const int goal = round ? round->getLevels() : kFallbackGoalLevels;
    return gameText(std::string(raceSkinOf(type_).textPrefix) + "Info1", goal);
}

int RaceInfoAlert::getRemainSeconds() {
    RaceChallenge* race = DataManager::currentUser()->getRaceChallenge();
    return race ? race->getRemainSeconds() : 0;
}

// The flag is set before the dismissal, so whatever runs as the dialog goes already reads the
// choice.
void RaceInfoAlert::playMenuItemAction() {
    didClickPlay_ = true;
    dismiss(true);
}

}  // namespace plumvale
