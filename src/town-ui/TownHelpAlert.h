/*
 * Supplies the texts and pictures that the help dialog's base class asks for, one text and one
 * picture per tip, all fetched at the moment of asking.
 */
#pragma once

#include "core/text/Format.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the town works, in three pictures.
class TownHelpAlert : public HelpAlert {
public:
    static TownHelpAlert* create() { return buildAlert<TownHelpAlert>(); }

protected:
    std::string getSubtitleString() override { return mergeText("TownBuildingHelp.Info4"); }
    std::string getInfoString_1() override { return mergeText("TownBuildingHelp.Info1"); }
    std::string getInfoString_2() override { return mergeText("TownBuildingHelp.Info2"); }
    std::string getInfoString_3() override { return mergeText("TownBuildingHelp.Info3"); }
    Node* getTipNode_1() override { return createTip(1); }
    Node* getTipNode_2() override { return createTip(2); }
    Node* getTipNode_3() override { return createTip(3); }

private:
    // The tip's number goes into the file name, so tip 2 shows TownHelpAlertBg_2.webp; a picture
    // must exist for 1, 2 and 3.
    Node* createTip(int tip) {
        return pictures_.show(util::Format("TownLayer/Webp/Alert/TownHelpAlertBg_{0}.webp", tip));
    }

    ScopedPictures pictures_;
};

}  // namespace plumvale
