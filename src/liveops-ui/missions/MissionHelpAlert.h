/*
 * Fills in the three steps of a help dialog by overriding the base's getters, pairing a game text
 * with a picture for each step.
 */
#pragma once

#include "core/text/Format.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the week of missions works: do them, claim their medals, open the boxes.
class MissionHelpAlert : public HelpAlert {
public:
    static MissionHelpAlert* create() { return buildAlert<MissionHelpAlert>(); }

protected:
    std::string getInfoString_1() override { return gameText("MissionHelp.info_1"); }
    std::string getInfoString_2() override { return gameText("MissionHelp.info_2"); }
    std::string getInfoString_3() override { return gameText("MissionHelp.info_3"); }
    Node* getTipNode_1() override { return createTip(1); }
    Node* getTipNode_2() override { return createTip(2); }
    Node* getTipNode_3() override;

private:
    // The step becomes part of the file name: 2 shows MissionHelpAlertBg_2.webp. It goes through
    // pictures_, which lives as long as the alert.
    Node* createTip(int step) {
        return pictures_.show(util::Format("Alert/MissionAlert/MissionHelpAlertBg_{0}.webp", step));
    }

    ScopedPictures pictures_;
};

}  // namespace plumvale
