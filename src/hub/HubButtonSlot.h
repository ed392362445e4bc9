#pragma once

#include "level/grid/Directions.h"

namespace plumvale {

/// The place of a feature's button on a hub: the rows run down the left column and then down the right one.
enum class HubButtonSlot {
    // Left
    DailyBonus,
    VaridArid,
    VideoSpin,
    TreasureSeason,
    Challenge,
    Dreamland,
    RaceChallenge,
    Submarine,
    Mission,
    UnlimitedLevels,
    // Right
    StarChest,
    PiggyBank,
    SpecialOffer,
    HolidaySale,
    WeekendSale,
    MergeEnergySale,
    EndlessTreasure,
    EndlessSale,
    StarChallenge,
    LuckyCoupon,
};

/// Every slot in the order of the columns, for a hub with room for every feature, as the level map has.
constexpr HubButtonSlot kEveryButtonSlot[] = {
    HubButtonSlot::DailyBonus,      HubButtonSlot::VaridArid,       HubButtonSlot::VideoSpin,
    HubButtonSlot::TreasureSeason,  HubButtonSlot::Challenge,       HubButtonSlot::Dreamland,
    HubButtonSlot::RaceChallenge,   HubButtonSlot::Submarine,       HubButtonSlot::Mission,
    HubButtonSlot::UnlimitedLevels, HubButtonSlot::StarChest,       HubButtonSlot::PiggyBank,
    HubButtonSlot::SpecialOffer,    HubButtonSlot::HolidaySale,     HubButtonSlot::WeekendSale,
    HubButtonSlot::MergeEnergySale, HubButtonSlot::EndlessTreasure, HubButtonSlot::EndlessSale,
    HubButtonSlot::StarChallenge,   HubButtonSlot::LuckyCoupon,
};

/// The town's: every slot but the challenge levels' and the dream ladder's, which stand on the level map only.
constexpr HubButtonSlot kTownButtonSlot[] = {
    HubButtonSlot::DailyBonus,     HubButtonSlot::VaridArid,       HubButtonSlot::VideoSpin,
    HubButtonSlot::TreasureSeason, HubButtonSlot::RaceChallenge,   HubButtonSlot::Submarine,
    HubButtonSlot::Mission,        HubButtonSlot::UnlimitedLevels, HubButtonSlot::StarChest,
    HubButtonSlot::PiggyBank,      HubButtonSlot::SpecialOffer,    HubButtonSlot::HolidaySale,
    HubButtonSlot::WeekendSale,    HubButtonSlot::MergeEnergySale, HubButtonSlot::EndlessTreasure,
    HubButtonSlot::EndlessSale,    HubButtonSlot::StarChallenge,   HubButtonSlot::LuckyCoupon,
};

/// When a column holds more buttons than fit, those that give way are hidden, first before second.
enum class GiveWay { Never, First, Second };

struct HubButtonSlotTraits {
    DirectionType column;
    GiveWay giveWay;
};

constexpr HubButtonSlotTraits traitsOf(HubButtonSlot slot) {
    switch (slot) {
        case HubButtonSlot::DailyBonus: return {DirectionType::Left, GiveWay::First};
        case HubButtonSlot::LuckyCoupon: return {DirectionType::Right, GiveWay::First};
        case HubButtonSlot::MergeEnergySale: return {DirectionType::Right, GiveWay::Second};
        default: return {slot < HubButtonSlot::StarChest ? DirectionType::Left : DirectionType::Right, GiveWay::Never};
    }
}

}  // namespace plumvale
