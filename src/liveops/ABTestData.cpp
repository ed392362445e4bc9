/*
 * Assigns the player to test groups on first request and stores the result. The piggy bank and
 * endless tests follow a remote status, while the level group is a local coin toss. A getter
 * decides only while its field is `Undecided`, so a stored `None` counts as an answer and is not
 * asked again.
 */
#include "liveops/ABTestData.h"

#include "core/values/VTRandom.h"
#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKeyABTest1[] = "a";
constexpr char kCoderKeyABTest2[] = "b";
constexpr char kCoderKeyABTest3[] = "c";
constexpr char kCoderKeyAbTestLevel[] = "2";

// What the remote value of a test means. Any other value keeps the player out of it.
constexpr int kTestRunning = 1;
constexpr int kSecondGroupWon = 2;

// Only a tag drawn by the coin toss is reported. A test won by the second group hands out `second`
// silently, and a status that is neither running nor won gives `None`.
ABTestTag decideTag(const char* remoteKey, ABTestTag first, ABTestTag second, void (*report)(ABTestTag)) {
    const int status = static_cast<int>(FirebaseConfig::getABTestStatus(remoteKey));
    if (status == kSecondGroupWon) return second;
    if (status != kTestRunning) return ABTestTag::None;
    const ABTestTag tag = VTRandom::randomBool() ? first : second;
    report(tag);
    return tag;
}

}  // namespace

ABTestTag ABTestData::getABTest1() {
    return abTest1_ == ABTestTag::Undecided ? decideTagForPiggyBank() : abTest1_;
}

ABTestTag ABTestData::getABTest3() {
    return abTest3_ == ABTestTag::Undecided ? decideTagForEndlessSale() : abTest3_;
}

ABTestLevel ABTestData::getABLevel() {
    if (abTestLevel_ == ABTestLevel::Undecided) {
        // The group is stored before it is reported, and later calls skip both steps.
        assign(abTestLevel_, VTRandom::randomBool() ? ABTestLevel::A : ABTestLevel::B);
        TAManager::abTestLevel(abTestLevel_);
    }
    return abTestLevel_;
}

ABTestTag ABTestData::decideTagForPiggyBank() {
    assign(abTest1_, decideTag(remote_key::kABTestPiggyBank, ABTestTag::PiggyBankFourTiers,
                               ABTestTag::PiggyBankFiveTiers, TAManager::abTest1));
    return abTest1_;
}

ABTestTag ABTestData::decideTagForEndlessSale() {
    assign(abTest3_, decideTag(remote_key::kABTestEndlessSale, ABTestTag::EndlessTreasure, ABTestTag::EndlessSale,
                               TAManager::abTest3));
    return abTest3_;
}

// `None` counts as decided here, so a player kept out of a test still has something to save.
bool ABTestData::needEncode() const {
    return abTest1_ != ABTestTag::Undecided || abTest2_ != ABTestTag::Undecided || abTest3_ != ABTestTag::Undecided ||
           abTestLevel_ != ABTestLevel::Undecided;
}

void ABTestData::code(Fields& fields) {
    using enum ABTestTag;
    // A group that names none of its test's is taken for one not yet drawn, and is drawn again when asked for.
    fields.known(kCoderKeyABTest1, abTest1_, oneOf({Undecided, None, PiggyBankFourTiers, PiggyBankFiveTiers}),
                 Undecided, Undecided);
    // Accepts the tags of both tests, since no code here draws this group and so none narrows what
    // it may hold.
    fields.known(kCoderKeyABTest2, abTest2_,
                 oneOf({Undecided, None, PiggyBankFourTiers, PiggyBankFiveTiers, EndlessTreasure, EndlessSale}),
                 Undecided, Undecided);
    fields.known(kCoderKeyABTest3, abTest3_, oneOf({Undecided, None, EndlessTreasure, EndlessSale}), Undecided,
                 Undecided);
    const auto isLevelGroup = oneOf({ABTestLevel::Undecided, ABTestLevel::None, ABTestLevel::A, ABTestLevel::B});
    fields.known(kCoderKeyAbTestLevel, abTestLevel_, isLevelGroup, ABTestLevel::Undecided, ABTestLevel::Undecided);
}

}  // namespace plumvale
