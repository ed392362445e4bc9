/*
 * Answers the game's calls to its Java advert classes, showing cards where an advert or a question
 * would be. The constructor registers the handlers with the context; they answer at once and leave
 * the game's callbacks to `later` or to a card's answer. Settings say whether adverts can be had
 * and may fix an outcome beforehand, in which case no card is shown. Handlers hold `this`, so the
 * object must live for as long as the context may call them.
 */
#include "host/java/Adverts.h"

#include "app/TextTables.h"
#include "engine/scene/View.h"
#include "engine/system/Preferences.h"
#include "platform/ads/AdCallbacks.h"

using namespace plumvale;

namespace host {
namespace {

const std::string kJavaClass = "Ads/AdManager";
const std::string kBannerClass = "Ads/AdBanner";
const std::string kConsentKey = "HostAdConsent";

constexpr double kVideoSeconds = 3;
constexpr double kInterstitialSeconds = 2;
constexpr float kBannerPoints = 60;

constexpr auto kVideoNetwork = AdVideoPlatform::Unknown;
constexpr auto kInterstitialNetwork = AdInterstitialPlatform::Unknown;

}  // namespace

Adverts::Adverts(Context& context) : context_(context) {
    context.offer(kJavaClass, "staticInit", [this](int, int, int, bool, bool, bool, bool) { start(); });
    context.offerAnswer(kJavaClass, "staticIsSupportAdmobMediation", true);
    context.offerAnswer(kJavaClass, "isAdDisable", false);
    context.offerNoted(kJavaClass, "staticShowIronSourceTestSuite");
    offerVideos();
    offerInterstitials();
    offerConsent();
    offerBanner();
}

// Read anew at each call, so a device that goes offline also loses a video that was cached before.
bool Adverts::isAvailable() const {
    return context_.settings["adverts"].tryToGetBoolValue("available") &&
           context_.settings["device"].tryToGetBoolValue("online");
}

// Neither step waits for the other: the first video is fetched while the question may still be
// open.
void Adverts::start() {
    if (consent() == Consent::NotAsked) askForConsent();
    cacheVideo();
}

// Rewarded videos

void Adverts::offerVideos() {
    context_.offer(kJavaClass, "staticIsAdVideoCached", [this](bool) { return videoIsCached_ && isAvailable(); });
    context_.offer(kJavaClass, "staticIsLoadingAdVideo", [this] { return videoIsLoading_; });
    context_.offer(kJavaClass, "staticPrepareAdVideo", [this](bool muted) {
        context_.note("staticPrepareAdVideo", {muted});
        cacheVideo();
    });
    context_.offer(kJavaClass, "staticShowAdVideo", [this](bool, bool) { return showVideo(); });
}

void Adverts::cacheVideo() {
    // The order of the two tests matters. Were the loading flag set while a video is cached,
    // nothing would clear it, and no later video could load.
    if (videoIsCached_ || std::exchange(videoIsLoading_, true)) return;
    context_.later([this] {
        videoIsLoading_ = false;
        // Availability counts at the end of the load, not at its start. A failed load is not
        // repeated from here; the next call to prepare or show a video starts another.
        videoIsCached_ = isAvailable();
        videoIsCached_ ? AdVideoCallback::adVideoDidCache(kVideoNetwork) : AdVideoCallback::adVideoDidCacheFailed();
    });
}

bool Adverts::showVideo() {
    // The cached flag is cleared even when the video cannot be shown, since `cacheVideo` returns
    // at once while it is set.
    if (!std::exchange(videoIsCached_, false) || !isAvailable()) {
        cacheVideo();
        return false;
    }
    context_.note("staticShowAdVideo", {});
    // The outcome is taken during the call itself, so that successive videos get theirs in the
    // order they were asked for. "failed" reports no show, "completed" earns the reward, any other
    // word ends the video without it, and an empty one leaves it to the player.
    context_.later([this, outcome = context_.settings.takeOutcome("adverts", "videos")] {
        if (outcome == "failed") {
            AdVideoCallback::adVideoDidShowFailed(kVideoNetwork);
            return cacheVideo();
        }
        AdVideoCallback::adVideoDidShow(kVideoNetwork);
        if (!outcome.empty()) return context_.later([this, outcome] { endVideo(outcome == "completed"); });
        // Only a card left alone until its time is up counts as watched. The skip button gives
        // another answer, and so no reward.
        context_.cards.show({.title = gameText("Desktop.advert"),
                             .message = gameText("Desktop.video"),
                             .buttons = {gameText("Desktop.skipVideo")},
                             .onAnswer = [this](int answer) { endVideo(answer == Card::kTimeIsUp); },
                             .seconds = kVideoSeconds});
    });
    return true;
}

// Completion is reported before the dismissal, so the game knows of the reward by the time the
// video closes. The next video is then fetched, as the shown one was used up.
void Adverts::endVideo(bool completed) {
    if (completed) AdVideoCallback::adVideoCompleted(kVideoNetwork);
    AdVideoCallback::adVideoDidDismiss(kVideoNetwork);
    cacheVideo();
}

// Between levels

void Adverts::offerInterstitials() {
    context_.offer(kJavaClass, "staticShowInterstitial", [this](bool, bool) { return showInterstitial(); });
    context_.offer(kJavaClass, "staticPrepareInterstitial", [this](bool) {
        if (isAvailable()) context_.later([] { AdInterstitialCallback::adInterstitialDidCache(kInterstitialNetwork); });
    });
}

// Needs no earlier prepare call, unlike a video. The button and the end of the time both count as
// a dismissal.
bool Adverts::showInterstitial() {
    if (!isAvailable()) return false;
    context_.note("staticShowInterstitial", {});
    context_.later([] { AdInterstitialCallback::adInterstitialDidShow(kInterstitialNetwork); });
    context_.cards.show(
        {.title = gameText("Desktop.advert"),
         .message = gameText("Desktop.interstitial"),
         .buttons = {gameText("Desktop.close")},
         .onAnswer = [](int) { AdInterstitialCallback::adInterstitialDidDismiss(kInterstitialNetwork); },
         .seconds = kInterstitialSeconds});
    return true;
}

// Consent

void Adverts::offerConsent() {
    // Each handler copies its `answer` and reads the kept consent when called, so it follows a
    // later change. At most one of the three queries below is true at a time.
    const auto offerQuery = [this](const char* method, Consent answer) {
        context_.offer(kJavaClass, method, [answer] { return consent() == answer; });
    };
    offerQuery("staticIsConsentRequiredAndReady", Consent::NotAsked);
    offerQuery("staticIsConsentObtainedAndAccepted", Consent::Accepted);
    offerQuery("staticIsConsentObtainedAndRejected", Consent::Rejected);
    context_.offerAnswer(kJavaClass, "staticIsSupportAdConsent", true);
    // A player who has said no is not asked again unprompted.
    context_.offerAnswer(kJavaClass, "staticIsConsentRejectedAndReadyAgain", false);
    context_.offer(kJavaClass, "staticIsConsentOptionsRequired", [] { return consent() != Consent::NotAsked; });
    context_.offer(kJavaClass, "staticShowConsentAlert", [this] { askForConsent(); });
    context_.offer(kJavaClass, "staticShowConsentOptionsAlert", [this] { askForConsent(); });
    context_.offer(kJavaClass, "staticEnableConsentTestClearConsentInfo",
                   [] { Preferences::setInt(kConsentKey, static_cast<int>(Consent::NotAsked)); });
    context_.offerNoted<std::string>(kJavaClass, "staticEnableConsentTestAndAddTestDevice");
    context_.offerNoted<bool>(kJavaClass, "staticForceAllAdsIncludeConsent");
}

Adverts::Consent Adverts::consent() {
    return static_cast<Consent>(Preferences::getInt(kConsentKey, static_cast<int>(Consent::NotAsked)));
}

void Adverts::askForConsent() {
    // One question at a time: a second request is dropped until `keep` clears the flag, so every
    // way through here has to end in `keep`. Whether an answer is already kept is not looked at,
    // which lets the options alert ask again to change it.
    if (std::exchange(isAskingForConsent_, true)) return;
    const auto keep = [this](bool accepted) {
        isAskingForConsent_ = false;
        // The same number goes to the preferences and, by a cast, to the game as a UMPStatus.
        // Consent must therefore keep its values in step with that enum, and renumbering it would
        // change the meaning of answers already stored.
        const int status = static_cast<int>(accepted ? Consent::Accepted : Consent::Rejected);
        Preferences::setInt(kConsentKey, status);
        AdConsentCallback::adConsentUMPDidObtain(static_cast<UMPStatus>(status));
    };
    context_.later(AdConsentCallback::adConsentUMPDidCache);
    if (const std::string outcome = context_.settings.takeOutcome("adverts", "consent"); !outcome.empty()) {
        return context_.later([keep, outcome] { keep(outcome == "accepted"); });
    }
    // Button 0 is yes; any other answer is kept as a no.
    context_.cards.show({.title = gameText("Desktop.consent"),
                         .message = gameText("Desktop.consentInfo"),
                         .buttons = {gameText("Desktop.consentYes"), gameText("Desktop.consentNo")},
                         .onAnswer = [keep](int button) { keep(button == 0); }});
}

// The banner: the game makes room for it, and the room stays empty.

void Adverts::offerBanner() {
    context_.offer(kBannerClass, "staticShowBanner", [this] { setBannerShown(isAvailable()); });
    context_.offer(kBannerClass, "staticDismissBanner", [this] { setBannerShown(false); });
    context_.offer(kBannerClass, "staticIsBannerDisplaying", [this] { return bannerIsShown_; });
}

void Adverts::setBannerShown(bool shown) {
    // The exchange gives the old state, so showing a banner twice in a row reports it once. The
    // new state holds from here on, before the game gets its callback.
    if (std::exchange(bannerIsShown_, shown) == shown) return;
    context_.later([shown] {
        if (!shown) return AdBannerCallback::adBannerWillDismiss();
        // The height comes first, so that the game knows the room to make when the banner is
        // announced. It is in pixels: with the viewport's bottom at 40 and 2 pixels to a point, 40
        // + 60 * 2 = 160.
        AdBannerCallback::adBannerDidGetHeight(View::viewport().bottom() + kBannerPoints * View::pixelsPerPoint());
        AdBannerCallback::adBannerWillDisplay();
    });
}

}  // namespace host
