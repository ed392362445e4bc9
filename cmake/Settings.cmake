# What a publisher sets for a build, for example: cmake --preset release -DPLUMVALE_ARCHIVE_KEY=...
# The values reach the game and the packer through src/core/BuildSettings.h. Never print them.

set(PLUMVALE_ARCHIVE_KEY "plumvale-dev-archive-key-0001" CACHE STRING
    "Key of the saves and the configuration archives. Changing it makes existing saves unreadable.")
set(PLUMVALE_TEXTURE_KEY "0x706c756d,0x76616c65,0x2d646576,0x30303031" CACHE STRING
    "Key of the compressed textures: four 32-bit words, separated by commas")

set(PLUMVALE_APP_ID "com.plumvale.game" CACHE STRING "The app's package identifier")
set(PLUMVALE_ACTIVITY_PACKAGE "com/plumvale/game" CACHE STRING "Class path of the package of the app's main activity")

# The defaults are reserved names and addresses that lead nowhere; the desktop host answers for them.
set(PLUMVALE_TIME_PRIMARY_HOST "time.plumvale.invalid" CACHE STRING "Domain of the primary time server")
set(PLUMVALE_TIME_ADDRESS "192.0.2.1" CACHE STRING "IPv4 address of a time server, for when names do not resolve")
set(PLUMVALE_TIME_SECONDARY_HOST "time2.plumvale.invalid" CACHE STRING "Domain of the secondary time server")

set(PLUMVALE_CONTACT_EMAIL "support@plumvale.invalid" CACHE STRING "Where players write for help")
set(PLUMVALE_TERMS_OF_USE_URL "https://plumvale.invalid/terms" CACHE STRING "Web address of the terms of use")
set(PLUMVALE_PRIVACY_POLICY_URL "https://plumvale.invalid/privacy" CACHE STRING "Web address of the privacy policy")

set(PLUMVALE_TA_APP_ID "00000000000000000000000000000000" CACHE STRING "Analytics app identifier")
set(PLUMVALE_TA_SERVER_URL "https://analytics.plumvale.invalid" CACHE STRING "Base address of the analytics server")
set(PLUMVALE_UMENG_KEY "000000000000000000000000" CACHE STRING "App key of the second analytics service")

set(PLUMVALE_IRONSOURCE_APP_KEY "00000000" CACHE STRING "IronSource app key")
set(PLUMVALE_ADMOB_APP_ID "dev-0000000000000000~0000000000" CACHE STRING "AdMob app identifier")
set(PLUMVALE_ADMOB_INTERSTITIAL_ID "dev-0000000000000000/0000000001" CACHE STRING "AdMob interstitial unit")
set(PLUMVALE_ADMOB_INTERSTITIAL_VALUE_ID "dev-0000000000000000/0000000002" CACHE STRING
    "AdMob interstitial unit, value tier")
set(PLUMVALE_ADMOB_VIDEO_ID "dev-0000000000000000/0000000003" CACHE STRING "AdMob video unit")
set(PLUMVALE_ADMOB_VIDEO_HIGH_ID "dev-0000000000000000/0000000004" CACHE STRING "AdMob video unit, high tier")
set(PLUMVALE_ADMOB_VIDEO_EXTRA_ID "dev-0000000000000000/0000000005" CACHE STRING "AdMob video unit, extra")
set(PLUMVALE_ADMOB_VIDEO_VALUE_ID "dev-0000000000000000/0000000006" CACHE STRING "AdMob video unit, value tier")
set(PLUMVALE_ADMOB_BANNER_ID "dev-0000000000000000/0000000007" CACHE STRING
    "AdMob banner unit; empty switches the banner off")

string(REPLACE "," ";" texture_key_words "${PLUMVALE_TEXTURE_KEY}")
list(LENGTH texture_key_words texture_key_length)
if(NOT texture_key_length EQUAL 4)
    message(FATAL_ERROR "PLUMVALE_TEXTURE_KEY must be four numbers separated by commas")
endif()
foreach(word 1 2 3 4)
    list(POP_FRONT texture_key_words TEXTURE_KEY_WORD_${word})
endforeach()

set(BUILD_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/BuildSettings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/core/BuildSettings.cpp.in ${BUILD_SETTINGS_SOURCE} @ONLY)
