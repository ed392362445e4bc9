#pragma once

namespace plumvale {

/// The banner advert at the bottom of the hubs.
class AdBanner {
public:
    /// Decides whether this player gets banners. Until adverts have started, every use decides it anew.
    static void init();
    static bool isBannerEnabled();

    /// Does nothing unless banners are enabled and the player has reached the level at which they begin.
    static void showBanner();
    static void dismissBanner();
    static bool isBannerDisplaying();

    /// The room that screens must leave for it, in points; 0 while it is not shown.
    static float getAdHeight() { return isBannerDisplaying() ? height_ : 0; }
    static void setAdHeightInternal(float points);

private:
    static inline bool isInited_ = false;
    static inline bool isEnabled_ = false;
    static inline float height_ = 0;
};

}  // namespace plumvale
