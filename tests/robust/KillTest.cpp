#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "robust/KillJourneys.h"
#include "robust/KilledJourney.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Where a claim stands after a kill: never paid at or before `after`, paid for certain past `until`, and either in
/// between. A purchase that the store has taken and no screen has credited yet waits instead, as pending or as a step
/// of a chained offer that its screen still offers: for certain past `waitsAfter`, where the order lasts, and maybe
/// from `after` on, where a power cut may have kept it alone.
struct ClaimWindow {
    int after = 0;
    int until = 0;
    std::optional<int> waitsAfter;
};

ClaimWindow windowOf(const KilledJourney& kills, const Claim& claim) {
    const int from = kills.stepAfter(claim.upTo);
    switch (claim.paidBy) {
        case PaidBy::TheTouch: {
            const GameStep touch = kills.gameStepOf(from);
            return {touch.first, touch.last};
        }
        case PaidBy::ItsSave: {
            const GameStep save = kills.gameStepOf(kills.firstStep(from, [&](const std::string& change) {
                return change.starts_with("rename ") && change.find(claim.file) != std::string::npos;
            }));
            return {save.first, save.last};
        }
        // A power cut may keep the order's rename alone before its folder's sync makes it last, or lose it.
        case PaidBy::TheStore: {
            const int order = kills.firstStep(from, putsTheOrderInPlace);
            return {order, INT_MAX, kills.lastsFrom(order)};
        }
    }
    return {};
}

/// Whether some of the claims that a kill at the step may have cut short, with all those that it came after, add up
/// to what the next launch found, with the purchases that were not credited pending or, where a power cut may have
/// lost their order, gone.
bool addsUp(const std::vector<Claim>& claims, const std::vector<ClaimWindow>& windows, int step, const Progress& start,
            const Progress& next) {
    std::vector<std::size_t> open;
    for (std::size_t each = 0; each < claims.size(); ++each)
        if (step > windows[each].after && step <= windows[each].until) open.push_back(each);
    for (unsigned chosen = 0; chosen < 1u << open.size(); ++chosen) {
        Counts counts = start;
        int waiting = 0;
        int mayWait = 0;
        for (std::size_t each = 0; each < claims.size(); ++each) {
            const auto place = std::ranges::find(open, each);
            const bool paid =
                place == open.end() ? step > windows[each].until : (chosen >> (place - open.begin()) & 1u) != 0;
            if (paid) counts = counts + claims[each].gives;
            const std::optional<int>& waits = windows[each].waitsAfter;
            if (!paid && waits && step > windows[each].after) ++(step > *waits ? waiting : mayWait);
        }
        const int found = next.pending + next.owed;
        if (counts == next && found >= waiting && found <= waiting + mayWait) return true;
    }
    return false;
}

/// Stops the journey at each step of its share, and expects every claim and purchase to be paid once or still offered.
/// The short form stops every other round of the shares' steps, and always those of the claims and purchases.
void expectEveryClaimPaidOnce(const KillJourney& killed, int share, Fault fault, int stride) {
    const Journey journey(killed.plan());
    const std::optional<Progress> start = journey.relaunch(journey.freshCopy("start"));
    ASSERT_TRUE(start);
    ASSERT_EQ(start->pending + start->owed, 0);
    KilledJourney kills(journey, fault, killed.shares.of(fault));
    Counts everything = *start;
    for (const Claim& claim : killed.claims) everything = everything + claim.gives;
    ASSERT_EQ(describe(kills.end()), describe(everything));
    ASSERT_EQ(kills.end().pending + kills.end().owed, 0);

    std::vector<ClaimWindow> windows;
    std::vector<int> always;
    for (const Claim& claim : killed.claims) {
        windows.push_back(windowOf(kills, claim));
        ASSERT_LE(windows.back().after, kills.stepCount()) << claim.what << " has no step";
        always.push_back(windows.back().after);
        always.push_back(windows.back().after + 1);
    }
    kills.killShare(share, stride, always, [&](int step, const Progress& next) {
        EXPECT_TRUE(addsUp(killed.claims, windows, step, *start, next))
            << describe(next) << ", " << next.pending << " pending, " << next.owed << " owed, " << next.dialog;
    });
}

class Kills : public testing::TestWithParam<std::tuple<KillJourney, int>> {};

int shortStride(const KillJourney& journey) {
    return journey.atEveryStep ? 1 : settingFromEnvironment("SOAK_KILL_STRIDE", 2);
}

TEST_P(Kills, LeaveTheSavesAllAsBeforeOrAllAsAfterTheirStepAndPayEachClaimAndPurchaseOnceOrStillOfferIt) {
    const KillJourney& journey = std::get<0>(GetParam());
    expectEveryClaimPaidOnce(journey, std::get<1>(GetParam()), Fault::Kill, shortStride(journey));
}

/// A power cut also takes back what the kill leaves of the renames, creations and removals not yet synced. Every
/// journey is cut at the kills' stride; those whose purchase and the steps after it change the user file in commits
/// that follow each other, where an unsynced rename lies under the next commit's draft, at every step.
class PowerCuts : public testing::TestWithParam<std::tuple<KillJourney, int>> {};

bool isCutAtEveryStep(const KillJourney& journey) {
    return journey.name == "PackWinAndChest" || journey.name == "PiggyBankWinAndChest";
}

TEST_P(PowerCuts, LeaveEveryCommitWholeOrAbsentAndInOrderAndPayEachClaimAndPurchaseOnce) {
    const KillJourney& journey = std::get<0>(GetParam());
    const int stride = isCutAtEveryStep(journey) ? 1 : shortStride(journey);
    expectEveryClaimPaidOnce(journey, std::get<1>(GetParam()), Fault::PowerCut, stride);
}

class DealtShares : public testing::TestWithParam<std::tuple<KillJourney, Fault>> {};

TEST_P(DealtShares, StopAtEveryFileStepOnceAmongThem) {
    const auto& [journey, fault] = GetParam();
    expectEveryFileStepStoppedOnceAmongTheShares(Journey(journey.plan()), fault, journey.shares.of(fault));
}

std::string nameOf(const testing::TestParamInfo<std::tuple<KillJourney, int>>& param) {
    return std::get<0>(param.param).name + "_" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Of, Kills, testing::ValuesIn(journeysAndShares(killJourneys(), Fault::Kill)), nameOf);
INSTANTIATE_TEST_SUITE_P(Of, PowerCuts, testing::ValuesIn(journeysAndShares(killJourneys(), Fault::PowerCut)), nameOf);
INSTANTIATE_TEST_SUITE_P(Of, DealtShares, testing::ValuesIn(journeysDealtOtherwise(killJourneys())),
                         nameOfDealt<KillJourney>);

}  // namespace
}  // namespace plumvale
