/*
 * Pictures the paid wheel's button beside the video wheel's at each screen shape, and checks that
 * the paid one is created and shows its title.
 */
#include "hub/buttons/VideoSpinMenuItem.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using SpinButtonsTest = UiTest;

TEST_F(SpinButtonsTest, ThePaidWheelsButtonWearsTheWheelsFaceUnderItsTitle) {
    shootAtEveryShape("spin-buttons", [this] {
        PaidSpineMenuItem* paid = place(PaidSpineMenuItem::create(), screen_->getMenu(), {kMid - 300, kMid});
        ASSERT_NE(paid, nullptr);
        place(VideoSpinMenuItem::create(), screen_->getMenu(), {kMid + 300, kMid});
        ASSERT_NE(paid->getTitleLabel(), nullptr);
        EXPECT_TRUE(paid->getTitleLabel()->isVisible());
    });
}

}  // namespace
}  // namespace plumvale
