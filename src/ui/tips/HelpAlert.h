#pragma once

#include "ui/text/LabelStyle.h"
#include "ui/tips/TapToCloseAlert.h"

namespace plumvale {

/// White with a thin orange rim: the texts that stand directly on a dialog's shadow.
inline constexpr LabelStyle kOnShadowStyle{.outline = {{214, 85, 40}, 2}, .shadow = {{198, 87, 48}, 0, -2}};

/// Explains a feature in three illustrated steps, which pop in one after another. Then a tap closes it.
class HelpAlert : public TapToCloseAlert {
public:
    static HelpAlert* create() { return buildAlert<HelpAlert>(); }
    HelpAlert();

protected:
    // What a feature supplies. An illustration has about 550 x 450 units.
    virtual std::string getSubtitleString() { return {}; }
    virtual std::string getInfoString_1() { return {}; }
    virtual std::string getInfoString_2() { return {}; }
    virtual std::string getInfoString_3() { return {}; }
    virtual Node* getTipNode_1() { return nullptr; }
    virtual Node* getTipNode_2() { return nullptr; }
    virtual Node* getTipNode_3() { return nullptr; }
    /// Of the line under each illustration, counted from 1. The first two have an arrow below them, the last the
    /// room above the tap line.
    virtual LabelStyle getInfoStyle(int step) const;
    /// How far below the page's middle the line that invites a tap stands, in units.
    virtual float getTapLineDepth() const;

    Node* createBackgroundNode() override;
    void stageEntrance() override;
};

/// A heading in the large picture font of help pages, whose letters are those of the texts that it was packed with.
LabelExt* makeHelpTitle(const std::string& text);

}  // namespace plumvale
