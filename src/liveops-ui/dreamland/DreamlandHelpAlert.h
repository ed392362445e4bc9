#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the dream ladder works: climb, choose a chest after each win, claim the pot before a loss takes it.
class DreamlandHelpAlert : public HelpAlert {
public:
    static DreamlandHelpAlert* create() { return buildAlert<DreamlandHelpAlert>(); }

protected:
    std::string getInfoString_1() override { return gameText("DreamlandHelp.info_1"); }
    std::string getInfoString_2() override { return gameText("DreamlandHelp.info_2"); }
    std::string getInfoString_3() override { return gameText("DreamlandHelp.info_3"); }
    Node* getTipNode_1() override { return createTip(1); }
    Node* getTipNode_2() override { return createTip(2); }
    Node* getTipNode_3() override { return createTip(3); }
    LabelStyle getInfoStyle(int step) const override;
    /// At the foot of the screen, well below the last step's text.
    float getTapLineDepth() const override;

private:
    /// The step's picture over a glow.
    Node* createTip(int step);

    ScopedPictures pictures_;
};

}  // namespace plumvale
