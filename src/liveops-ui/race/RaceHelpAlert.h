#pragma once

#include "liveops/FeatureIds.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

struct RaceSkin;

/// How a race goes: pass levels to move on, win a box in a paying place, and lose nothing by losing a level. The
/// boat and the balloon race differ only in the subtitle and the first picture.
class RaceHelpAlert : public HelpAlert {
public:
    static RaceHelpAlert* create(RaceType type) { return buildAlert<RaceHelpAlert>(type); }
    explicit RaceHelpAlert(RaceType type);

protected:
    std::string getSubtitleString() override;
    std::string getInfoString_1() override;
    std::string getInfoString_2() override;
    std::string getInfoString_3() override;
    Node* getTipNode_1() override;
    Node* getTipNode_2() override;
    Node* getTipNode_3() override;

private:
    const RaceSkin& skin_;
    ScopedPictures pictures_;
};

}  // namespace plumvale
