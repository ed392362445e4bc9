#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace plumvale {

/// The one place that knows where the save files live. Every operation gives a full path and touches no file.
class FileConfig {
public:
    static constexpr char kDataFileName_Town[] = "towndata";
    static constexpr char kDataFileName_Merge[] = "mergedata";
    static constexpr char kDataFileName_EnergySale[] = "energysaledata";
    static constexpr char kDataFileName_EnergyBoost[] = "energyboostdata";
    static constexpr char kDataFileName_MergeGuide[] = "mergeguidedata";
    static constexpr char kDataFileName_ItemCollection[] = "mergeitemcollection";
    static constexpr char kDataFileName_PinataPartyData[] = "pinatapartydata";
    static constexpr char kDataFileName_Submarine[] = "submarinedata";
    static constexpr char kDataFileName_VideoAdData[] = "videoaddata";
    static constexpr char kDataFileName_WinStreak[] = "winstreakdata";
    static constexpr char kDataFileName_ProfileData[] = "profiledata";
    static constexpr char kDataFileName_EndlessTreasure[] = "endlesstreasuredata";
    static constexpr char kDataFileName_StarChallenge[] = "starchallengedata";
    static constexpr char kDataFileName_WeekendSale[] = "weekendsaledata";
    static constexpr char kDataFileName_Mission[] = "missiondata";
    static constexpr char kDataFileName_PiggyBank[] = "piggybankdata";
    static constexpr char kDataFileName_EndlessSale[] = "endlesssaledata";

    /// No save file or commit list that the game writes comes near this. After a year of play, with 215 purchases
    /// asked, the largest is the app file, which keeps every purchase that the store reported, at 15.6 KB, and the user
    /// file holds 5.1 KB; in the first weeks the missions' file, some 4 KB, is the largest. A larger file is not the
    /// game's, and is not read: what a file holds is read whole and then parsed.
    static constexpr std::size_t kMaxFileBytes = std::size_t{2} << 20;

    /// Whether the game keeps a save file of that name within "Data/": "userdata.bin", "Backup/leveldatabk_3.bin".
    /// A new save file needs its name here too, or a launch takes it for a stranger's.
    static bool isSaveFile(std::string_view name);
    /// The name of every file that holds one record, a feature's or the user's or the app's: all that the game keeps
    /// but the level files.
    static std::span<const std::string_view> recordFileNames();

    static std::string getDataDirectory();
    static std::string getBackupDirectory();
    /// The changes of a commit that is being written, so that a crash cannot leave it half done.
    static std::string getCommitListPath();

    static std::string getDataFilePath(const std::string& name);
    static std::string getDataFilePathForBackup(const std::string& name);

    static std::string getUserDataFilePath();
    static std::string getUserDataFilePathForBackup();
    static std::string getAppDataFilePath();
    static std::string getAppDataFilePathForBackup();
    static std::string getUserLevelsFilePath(int block);
    static std::string getUserLevelsFilePathForBackup(int block);
    static std::string getRaceChallengeFilePath();
    static std::string getRaceChallengeFilePathBackup();
    static std::string getLuckyCouponFilePath();
    static std::string getLuckyCouponFilePathForBackup();
    static std::string getHolidaySaleFilePath();
    static std::string getHolidaySaleFilePathForBackup();
    static std::string getPlayOnOfferFilePath();
    static std::string getPlayOnOfferFilePathForBackup();
};

}  // namespace plumvale
