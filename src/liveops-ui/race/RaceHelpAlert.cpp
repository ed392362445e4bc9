/*
 * Supplies the help dialog's texts and pictures through overrides, taking some keys from the
 * race's skin and fixing the rest here.
 */
#include "liveops-ui/race/RaceHelpAlert.h"

#include "liveops-ui/race/RaceSkin.h"
#include "ui/Kit.h"

namespace plumvale {

// Holding the skin by reference is sound because `raceSkinOf` returns one of two constants that
// live as long as the program.
RaceHelpAlert::RaceHelpAlert(RaceType type) : skin_(raceSkinOf(type)) {}

std::string RaceHelpAlert::getSubtitleString() {
    return gameText(skin_.helpSubtitle);
}

std::string RaceHelpAlert::getInfoString_1() {
    return gameText("RaceHelp.Info1");
}

std::string RaceHelpAlert::getInfoString_2() {
    return gameText("RaceHelp.Info2");
}

std::string RaceHelpAlert::getInfoString_3() {
    return gameText("RaceHelp.Info3");
}

Node* RaceHelpAlert::getTipNode_1() {
    return pictures_.show(skin_.helpTip);
}

// The piggy bank's, which tells of the coins that a win adds to it.
Node* RaceHelpAlert::getTipNode_2() {
    return pictures_.show("Alert/PiggyBank/PiggyBankTip_1.webp");
}

Node* RaceHelpAlert::getTipNode_3() {
    return pictures_.show("RaceChallenge/RaceHelpTip_3.webp");
}

}  // namespace plumvale
