/*
 * Checks the wrappers around platform services against a fake Java side that records each call and
 * returns prepared answers. The native code finds Java methods by class, name and signature, so
 * the tests compare these strings literally. The reverse direction, in which Java reports a
 * result, is played by calling onCompleted() and onAnswered() directly.
 */
#include <gtest/gtest.h>

#include "core/services/VTDeviceHelper.h"
#include "core/services/VTHapticFeedback.h"
#include "core/services/VTInAppReview.h"
#include "core/services/VTSystemAlert.h"
#include "core/services/VTSystemMessage.h"
#include "engine/scene/View.h"
#include "support/FakeJava.h"

namespace vantor2d {
namespace {

using Lines = std::vector<std::string>;

class Services : public testing::Test {
protected:
    FakeJava java;
};

TEST_F(Services, CallTheAgreedJavaMethods) {
    // Haptics are asked for only after isAvailable() has said yes, so without that answer the
    // expected hapticOccurred call would be absent.
    java.answers = {{"isAvailable", true}, {"isAndroidCutoutEnabled", true}};
    VTDeviceHelper::isChineseTraditionalSystem();
    VTDeviceHelper::getAnroidSafeAreaRect();
    VTDeviceHelper::getDeviceFPS();
    VTHapticFeedback::hapticOccurred(VTHapticStyle::Match);
    VTInAppReview::isSupportInAppReview();
    VTInAppReview::prepare();
    VTInAppReview::tryToShow(nullptr);
    VTSystemMessage("Saved").show();
    VTSystemAlert::create("Title", "Message")->show();
    EXPECT_EQ(
        java.signatures(),
        (Lines{
            "Vantor2D/Utility/VTDeviceHelper.isChineseTraditionalSystem()Z",
            "Vantor2D/Utility/VTDeviceHelper.isAndroidCutoutEnabled()Z",
            "Vantor2D/Utility/VTDeviceHelper.getSafeInsets()[I",
            "Vantor2D/Utility/VTDeviceHelper.getDeviceFPS()F",
            "Vantor2D/Utility/VTHapticFeedback.isAvailable()Z",
            "Vantor2D/Utility/VTHapticFeedback.hapticOccurred(I)V",
            "Vantor2D/Utility/VTInAppReview.isSupportInAppReview()Z",
            "Vantor2D/Utility/VTInAppReview.prepare()V",
            "Vantor2D/Utility/VTInAppReview.tryToShow()Z",
            "Vantor2D/Utility/VTSystemMessageHelper.showMessage(Ljava/lang/String;)V",
            "Vantor2D/Utility/VTSystemAlertHelper.showAlert(ILjava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V",
        }));
}

TEST_F(Services, ADeviceWithoutHapticsIsAskedOnce) {
    VTHapticFeedback::hapticOccurred(VTHapticStyle::Click);
    VTHapticFeedback::hapticOccurred(VTHapticStyle::Click);
    // The one call is the question about availability; its negative answer is remembered and stops
    // both haptics.
    EXPECT_EQ(java.calls.size(), 1u);
}

TEST_F(Services, TheSafeAreaLosesOnlyWhatTheLetterboxDoesNotCover) {
    // The scale is 2, the smaller of 960 / 480 and 1720 / 800, so the picture is 1600 pixels high
    // and leaves bars of 60 above and below.
    View::setFrameSize({960, 1720});
    View::setDesignSize({480, 800});
    java.answers["getSafeInsets"] = std::vector{50, 10, 30, 100};
    EXPECT_EQ(VTDeviceHelper::getAnroidSafeAreaRect(), Rect(0, 0, 480, 800));
    java.answers["isAndroidCutoutEnabled"] = true;
    // The side insets of 10 and 30 pixels cost 5 and 15 units of width. The inset of 50 lies
    // within its bar, and the one of 100 exceeds its bar by 40 pixels, which is 20 units of
    // height.
    EXPECT_EQ(VTDeviceHelper::getAnroidSafeAreaRect(), Rect(5, 0, 460, 780));
}

TEST_F(Services, TooFewInsetsCountAsNone) {
    // With one value absent even the three given are ignored, and the whole view remains.
    java.answers = {{"isAndroidCutoutEnabled", true}, {"getSafeInsets", std::vector{50, 10, 30}}};
    EXPECT_EQ(VTDeviceHelper::getAnroidSafeAreaRect(), Rect({}, View::size()));
}

TEST_F(Services, OnlyTheLatestReviewCompletionRunsAndOnlyOnce) {
    std::string ran;
    VTInAppReview::tryToShow([&] { ran += 'a'; });
    // Replaces the completion that was waiting, which then never runs.
    VTInAppReview::tryToShow([&] { ran += 'b'; });
    VTInAppReview::onCompleted();
    VTInAppReview::onCompleted();
    EXPECT_EQ(ran, "b");
}

TEST_F(Services, AnAlertLivesUntilEachShowingIsAnswered) {
    Lines chosen;
    const Weak<VTSystemAlert> alert = VTSystemAlert::create("Delete", "Really?");
    alert->addButton("No", nullptr);
    alert->addButton("Yes", [&](VTSystemAlert*, VTSystemAlertButton* button) { chosen.push_back(button->getTitle()); });
    // This showing fails on the Java side. It must use up no id and must not keep the alert alive.
    java.answers["showAlert"] = std::nullopt;
    alert->show();
    java.answers.clear();
    for (int showing = 0; showing < 3; ++showing) alert->show();
    ReleasePool::drain();
    // The three later showings have the ids 0 to 2, so the last call carries 2.
    EXPECT_EQ(java.calls.back().arguments, (std::vector<JavaValue>{2, "Delete", "Really?", Lines{"No", "Yes"}}));

    // The first answer picks "No", which has no callback. Button 2 does not exist, yet it answers
    // showing 1, so the following press of "Yes" there comes too late. The id 7 was never given
    // out.
    for (const auto& [id, button] : {std::pair(0, 0), {1, 2}, {1, 1}, {7, 1}}) VTSystemAlert::onAnswered(id, button);
    EXPECT_TRUE(chosen.empty());
    VTSystemAlert::onAnswered(2, 1);
    EXPECT_EQ(chosen, Lines{"Yes"});
    // With the last open showing answered, nothing holds the alert any more.
    EXPECT_EQ(alert, nullptr);
}

}  // namespace
}  // namespace vantor2d
