#pragma once

#include <map>
#include <vector>

#include "editor/developer/TestLayerBase.h"
#include "editor/developer/TestRun.h"
#include "liveops/FeatureIds.h"
#include "liveops/Reward.h"

namespace vantor2d {
class VTScrollLayer;
}

namespace plumvale {

class AlertBoard;

/// The game's dialogs by feature, each opened with sample data on a tap. A run opens every entry of the section in
/// the definitions and languages that it asks for, and keeps a JPEG of each dialog as it stands once it has come in:
/// "TestGameAlert/720P/English/设置-en.jpg" in the data folder. A message tells when it is done and names the entries
/// that it skipped, each of which the run's log "TestGameAlert/log.txt" and the platform log name as it skips it.
class TestGameAlert : public TestLayerBase {
public:
    /// The numbers of the entries; they name the dialogs by feature. A number that no entry uses opens nothing. Those
    /// named here are left out of a run, or opened by their number from elsewhere, as the layout check's tours do.
    enum class TestAlertTag : int {
        None = 0,
        About = 3,
        PurchaseSuccess = 41,
        PrivacyConsent = 44,
        FreeVideoBooster = 50,
        StarChestClaim = 53,
        WelcomeBack = 58,
        PiggyBankOpen = 71,
        /// The dated sale of the first holiday; the next entries hold the others, in the order of their ids.
        FirstHolidaySale = 74,
        ChallengeEnergy = 100,
        SeasonPassMain = 110,
        Unused = 115,
        EndlessTreasureEvent = 126,
        /// The endless sale's first edition; the next entries hold the other two.
        FirstEndlessSale = 131,
        BoatRace = 134,
        BoatRaceHelp = 141,
        BalloonRace = 142,
        /// The balloon race's info before its first round.
        BalloonRaceOpen = 143,
        /// The balloon race's info after a lost round.
        BalloonRaceLost = 145,
        MergeCollection = 149,
        MergeItemInfo = 153,
        /// The merge board's energy sale of each kind, in three entries.
        FirstEnergySale = 154,
        PinataHelp = 162,
        /// What the pinata party hands over, as every presentation of goods does.
        ClaimRewards = 166,
        TownLevelUp = 167,
        TownHelp = 168,
        Submarine = 170,
        StarChallenge = 171,
        Missions = 172,
        MissionsHelp = 173,
        /// The weekend sale in its first design; the next entries hold the other designs, in order.
        FirstWeekendSale = 175,
    };

    /// The entry of a holiday's dated sale.
    static constexpr TestAlertTag holidaySaleEntry(HolidaySaleID sale) {
        return TestAlertTag{static_cast<int>(TestAlertTag::FirstHolidaySale) + static_cast<int>(sale) -
                            static_cast<int>(HolidaySaleID::Christmas)};
    }

    static Scene* scene();
    static TestGameAlert* create() { return build<TestGameAlert>(); }
    ~TestGameAlert() override;
    bool init();

    void updateSectionMenu();
    void createMenuItem(const std::string& label, TestAlertTag tag);
    void menuItemAction(MenuItem* sender);
    /// Opens the entry's dialog on this screen, or nothing when it has no dialog here or its dialog cannot be made.
    /// Answers whether one is showing. A dialog of a run reports to `onAlertDidShow` and `onAlertDidDismiss`.
    bool showTestAlert(TestAlertTag tag, bool forRun);
    void sectionMenuItemAction(MenuItem* sender);
    void definitionSelectedAction(MenuItem* sender);
    void testAllAlertsAction(MenuItem*) { testAllAlertAction(false, false); }
    void testAllResolutionAction(MenuItem*) { testAllAlertAction(true, false); }
    void testAllLanguageAction(MenuItem*) { testAllAlertAction(false, true); }
    void testAllAction(MenuItem*) { testAllAlertAction(true, true); }
    void testAllAlertAction(bool allDefinitions, bool allLanguages);
    void startTestNextDefinition() { run_.nextDefinition(); }
    void startTestNextLanguage() { run_.nextLanguage(); }
    /// Opens the next entry of the run that has a dialog, or goes on to the next language.
    void startTestNextAlert();
    /// Keeps a picture of the dialog under test once what it holds has come in, then dismisses it.
    void onAlertDidShow(AlertBoard* alert);
    void saveAlertDone(const std::string& path);
    void onAlertDidDismiss(AlertBoard* alert);
    /// As many as asked, or 1 to 11 drawn for 0 or less; each of another kind, with 10 to 1000 of it.
    static RewardList getTestRewards(int count);
    void backAction(MenuItem* sender) override;

    int getSection() const { return section_; }
    const std::vector<TestAlertTag>& getCurrentTags() const { return currentTags_; }
    const std::vector<TestAlertTag>& getRunTags() const { return alertQueue_; }
    /// The entries of the last run that it left out or that opened nothing, in the order first skipped.
    const std::vector<TestAlertTag>& getSkippedTags() const { return skipped_; }
    AlertBoard* getAlertUnderTest() const { return alertUnderTest_.get(); }

protected:
    void onBackKey() override;

private:
    /// Whether a dialog stands on the gallery, also one on its way out.
    bool hasDialog() const;
    void selectLanguage(int index);
    void captureAlertUnderTest();
    std::string entryLabel(TestAlertTag tag) const;
    void noteSkipped(TestAlertTag tag, const char* reason);
    std::string endMessage() const;
    void addRunButtons(float top);
    void addSectionBar(float top);
    /// The folder of the capture in the definition and language in force, made when missing.
    static std::string captureFolder();

    VTScrollMenu* listMenu_ = nullptr;
    Menu* topMenu_ = nullptr;
    VTScrollLayer* sectionBar_ = nullptr;
    VTScrollMenu* sectionMenu_ = nullptr;
    VTScrollLayer* listLayer_ = nullptr;
    std::vector<VTDefinitionType> definitions_;
    std::vector<VTLanguageType> languages_;
    std::vector<TestAlertTag> currentTags_;
    MenuItemToggle* definitionToggle_ = nullptr;
    DropdownNode* languageList_ = nullptr;
    Retained<AlertBoard> alertUnderTest_;
    /// A dialog's own tag says where it stands among the dialogs.
    TestAlertTag tagUnderTest_ = TestAlertTag::None;
    bool captured_ = false;
    std::vector<TestAlertTag> alertQueue_;
    /// The section's entries that a run always leaves out.
    std::vector<TestAlertTag> leftOut_;
    std::vector<TestAlertTag> skipped_;
    std::string runLog_;
    TestRun run_;
    int section_ = 1;
    std::size_t alertIndex_ = 0;
    std::map<TestAlertTag, std::string> labels_;
};

/// The dialog that an entry stands for, made with sample data but not shown; null when the entry has none here.
/// Each dialog that a feature adds has its row in this table.
AlertBoard* openTestAlert(TestGameAlert::TestAlertTag tag);

}  // namespace plumvale
