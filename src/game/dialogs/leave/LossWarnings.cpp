/*
 * Warns of what giving up a level would lose, one panel at a time. The constructor queues the
 * stakes by the level's type, and showNext works through them from the front until one yields a
 * panel. A stake leaves the queue whether or not it had a panel, so repeated calls are bound to
 * end in false.
 */
#include "game/dialogs/leave/LossWarnings.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/LevelExtras.h"
#include "game/dialogs/streak/WinStreakPanels.h"
#include "level/Level.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/Kit.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {
namespace {

constexpr int kPanelZOrder = 20;

bool countsForRace(const Level* level) {
    RaceChallenge* race = DataManager::currentUser()->getRaceChallenge();
    return race && race->isInRaceRound() && race->isRaceLevelEnabled(level);
}

}  // namespace

LossWarnings::LossWarnings(AlertBoard* dialog, Level* level) : dialog_(dialog), level_(level) {
    switch (level->getLevelType()) {
        case LevelType::Main:
        case LevelType::Unlimited: untold_ = {Stake::Race, Stake::WinStreak}; break;
        case LevelType::Challenge: untold_ = {Stake::Challenge}; break;
        case LevelType::DreamLadder: untold_ = {Stake::DreamLadder}; break;
    }
}

bool LossWarnings::showNext() {
    Node* next = nullptr;
    // The pop runs after a hit as well, since the loop's step comes before its test. With no race
    // on, Race gives null and is popped, and WinStreak is tried in the same call.
    for (; !next && !untold_.empty(); untold_.pop_front()) next = createPanel(untold_.front());
    if (!next) return false;

    remove();
    panel_ = place(next, dialog_, {kMid, 880}, kPanelZOrder);
    panel_->setOpacity(0);
    panel_->run(act::sineOut(act::fadeIn(0.3f)));
    return true;
}

void LossWarnings::remove() {
    // The pointer is cleared as the panel goes, so a second call does nothing.
    if (panel_) std::exchange(panel_, nullptr)->removeFromParent();
}

Node* LossWarnings::createPanel(Stake stake) const {
    const LevelExtras& extras = LevelExtras::shared();
    switch (stake) {
        case Stake::Race: return countsForRace(level_) || dialog_->isTestAlert() ? extras.raceQuitNode() : nullptr;
        case Stake::WinStreak: return WinStreakQuitNode::create();
        case Stake::Challenge: return extras.challengeQuitNode(level_->getLevelID());
        case Stake::DreamLadder: return extras.dreamlandQuitNode();
    }
    return nullptr;
}

}  // namespace plumvale
