#pragma once

#include "settings/consent/AdsExplanationAlert.h"

namespace plumvale {

/// Leads to the advert network's privacy options, and closes once the player has consented there.
class PersonalizedAdsAlert : public AdsExplanationAlert {
public:
    /// An explanation has an OK button and a link to the options; an invitation has only a button to them.
    enum class PersonalizedAdsType { Explanation = 1, Invitation = 2 };

    static PersonalizedAdsAlert* create(PersonalizedAdsType type) { return buildAlert<PersonalizedAdsAlert>(type); }
    explicit PersonalizedAdsAlert(PersonalizedAdsType type) : personalizedAdsType_(type) {}

    bool createView() override;

private:
    void adConsentUMPDidUpdate();

    PersonalizedAdsType personalizedAdsType_;
};

}  // namespace plumvale
