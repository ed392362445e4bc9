/*
 * Checks how a window is fitted to a resolution type and a design size, and how values given for
 * several resolutions, definitions or languages pick one and scale it. The design is 480 points
 * wide, so a value for a width of W pixels is multiplied by 480 / W. The manager is shared, so
 * tests that depend on the window call fitted() first.
 */
#include "engine/scene/View.h"
#include "support/StageTest.h"
#include "ui-lib/values/VTDefValues.h"
#include "ui-lib/values/VTLanguageFitValues.h"
#include "ui-lib/values/VTResValues.h"

namespace vantor2d {
namespace {

VTResolutionManager& fitted(Size frame) {
    View::setFrameSize(frame);
    VTResolutionManager& manager = *VTResolutionManager::sharedInstance();
    manager.setSupportResolutions(VTResolutionManager::getDefaultSupportResolutions());
    return manager;
}

TEST(Resolution, FitsAWindowToATypeAndADesignSize) {
    // The height follows the window's shape, 480 * 2340 / 1080 = 1040, but within limits: the
    // square window gets 640, and 1080 x 2640 gets 1152 instead of 1173.
    const struct {
        Size frame;
        int type;
        float designHeight;
    } cases[] = {{{1080, 2340}, 206, 1040}, {{1536, 2048}, 201, 640},    {{720, 1280}, 104, 853.33f},
                 {{1080, 2640}, 207, 1152}, {{900, 1600}, 104, 853.33f}, {{1000, 1000}, 201, 640}};
    for (const auto& [frame, type, designHeight] : cases) {
        const VTResolutionManager& manager = fitted(frame);
        EXPECT_EQ(manager.getResolutionType(), type) << frame;
        EXPECT_EQ(manager.getDesignResolutionSize().width, 480);
        EXPECT_NEAR(manager.getDesignResolutionSize().height, designHeight, 0.01) << frame;
    }
}

TEST(Resolution, WithoutContinuousLayoutTakesTheNearestShapeThenTheNearestWidth) {
    // The shape 1.79 is nearest to 16:9, and of those sizes 1080 is the width nearest to 1000. The
    // added 1080 x 1440 has the same width but loses by its shape.
    VTResolutionManager& manager = fitted({1000, 1790});
    manager.addSupportResolutionType(kResolution1080x1440);
    manager.disableContinuousLayout(true);
    EXPECT_EQ(manager.getResolutionType(), kResolution1080x1920);
    EXPECT_EQ(manager.getDesignResolutionSize(), Size(480, 854));
}

TEST(FittedValues, AResolutionValueReadsTheNearestShapeInPoints) {
    fitted({720, 1080});
    VTResNumber number(25, kResolution720x960);
    // 25 * 480 / 720 is 16.67, cut to 16.
    EXPECT_EQ(number.intValue(), 16);
    number.setNumber(45, kResolution1080x1800);
    // Height over width is 1.5 for the window, 1.33 and 1.67 for the two values, and 45 * 480 /
    // 1080 is 20.
    EXPECT_EQ(number.floatValue(), 20) << "of two equally near shapes, the later";
    number.setNumber(1, kResolution480x1152);
    EXPECT_EQ(number.floatValue(), 20);
    EXPECT_EQ(VTResVec2::createVec2Value(27, 54, kResolution1620x2880), Vec2(8, 16));
    EXPECT_EQ(VTResRect().getRect(), Rect());
    EXPECT_EQ(VTResString::createStringValue("as it is", kResolution720x960), "as it is");
}

TEST(FittedValues, ADefinitionValueFallsBackOnTheHighestDefinition) {
    fitted({1080, 1920});
    VTDefNumber number(54, kDefinition1620P);
    number.setNumber(10, kDefinition480P);
    // Nothing is given for 1080P, so the 1620P value counts: 54 * 480 / 1620 = 16 points, or 36
    // pixels in this window.
    EXPECT_FLOAT_EQ(number.floatValue(), 16);
    EXPECT_FLOAT_EQ(number.floatValueInPixel(), 36);

    VTDictionary sizes;
    sizes.setValueForKey("{30,30}", "D720P");
    sizes.setValueForKey("{27,54}", "D1620P");
    EXPECT_EQ(VTDefSize(&sizes).getSize(), Size(8, 16));
    // An exact match now beats the highest: 9 * 480 / 1080 = 4.
    sizes.setValueForKey("{9,9}", "D1080P");
    EXPECT_EQ(VTDefSize(&sizes).getSize(), Size(4, 4));
}

TEST(FittedValues, ALanguageValuePrefersTheCurrentLanguageThenEnglish) {
    VTLanguageManager::sharedInstance()->setCurrentGameLanguage(VTLanguageType::SimpleChinese);
    VTLanguageFitNumber number(28, VTLanguageType::French);
    // A value in neither the current language nor English is not used, and the number reads 0.
    EXPECT_EQ(number.intValue(), 0);
    number.setNumber(30, VTLanguageType::English);
    EXPECT_EQ(number.intValue(), 30);
    number.setNumber(26, VTLanguageType::SimpleChinese);
    number.setNumber(31, VTLanguageType::English);
    EXPECT_EQ(number.intValue(), 26);
    EXPECT_EQ(VTLanguageFitString().getString(), nullptr);
}

}  // namespace
}  // namespace vantor2d
