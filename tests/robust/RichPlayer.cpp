#include "robust/RichPlayer.h"

#include <regex>
#include <stdexcept>

#include "support/DamagedSave.h"

namespace plumvale {
namespace {

/// The first coin pack is paid at once, the second held back for six seconds.
constexpr char kHost[] = R"({"adverts": {"available": false}, "store": {"purchases": ["completed", "pending"],
                             "pendingSeconds": 6}, "remoteConfig": {"iap_special_offer_enable": false}})";

/// From the merge game or the town, back to the map and the coin store's first pack, bought.
constexpr char kToACoinPack[] = R"(home 30
tap MergeCommon/button_map.png
until MainMenuLayer 10
home 30
tap Common/icon_coins_1.png
wait 1
tap $1.99
)";

/// The merge game's cash, to build with.
void giveCash(const std::string& data) {
    editSave(data + "/Data/mergedata.bin", [](std::string& json) {
        const std::string noCash = R"("4":{"VTCK":"VTC","VTVK":{}})";
        json.replace(json.find(noCash), noCash.size(),
                     R"("4":{"VTCK":"VTC","VTVK":{"1":)" + std::to_string(RichPlayer::kCash) + "}}");
    });
}

/// The daily bonus as the third table's cycle leaves it after its sixth claim, at noon on the day before the journey's:
/// each day's gifts, as the game writes them ({"day": {"type": count}}), with the random boosters drawn (a pre-booster
/// on the second day, a pre-booster and a game booster on the last), the claims and the month's count.
void claimSixDaysOfTheBonus(const std::string& data) {
    const std::string claimedSixTimes =
        R"("13":{"VTCK":"VTC","VTVK":{"1":)" + std::to_string(Journey::kNoon - Journey::kDay) + R"(,"2":)" +
        std::to_string(RichPlayer::kBonusDay) +
        R"(,"3":0,"4":6,"5":{"1":{"1":30},"2":{"32":1},"3":{"1":60},)"
        R"("4":{"41":15},"5":{"21":30},"6":{"1":100},"7":{"1":150,"31":1,"35":1}},"6":)" +
        std::to_string(RichPlayer::kBonusTable) + R"(,"7":6}})";
    editSave(data + "/Data/userdata.bin", [&](std::string& json) {
        const std::regex bonus(R"re("13":\{"VTCK":"VTC","VTVK":\{"1":.*?"7":\d+\}\})re");
        std::smatch found;
        if (!std::regex_search(json, found, bonus)) throw std::runtime_error("no daily bonus in the user file");
        json.replace(found.position(0), found.length(0), claimedSixTimes);
    });
}

}  // namespace

JourneyPlan RichPlayer::plan() {
    return {"level 160\n", kHost, kHost, kPlay, [](const std::string& data) {
                giveCash(data);
                claimSixDaysOfTheBonus(data);
            }};
}

const std::string RichPlayer::kPlay = R"(back
until MainMenuLayer
home 60
level 160
autoplay
wait 5
home 60
tap MergeCommon/button_merge.png
until MergeGameLayer 10
home 30
wait 2
tap 38 693
wait 3
tap 240 348
wait 2
)" + std::string(kToACoinPack) + R"(until PurchaseSuccessLayer 10
wait 2
tap Claim
wait 3
home 30
tap MergeCommon/button_town.png
until TownLayer 10
wait 3
tap 240 517
wait 2
tap Upgrade
wait 4
)" + kToACoinPack + R"(wait 2
home 30
tap MainSettingsMenuItem
until SettingsAlert 10
wait 8
state
flush
)";

}  // namespace plumvale
