#pragma once

#include "ui/pictures/ScopedPictures.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {

/// How the pinata party goes: bats from orders, a smash for the boost's bats, rewards from each pinata.
class PinataPartyHelpAlert : public HelpAlert {
public:
    static PinataPartyHelpAlert* create() { return buildAlert<PinataPartyHelpAlert>(); }

protected:
    std::string getSubtitleString() override;
    std::string getInfoString_1() override;
    std::string getInfoString_2() override;
    std::string getInfoString_3() override;
    Node* getTipNode_1() override;
    Node* getTipNode_2() override;
    Node* getTipNode_3() override;

private:
    ScopedPictures pictures_;
};

}  // namespace plumvale
