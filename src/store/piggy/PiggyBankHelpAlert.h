/*
 * Fills the three-step layout of `HelpAlert` with the piggy bank's texts and pictures.
 */
#pragma once

#include "core/text/Format.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the piggy bank works.
class PiggyBankHelpAlert : public HelpAlert {
public:
    static PiggyBankHelpAlert* create() { return buildAlert<PiggyBankHelpAlert>(); }

protected:
    std::string getSubtitleString() override { return gameText("PiggyBank.info_1"); }
    // The text keys run one ahead of the steps: step 1 takes `info_2` and step 3 takes `info_4`.
    // The subtitle comes from the other group, `PiggyBank`.
    std::string getInfoString_1() override { return gameText("PiggyBankHelp.info_2"); }
    std::string getInfoString_2() override { return gameText("PiggyBankHelp.info_3"); }
    std::string getInfoString_3() override { return gameText("PiggyBankHelp.info_4"); }
    Node* getTipNode_1() override { return createTip(1); }
    Node* getTipNode_2() override { return createTip(2); }
    Node* getTipNode_3() override { return createTip(3); }

private:
    // `step` goes straight into the file name, so step 2 shows `PiggyBankTip_2.webp`.
    Node* createTip(int step) { return pictures_.show(util::Format("Alert/PiggyBank/PiggyBankTip_{0}.webp", step)); }

    ScopedPictures pictures_;
};

}  // namespace plumvale
