/*
 * Joins four records into the one that is coded as the root of the app file. The getters lend raw
 * pointers to objects that this record retains, so a caller that may outlive it needs a hold of
 * its own.
 */
#pragma once

#include "app/save/FileRecord.h"

namespace plumvale {

class AppInfo;
class AppPurchase;
class AppSettings;
class RateData;

/// The root of the app file. Its four records are never null.
class AppData : public TrackedRecord {
public:
    AppData();

    AppInfo* getAppInfo() const { return info_; }
    AppSettings* getAppSettings() const { return settings_; }
    AppPurchase* getAppPurchase() const { return purchase_; }
    RateData* getRateData() const { return rate_; }

    void applicationLaunched();

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    std::vector<TrackedRecord*> trackedParts() const override;

    Retained<AppInfo> info_;
    Retained<AppSettings> settings_;
    Retained<AppPurchase> purchase_;
    Retained<RateData> rate_;
};

}  // namespace plumvale
