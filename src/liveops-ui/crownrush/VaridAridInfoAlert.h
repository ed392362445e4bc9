/*
 * Fills in HelpAlert's hooks with the crown rush's texts and three numbered pictures.
 */
#pragma once

#include "core/text/Format.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the crown rush works: win levels, gather crowns, claim the steps.
class VaridAridInfoAlert : public HelpAlert {
public:
    static VaridAridInfoAlert* create() { return buildAlert<VaridAridInfoAlert>(); }

protected:
    std::string getSubtitleString() override { return gameText("VaridAridHelp.info"); }
    std::string getInfoString_1() override { return gameText("VaridAridHelp.tip_1"); }
    std::string getInfoString_2() override { return gameText("VaridAridHelp.tip_2"); }
    std::string getInfoString_3() override { return gameText("VaridAridHelp.tip_3"); }
    Node* getTipNode_1() override { return createTip(1); }
    Node* getTipNode_2() override { return createTip(2); }
    Node* getTipNode_3() override { return createTip(3); }

private:
    // The step becomes part of the file's name, so 2 gives VaridAridTip_2.webp. The texts and
    // pictures are paired by number and have to be kept in the same order.
    Node* createTip(int step) {
        return pictures_.show(util::Format("Alert/VaridAridAlert/VaridAridTip_{0}.webp", step));
    }

    // A member, so it lives as long as the alert that shows its pictures.
    ScopedPictures pictures_;
};

}  // namespace plumvale
