#pragma once

#include "host/java/Context.h"

namespace host {

/// An advert network whose adverts are short cards, with the consent form that goes with it.
class Adverts {
public:
    explicit Adverts(Context& context);

private:
    /// Also the status that the game is told.
    enum class Consent { NotAsked, Accepted, Rejected };

    void offerVideos();
    void offerInterstitials();
    void offerConsent();
    void offerBanner();

    bool isAvailable() const;
    void start();
    void cacheVideo();
    bool showVideo();
    void endVideo(bool completed);
    bool showInterstitial();
    static Consent consent();
    void askForConsent();
    void setBannerShown(bool shown);

    Context& context_;
    bool videoIsCached_ = false;
    bool videoIsLoading_ = false;
    bool isAskingForConsent_ = false;
    bool bannerIsShown_ = false;
};

}  // namespace host
