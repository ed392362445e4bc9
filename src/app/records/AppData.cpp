/*
 * Gathers the application's four records and saves or restores each under a key of its own. All
 * four are made with the object, so they are there before anything is decoded, and restoring fills
 * them in place rather than replacing them. Launches are passed on to the rating and info records.
 */
#include "app/records/AppData.h"

#include "app/records/AppInfo.h"
#include "app/records/AppPurchase.h"
#include "app/records/AppSettings.h"
#include "app/records/RateData.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Info[] = "info";
constexpr char kCoderKey_Settings[] = "settings";
constexpr char kCoderKey_Purchase[] = "purchase";
constexpr char kCoderKey_Rate[] = "rate";

}  // namespace

AppData::AppData()
    : info_(make<AppInfo>()), settings_(make<AppSettings>()), purchase_(make<AppPurchase>()), rate_(make<RateData>()) {}

void AppData::applicationLaunched() {
    rate_->applicationLaunched();
    info_->applicationLaunched();
}

void AppData::encodeWithCoder(VTCoder* coder) {
    coder->encodeObjectForKey(settings_, kCoderKey_Settings);
    coder->encodeObjectForKey(info_, kCoderKey_Info);
    // An empty purchase record is left out of the save, which is why its key is not among those
    // expected on reading.
    if (!purchase_->isEmpty()) coder->encodeObjectForKey(purchase_, kCoderKey_Purchase);
    coder->encodeObjectForKey(rate_, kCoderKey_Rate);
}

void AppData::initWithCoder(VTCoder* coder) {
    // A record read from a file is never a first launch, whatever became of its parts.
    info_->setIsFirstLaunch(false);
    const auto decode = [coder](const char* key, VTCoding& record) {
        // A part without an entry keeps the state it already had.
        if (VTCoder* nested = coder->decodeObjectForKey(key)) record.initWithCoder(nested);
    };
    decode(kCoderKey_Info, *info_);
    decode(kCoderKey_Settings, *settings_);
    decode(kCoderKey_Purchase, *purchase_);
    decode(kCoderKey_Rate, *rate_);
    // Every save holds these three.
    for (const char* key : {kCoderKey_Info, kCoderKey_Settings, kCoderKey_Rate}) coder->expectKey(key);
}

std::vector<TrackedRecord*> AppData::trackedParts() const {
    return {info_, settings_, purchase_, rate_};
}

}  // namespace plumvale
