/*
 * Names the sections by which the two archives are taken apart, so that a parser and its section
 * meet through one constant. The texts are data shared with the shipped files: a lookup goes by
 * exact spelling, and a text changed here alone no longer finds its section, which then counts as
 * missing. Being constexpr arrays at namespace scope, they have internal linkage, so any number of
 * source files may include this header.
 */
#pragma once

namespace plumvale {

// The sections of Config/BaseConfig.bin.
constexpr char kConfigKey_IAP[] = "IAP";
constexpr char kConfigKey_Boosters[] = "Boosters";
constexpr char kConfigKey_ExtraBooster[] = "ExtraBooster";
constexpr char kConfigKey_DailyBonusReward[] = "DailyBonusReward";
constexpr char kConfigKey_MonthlyBonusReward[] = "MonthlyBonusReward";
constexpr char kConfigKey_StarChest[] = "StarChest";
constexpr char kConfigKey_StarChestReward[] = "StarChestReward";
// The constant's name and its text differ here; the text is what the archive is asked for.
constexpr char kConfigKey_VaridAridReward[] = "VaridAridCfg";
constexpr char kConfigKey_WelcomeBackReward[] = "WelcomeBackReward";
constexpr char kConfigKey_VideoSpinReward[] = "VideoSpinReward";
constexpr char kConfigKey_WinStreakCfg[] = "WinStreakCfg";
// The stored name ends in Cfg, which the constant's name lacks.
constexpr char kConfigKey_PiggyBank[] = "PiggyBankCfg";
constexpr char kConfigKey_HolidaySale[] = "HolidaySale";
constexpr char kConfigKey_ChallengeLevelsReward[] = "ChallengeLevelsReward";
constexpr char kConfigKey_UnlimitedLevelsReward[] = "UnlimitedLevelsReward";
constexpr char kConfigKey_UnlimitedLevels[] = "UnlimitedLevels";
constexpr char kConfigKey_TreasureSeasonCfg[] = "TreasureSeasonCfg";
constexpr char kConfigKey_DreamlandRewardCfg[] = "DreamlandRewardCfg";
constexpr char kConfigKey_EndlessTreasure[] = "EndlessTreasure";
constexpr char kConfigKey_EndlessSaleCfg_6X[] = "EndlessSaleCfg_6X";
constexpr char kConfigKey_EndlessSaleCfg_3X[] = "EndlessSaleCfg_3X";
constexpr char kConfigKey_SubmarineReward[] = "SubmarineReward";
constexpr char kConfigKey_MissionCfg[] = "MissionCfg";
constexpr char kConfigKey_MissionBoxCfg[] = "MissionBoxCfg";
constexpr char kConfigKey_PinataPartyCfg[] = "PinataPartyCfg";

// There are several of each of these two: "RaceChallengeCfg_1", "RaceChallengeCfg_2" and so on.
constexpr char kConfigKey_RaceChallengeCfg[] = "RaceChallengeCfg";
constexpr char kConfigKey_StarChallengeCfg[] = "StarChallengeCfg";

// The sections of Config/TownConfig.bin.
constexpr char kConfigKey_TownLevelCfg[] = "TownLevelCfg";
constexpr char kConfigKey_TownBuildingCfg[] = "TownBuildingCfg";

}  // namespace plumvale
