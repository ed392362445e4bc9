/*
 * Runs the mode as a small state machine: a player who has passed all main levels gets an edition,
 * wins its levels in order, claims its gifts and then waits for the next edition. `checkNewLevels`
 * moves the status on by the map and the clock, while `claimReward` ends an edition through
 * `finishEdition`. Both can lead to `startEdition`, which resets progress and builds the levels.
 * `code` serves reading and writing alike, and on reading it checks the saved levels and replaces
 * those that no edition could have made.
 */
#include "liveops/modes/UnlimitedLevelsData.h"

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/records/AppInfo.h"
#include "app/records/VersionField.h"
#include "app/user/UserData.h"
#include "core/values/VTVersion.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/modes/UnlimitedLevel.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"

namespace plumvale {
namespace {

// These names are part of the saved record: a changed one would no longer find the value in
// existing saves.
constexpr char kCoderKey_UnlimitedID[] = "1";
constexpr char kCoderKey_StartTime[] = "2";
constexpr char kCoderKey_EndTime[] = "3";
constexpr char kCoderKey_CurrentLevelID[] = "4";
constexpr char kCoderKey_NextOpenTime[] = "6";
constexpr char kCoderKey_AutoPopReminder[] = "7";
constexpr char kCoderKey_ClaimReward_1[] = "10";
constexpr char kCoderKey_ClaimReward_2[] = "11";
constexpr char kCoderKey_ClaimReward_3[] = "12";
constexpr char kCoderKey_Version[] = "14";
constexpr char kCoderKey_LevelsInfo[] = "15";
constexpr char kCoderKey_Status[] = "16";
constexpr char kCoderKey_ServerNextOpenTime[] = "17";

constexpr int kClosingLength = 2 * kSecondsPerDay;
// Used both to set the next opening and to test whether it is due, so the two agree on the length.
constexpr int kEditionPause = kSecondsPerDay;
/// Without a table, the levels are drawn from here to the end of the map.
constexpr int kFirstDrawnLevel = 500;

bool hasPassedAllLevels() {
    return DataManager::currentUser()->isPassedAllLevels();
}

// Compares two of the version's codes; versions that differ elsewhere count as the same release.
bool isOtherRelease(const VTVersion& a, const VTVersion& b) {
    return a.getVersionCode1() != b.getVersionCode1() || a.getVersionCode2() != b.getVersionCode2();
}

UnlimitedLevel* makeLevel(int edition, int index) {
    if (const UnlimitedLevelsCfg* cfg = DataConfig::shareInstance()->getUnlimitedLevelsCfg()) {
        return UnlimitedLevel::create(edition, index, cfg->getLevelID(edition, index), cfg->getMoves(edition, index));
    }
    // Two calls may draw different main levels for the same place, so the drawn id has to be kept
    // in the save.
    return UnlimitedLevel::create(edition, index, VTRandom::randomIntBetween(kFirstDrawnLevel, kMaxLevelID), 0);
}

/// The least and the most moves that the table adds to a level; none without a table.
std::pair<int, int> movesAdjustedByTable() {
    const UnlimitedLevelsCfg* cfg = DataConfig::shareInstance()->getUnlimitedLevelsCfg();
    // Starting from 0 keeps an unadjusted level acceptable whatever the table holds. A place that
    // the table lacks counts as 1, just as `makeLevel` would give it. Moves from -3 to 5 thus give
    // {-3, 5}, and a table with nothing but 2 and 4 gives {0, 4}.
    std::pair<int, int> range{0, 0};
    for (int edition = 1; cfg && edition <= kMaxUnlimitedID; ++edition) {
        for (int index = 1; index <= kUnlimitedLevelCount; ++index) {
            range.first = std::min(range.first, cfg->getMoves(edition, index));
            range.second = std::max(range.second, cfg->getMoves(edition, index));
        }
    }
    return range;
}

/// A level as an edition makes it: one of its places, a main level, and moves that the table adds.
bool isEditionLevel(const UnlimitedLevel& level, std::pair<int, int> moves) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The moves are held to the range of the whole table, not to the row of this place, so a level
    // stays valid if its row changes within that range.
    return within(level.getUnlimitedID(), 1, kMaxUnlimitedID) && within(level.getLevelID(), 1, kUnlimitedLevelCount) &&
           within(level.getMainLevelID(), 1, kMaxLevelID) && within(level.getMoveAdjust(), moves.first, moves.second);
}

}  // namespace

UnlimitedLevelsData::UnlimitedLevelsData() : closing_(ClockBack::Slide, kClosingLength) {}

void UnlimitedLevelsData::checkNewLevels() {
    const bool passedAll = hasPassedAllLevels();
    tracking(status_, [&] { moveStatusOn(passedAll); });
}

void UnlimitedLevelsData::moveStatusOn(bool passedAll) {
    // Takes one step per call. A closing edition that runs out becomes Closed here, and it takes
    // another call to start edition 1.
    switch (status_) {
        case UnlimitedStatus::Closed:
            if (passedAll) startEdition(1);
            break;
        case UnlimitedStatus::Open:
            if (!passedAll) {
                status_ = UnlimitedStatus::Closing;
                closing_.open();
            }
            break;
        case UnlimitedStatus::Closing:
            // Time is tested before the map: a player who catches up after the window has run out
            // loses the edition, while one who catches up in time goes on with the same levels and
            // gifts.
            if (getRemainSeconds() < 1) {
                status_ = UnlimitedStatus::Closed;
            } else if (passedAll) {
                status_ = UnlimitedStatus::Open;
                closing_.clear();
            }
            break;
        case UnlimitedStatus::Finished:
            // New main levels end the wait, and the editions then count from 1 again. After the
            // last edition the status stays Finished for as long as all main levels are passed.
            if (!passedAll) {
                status_ = UnlimitedStatus::Closed;
            } else if (unlimitedID_ < kMaxUnlimitedID && nextOpenTime_.isDue(kEditionPause)) {
                startEdition(unlimitedID_ + 1);
            }
            break;
    }
}

void UnlimitedLevelsData::startEdition(int edition) {
    // The id has to be set first, since the levels are built from it.
    unlimitedID_ = edition;
    createNewUnlimtedLevels();
}

void UnlimitedLevelsData::createNewUnlimtedLevels() {
    status_ = UnlimitedStatus::Open;
    closing_.clear();
    nextOpenTime_.clear();
    currentLevelID_ = 1;
    claimedGifts_ = {};
    autoPopReminder_ = true;
    levels_.clear();
    for (int index = 1; index <= kUnlimitedLevelCount; ++index) levels_[index] = makeLevel(unlimitedID_, index);
    version_ = AppInfo::currentAppVersionStr();
    dataChanged();
}

int UnlimitedLevelsData::getRemainSeconds() {
    // Following the clock can change the stored window, which then has to be saved; that is why a
    // plain query is not const.
    if (closing_.followClock()) dataChanged();
    return closing_.remainSeconds();
}

UnlimitedLevel* UnlimitedLevelsData::getCurrentLevel() const {
    // After the last win the current id is 16, which is held to 15 here.
    return getLevelWithID(std::min(currentLevelID_, kUnlimitedLevelCount));
}

UnlimitedLevel* UnlimitedLevelsData::getLevelWithID(int index) const {
    return index >= 1 && index <= kUnlimitedLevelCount ? lookUp(levels_, index).get() : nullptr;
}

void UnlimitedLevelsData::levelDidFinished(int index) {
    // A replayed or repeated level changes nothing, so progress moves by one place at a time.
    if (index != currentLevelID_) return;
    assign(currentLevelID_, currentLevelID_ + 1);
    // Not part of the saved record, so an animation still waiting is gone after a restart.
    unlockLevelID_ = currentLevelID_;
}

void UnlimitedLevelsData::claimReward(int gift) {
    // The gift is marked before it is paid, and a refused mark ends the call with nothing paid or
    // saved.
    if (!markGiftClaimed(gift)) return;
    dataChanged();
    if (const GiftTable* gifts = DataConfig::shareInstance()->getUnlimitedLevelsReward()) {
        DataManager::currentUser()->claimRewards(gifts->getRewards(gift), TACoinBonus::UnlimitedLevels, true);
    }
    // Comes after the mark, so that the last gift counts, and before the save, so that the record
    // on disk already holds the new status.
    if (areAllGiftsClaimed()) finishEdition();
    DataManager::saveUserData();
}

void UnlimitedLevelsData::finishEdition() {
    // A new release brings editions of its own, which count from 1 again.
    if (!version_.empty() && isOtherRelease(VTVersion(version_), VTVersion(AppInfo::currentAppVersionStr()))) {
        // `checkNewLevels` starts an edition only from Closed. With all main levels passed,
        // edition 1 opens at once, without the pause.
        status_ = UnlimitedStatus::Closed;
        checkNewLevels();
    } else {
        status_ = UnlimitedStatus::Finished;
        nextOpenTime_.set(deviceNow() + kEditionPause);
        dataChanged();
    }
}

void UnlimitedLevelsData::code(Fields& fields) {
    using enum UnlimitedStatus;
    fields.known(kCoderKey_Status, status_, oneOf({Closed, Open, Closing, Finished}), Closed);
    // A closed mode stores nothing but its status, so the status has to be coded first. The next
    // edition sets the rest anew.
    if (status_ == Closed) return;
    fields.bounded(kCoderKey_UnlimitedID, unlimitedID_, 1, kMaxUnlimitedID);
    closing_.code(fields, kCoderKey_StartTime, kCoderKey_EndTime);
    // One past the last once the edition is played through.
    fields.bounded(kCoderKey_CurrentLevelID, currentLevelID_, 1, kUnlimitedLevelCount + 1, 1);
    fields.positive(kCoderKey_NextOpenTime, nextOpenTime_.time);
    nextOpenTime_.codeOnServer(fields, kCoderKey_ServerNextOpenTime);
    fields.flag(kCoderKey_AutoPopReminder, autoPopReminder_);
    fields.flag(kCoderKey_ClaimReward_1, claimedGifts_[0]);
    fields.flag(kCoderKey_ClaimReward_2, claimedGifts_[1]);
    fields.flag(kCoderKey_ClaimReward_3, claimedGifts_[2]);
    fields.text(kCoderKey_Version, version_);
    holdToAVersion(fields, kCoderKey_Version, version_);
    // Comes after the edition's id, which is needed to make a replacement for a rejected level.
    codeLevels(fields);
}

void UnlimitedLevelsData::codeLevels(Fields& fields) {
    if (fields.isReading()) {
        levels_.clear();
        const VTDictionary* saved =
            fields.coder()->decodeDictionaryForKey(kCoderKey_LevelsInfo, VTDictionary::create());
        const std::pair<int, int> moves = movesAdjustedByTable();
        for (const auto& [index, data] : saved->each<VTDictionary>()) {
            UnlimitedLevel* level = UnlimitedLevel::createWithLevelData(data);
            // Its reader would take a text, a boolean, a fraction or a number beyond an int for an int, and pass over
            // a key that no level writes.
            const bool isNumbers = std::ssize(data->eachInt()) == data->count();
            // Filed under the id inside the level, not under the saved key. Two entries that both
            // claim place 4 leave one in the map, so the count below no longer matches and the
            // empty place is filled.
            if (isNumbers && UnlimitedLevel::holdsOnlyItsOwnKeys(*data) && isEditionLevel(*level, moves))
                levels_[level->getLevelID()] = level;
        }
        // A level left out is made again as the edition makes it.
        if (std::ssize(levels_) == saved->count()) return;
        fields.coder()->noteDamage(kCoderKey_LevelsInfo, "holds a level that no edition has");
        for (int index = 1; index <= kUnlimitedLevelCount; ++index) {
            if (!levels_.contains(index)) levels_[index] = makeLevel(unlimitedID_, index);
        }
    } else if (!levels_.empty()) {
        VTDictionary* saved = VTDictionary::create();
        for (const auto& [index, level] : levels_) saved->set(level->createLevelData(), std::to_string(index));
        fields.coder()->encodeDictionaryForKey(saved, kCoderKey_LevelsInfo);
    }
}

}  // namespace plumvale
