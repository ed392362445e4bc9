#pragma once

namespace plumvale {

/// A place that offers a rewarded video. Each has its own daily limit and cool-down.
enum class VideoAdType {
    None = 0,
    LifeStore = 1,
    Moves = 2,
    FreeBooster = 4,
    Spin = 5,
    EventEnergy = 6,
    DreamlandEnergy = 7,
    StartBooster = 8,
    FailBooster = 9,
    Balloon = 10,
    FreeCoins = 11,
    PlayOn = 12,
    GameSuccess = 13,
    MergeEnergyStore = 14,
    MergeStoreEnergy = 15,
    MergeStoreRefresh = 16,
    MergeUnlockBubble = 17,
};

/// The video offer of the play-on dialog.
enum class PlayOnVideoType { None = 0, Single = 1, Chain = 2 };

enum class AdMediation { None = 0, Admob = 1, IronSource = 2 };
enum class AdMediationFill { Off = 0, On = 1 };

/// How often a network froze the app on this device. The Java side measures further classes; only `High` matters here.
enum class AdUserANRRate { Unknown = 0, High = 4 };

/// What to do when the chosen network freezes the app too often.
enum class AdMediationANR { Automatic = 0, KeepNetwork = 1, UseIronSource = 2, Stop = 3 };

// Codes of the Java side that the game only stores or passes on.
enum class AdVideoPlatform { Unknown = 0 };
enum class AdInterstitialPlatform { Unknown = 0 };
/// The consent status, as the Java side reports it: none yet, or the player's answer.
enum class UMPStatus { Unknown = 0, Accepted = 1, Rejected = 2 };

// The tracking-permission prompt of other platforms. Android never shows it.
enum class ATTDisplayScene { Hub = 0, VideoSpin = 1 };
enum class ATTPreScene { None = 0, Explanation = 1 };
enum class ATTStatus { Unknown = 0 };

}  // namespace plumvale
