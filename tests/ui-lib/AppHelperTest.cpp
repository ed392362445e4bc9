/*
 * Checks what VTAppHelper hands to the Java side and how it reacts to the answers that come back.
 * A test writes the texts it needs into a temporary package and lets FakeJava answer queries and
 * record calls. The callbacks from Java are then called directly, so that pausing and ending the
 * stage can be seen without a device.
 */
#include <gtest/gtest.h>

#include "core/BuildSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "support/FakeJava.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace vantor2d {
namespace {

using Arguments = std::vector<JavaValue>;

class AppHelper : public testing::Test {
protected:
    // The folder and the fake are members, so both exist before this body runs.
    AppHelper() { Files::setPackageRoot(package.path()); }

    void writeTable(std::string_view file, Value::Map texts) { package.write(file, PropertyList::toXml(texts)); }

    TemporaryFolder package;
    FakeJava java;
};

TEST_F(AppHelper, TheSupportMailNamesTheAppAndLeavesRoomToWrite) {
    writeTable(kVTLocalizedDefaultPlist,
               {{"Support", "Help"}, {"SupportMessage", "Hello"}, {"SupportMessageKeep", "Keep"}});
    java.answers = {{"getAppName", "Plumvale"}, {"getAppVersion", "2.10.0"}};
    VTAppHelper::showContactEmail();

    const std::string body = "Hello" + std::string(8, '\n') + std::string(23, '-') + "\nKeep";
    // The last call is the one to look at, as the helper may ask for the app's name and version
    // before it.
    EXPECT_EQ(java.calls.back().method, "showContactEmail");
    EXPECT_EQ(java.calls.back().arguments, (Arguments{kContactEmail, "Plumvale Android V2.10.0 Help", body}));
}

TEST_F(AppHelper, TheConsentPageLinksBothDocuments) {
    writeTable(kGameTextFile, {{"PrivacyConsent.title", "Welcome"},
                               {"PrivacyConsent.message", "{0}Terms{1} and {2}Privacy{3}"},
                               {"PrivacyConsent.accept", "Accept"}});
    VTAppHelper::showPrivacyConsent();

    // Placeholders 0 and 2 open a link and 1 and 3 close it, so a translation can place the links
    // freely.
    const std::string message =
        formatText(R"(<a href="%s">Terms</a> and <a href="%s">Privacy</a>)", kTermsOfUseUrl, kPrivacyPolicyUrl);
    EXPECT_EQ(java.calls.at(0).arguments, (Arguments{"Welcome", message, "Accept"}));
}

TEST_F(AppHelper, AcceptingResumesTheGameAndIsRecordedIfAnybodyRecords) {
    // The virtual clock makes the recorded time exact. The first acceptance comes before a
    // recorder is set and must still resume the stage.
    Clock::useVirtual(1000);
    Stage::pause();
    VTAppHelper::onPrivacyConsentAccepted();
    EXPECT_FALSE(Stage::isPaused());

    double recorded = 0;
    VTAppHelper::setConsentRecorder([&](double acceptedAt) { recorded = acceptedAt; });
    VTAppHelper::onPrivacyConsentAccepted();
    EXPECT_EQ(recorded, 1000);
}

TEST_F(AppHelper, ExitIsAskedForOnceAndHappensOnTheAnswer) {
    VTAppHelper::exitGame();
    VTAppHelper::exitGame();
    // Two requests make one Java call, and the stage runs on until onExitGame() brings the answer.
    EXPECT_EQ(java.signatures(), std::vector<std::string>{"Vantor2D/Utility/VTAppHelper.exitGame()V"});
    EXPECT_FALSE(Stage::hasEnded());
    VTAppHelper::onExitGame();
    EXPECT_TRUE(Stage::hasEnded());
}

}  // namespace
}  // namespace vantor2d
