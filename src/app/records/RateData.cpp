/*
 * Counts launches, events and levels, and weighs them with the dates and past answers against a
 * set of rules to decide on a prompt. The rules start from built-in defaults and are replaced
 * once, when remote values are there. The counts and answers are saved, while the rules and the
 * mark of a prompt in this run start anew with each run.
 */
#include "app/records/RateData.h"

#include <limits>

#include "app/DeviceTime.h"
#include "app/records/DateField.h"
#include "core/events/VTEventCenter.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

// A date that is not set is within no period, so a player who never postponed has no reminder
// wait.
bool isWithinDays(const VTDate* date, double days) {
    return date && deviceNow() - date->getSecondsSince1970() < days * kSecondsPerDay;
}

}  // namespace

RateData::RateData() {
    initConfig();
    // The call above covers values that are already there; this one covers those that arrive
    // later.
    remoteUpdates_ = VTEventCenter::subscribe(kFirebaseConfigCallbackEventDidUpdate, [this] { initConfig(); });
}

void RateData::initConfig() {
    if (hasRemoteRules_ || !FirebaseConfig::isUpdated()) return;
    hasRemoteRules_ = true;
    rules_ = {
        .minLaunches = FirebaseConfig::getIntForKey(remote_key::kRatingLaunches),
        .minEvents = FirebaseConfig::getIntForKey(remote_key::kRatingEvents),
        .minInstallDays = FirebaseConfig::getIntForKey(remote_key::kRatingInstallDays),
        .remindDays = FirebaseConfig::getFloatForKey(remote_key::kRatingRemindPeriod),
        .minLevels = FirebaseConfig::getIntForKey(remote_key::kRatingLevels),
        .maxPrompts = FirebaseConfig::getIntForKey(remote_key::kRatingPrompts),
        .storeRating = FirebaseConfig::getBoolForKey(remote_key::kRatingGoogleRating),
        .enabled = FirebaseConfig::getBoolForKey(remote_key::kRatingEnable),
    };
}

void RateData::applicationLaunched() {
    // Without an install date the launch count and reminder start over, and the increment below
    // makes this launch number 1.
    if (!installDate_) {
        installDate_ = VTDate::now();
        launchCount_ = 0;
        remindedDate_ = nullptr;
    }
    incrementLaunchCount();
    // Events count within one run only, so the minimum has to be reached since this launch.
    eventCount_ = 0;
    dataChanged();
}

bool RateData::shouldPromptForRating() {
    initConfig();
    if (!rules_.enabled || rated_ || declined_ || promptedThisRun_ || promptedCount_ >= rules_.maxPrompts) return false;
    // By default a prompt waits one day after the install and two days after a postponement; at
    // half a day after the install this still refuses.
    if (isWithinDays(installDate_, rules_.minInstallDays) || isWithinDays(remindedDate_, rules_.remindDays))
        return false;
    return launchCount_ >= rules_.minLaunches && eventCount_ >= rules_.minEvents && levelCount_ >= rules_.minLevels;
}

void RateData::didPrompted() {
    ++promptedCount_;
    promptedThisRun_ = true;
    // The next prompt needs the full number of levels again, 30 by default.
    levelCount_ = 0;
    dataChanged();
}

void RateData::rate() {
    assign(rated_, true);
    VTEventCenter::post(kNotificationRateDidRate);
}

void RateData::decline() {
    assign(declined_, true);
    VTEventCenter::post(kNotificationRateDidDecline);
}

void RateData::remindLater() {
    remindedDate_ = VTDate::now();
    dataChanged();
    VTEventCenter::post(kNotificationRateDidRemindLater);
}

void RateData::incrementLaunchCount() {
    // Stops at the largest int, as adding one to it would overflow.
    if (launchCount_ < std::numeric_limits<int>::max()) assign(launchCount_, launchCount_ + 1);
}

void RateData::code(Fields& fields) {
    fields.always("1", rated_);
    fields.always("2", declined_);
    codeDate(fields, "3", remindedDate_, true);
    codeDate(fields, "4", installDate_, true);
    fields.fromZero("5", launchCount_);
    fields.fromZero("6", eventCount_);
    fields.fromZero("7", levelCount_);
    fields.fromZero("8", promptedCount_);
}

}  // namespace plumvale
