#pragma once

#include <cstdint>

// The keys and identifiers of this build. Their values are in cmake/Settings.cmake. Never log them.

namespace vantor2d {

/// Encrypts the saves and the configuration archives.
extern const char kGameEncryptKey[];

constexpr bool kGameTextureEncryptionEnable = true;
extern const std::uint32_t kGameTexturePvrSecretKey1;
extern const std::uint32_t kGameTexturePvrSecretKey2;
extern const std::uint32_t kGameTexturePvrSecretKey3;
extern const std::uint32_t kGameTexturePvrSecretKey4;

/// Hosts alone, without scheme or port.
extern const char kTimeServerPrimaryHost[];
extern const char kTimeServerAddress[];
extern const char kTimeServerSecondaryHost[];

constexpr int kGameTarget = 2;
extern const char kAppID[];
/// The Java package of the main activity as a class path, without a closing slash.
extern const char kActivityPackagePath[];

extern const char kContactEmail[];
extern const char kTermsOfUseUrl[];
extern const char kPrivacyPolicyUrl[];

extern const char kTAAppID[];
extern const char kTAServerUrl[];
extern const char kUmengKey[];

extern const char kAdIronSourceAppKey[];
extern const char kAdmobAppID[];
extern const char kAdmobInterstitialID[];
extern const char kAdmobInterstitialIDValue[];
extern const char kAdmobVideoID[];
extern const char kAdmobVideoIDHigh[];
extern const char kAdmobVideoIDExtra[];
extern const char kAdmobVideoIDValue[];
extern const char kAdmobBannerID[];

}  // namespace vantor2d
