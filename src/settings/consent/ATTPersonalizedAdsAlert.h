#pragma once

#include "platform/ads/AdIds.h"
#include "settings/consent/AdsExplanationAlert.h"

namespace plumvale {

/// Leads to the tracking prompt, on platforms that have one, and closes on its answer.
class ATTPersonalizedAdsAlert : public AdsExplanationAlert {
public:
    static ATTPersonalizedAdsAlert* create(ATTDisplayScene scene) { return buildAlert<ATTPersonalizedAdsAlert>(scene); }
    explicit ATTPersonalizedAdsAlert(ATTDisplayScene scene) : displayScene_(scene) {}

    bool createView() override;

protected:
    /// Over the picture of the prompt, in every language.
    float headlineRise() const override { return kHeadlineRise; }

private:
    static constexpr float kHeadlineRise = 950;

    void personalizedAdsAction();

    ATTDisplayScene displayScene_;
    bool isWaitingConsent_ = false;
};

}  // namespace plumvale
