/*
 * Chooses the resolution type that suits the frame and derives the design size from it.
 * fitResolution() goes to the continuous or the sparse way of choosing, and both store their
 * choice in resolutionType_, which the scale and definition getters read. Frame sizes come from
 * getSystemFrameSize(), so a test size steers the fit as well. Adding to the supported list, or
 * changing the bounds without a refit, leaves the stored type as it was until the next fit.
 */
#include "ui-lib/resolution/VTResolutionManager.h"

#include <algorithm>

#include "core/services/VTDeviceHelper.h"
#include "core/values/VTNumber.h"
#include "engine/base/Log.h"
#include "engine/scene/View.h"

namespace vantor2d {
namespace {

float shortSide(Size size) {
    return std::min(size.width, size.height);
}

float longSide(Size size) {
    return std::max(size.width, size.height);
}

// Works on a copy; the window's orientation, not the size itself, tells which side is set.
Size withLongSide(Size size, float length) {
    (VTResolutionManager::isLandscapeOrientation() ? size.width : size.height) = length;
    return size;
}

float portraitRatio(Size size) {
    return VTResolutionManager::isLandscapeOrientation() ? size.height / size.width : size.width / size.height;
}

}  // namespace

VTResolutionManager* VTResolutionManager::sharedInstance() {
    static auto* instance = new VTResolutionManager;
    return instance;
}

// Adding does not fit, so the constructor does it once the list is filled; the member defaults
// already supply the bounds.
VTResolutionManager::VTResolutionManager() {
    for (auto type : {kResolution480x854, kResolution720x1280, kResolution1080x1920}) addSupportResolutionType(type);
    continuousFitResolution();
}

bool VTResolutionManager::isLandscapeOrientation() {
    return View::frameSize().width > View::frameSize().height;
}

VTResolutionManager::Resolutions VTResolutionManager::getDefaultSupportResolutions() {
    return {VTResolution::create(kResolution720x1280), VTResolution::create(kResolution1080x1920)};
}

float VTResolutionManager::getFitBackgroundNodeScale() {
    // At 480 the ratio is 480 / 720, about 0.67, and is raised to 1; at 1080 it is 1.5.
    return std::max(getFitBackgroundNodeScale(kDefinition720P), 1.f);
}

float VTResolutionManager::getFitBackgroundNodeScale(VTDefinitionType authored) {
    return VTResolution::getPortraitWidth(sharedInstance()->getDefinition()) / VTResolution::getPortraitWidth(authored);
}

Rect VTResolutionManager::getSafeWinRect() {
    return VTDeviceHelper::getAnroidSafeAreaRect();
}

float VTResolutionManager::getSafeTopEdge() {
    return std::max(View::size().height - getSafeWinRect().top(), 0.f);
}

float VTResolutionManager::getSafeRightEdge() {
    return std::max(View::size().width - getSafeWinRect().right(), 0.f);
}

void VTResolutionManager::setSupportResolutions(Resolutions resolutions) {
    // The entries must not be null, since the fits read through them unchecked.
    supportResolutions_ = std::move(resolutions);
    fitResolution();
}

void VTResolutionManager::addSupportResolution(VTResolution* resolution) {
    // Null and a type already listed are ignored.
    if (resolution && !isSupportResolution(resolution)) supportResolutions_.emplace_back(resolution);
}

bool VTResolutionManager::isSupportResolution(const VTResolution* resolution) const {
    return resolution && isSupportResolutionType(resolution->getResolutionType());
}

bool VTResolutionManager::isSupportResolutionType(VTResolutionType type) const {
    return std::ranges::any_of(supportResolutions_, [type](const auto& supported) { return *supported == type; });
}

void VTResolutionManager::enableContinuousLayout(VTResolutionType min, VTResolutionType max, bool refit) {
    // Bounds are kept as 480 wide types, whose heights are points: 1080x1920 becomes 480x854.
    min = getFitResolutionType(min);
    max = getFitResolutionType(max);
    const bool changed =
        !continuousLayoutEnabled_ || min != minContinuousResolution_ || max != maxContinuousResolution_;
    continuousLayoutEnabled_ = true;
    minContinuousResolution_ = min;
    maxContinuousResolution_ = max;
    if (changed && refit) fitResolution();
}

void VTResolutionManager::disableContinuousLayout(bool refit) {
    if (std::exchange(continuousLayoutEnabled_, false) && refit) fitResolution();
}

void VTResolutionManager::enableTestFrameSize(Size size) {
    testFrameSize_ = size;
    fitResolution();
}

void VTResolutionManager::fitResolution() {
    continuousLayoutEnabled_ ? continuousFitResolution() : sparseFitResolution();
}

void VTResolutionManager::continuousFitResolution() {
    const Size frame = getContinuousFrameSize();

    // The supported list only chooses the definition; the shape is then free within it.
    const auto nearest = std::ranges::min_element(supportResolutions_, {}, [&](const auto& supported) {
        // Compares in pixels; of two equally near entries the first in the list wins.
        return std::abs(VTResolution::getPortraitWidth(supported->getResolutionType()) - shortSide(frame));
    });
    VTResolutionType best = nearest == supportResolutions_.end() ? kResolution480x854 : (*nearest)->getResolutionType();

    const auto misfit = [&](VTResolutionType type) {
        const Size size = VTResolution::getSize(type, true);
        return std::abs(size.width / size.height - shortSide(frame) / longSide(frame));
    };
    // A 1080 x 2400 frame has the ratio 0.45, nearest to 1080x2338 at 0.462, so that shape
    // replaces 1080x1920. A tie keeps the earlier choice, and shapes whose 480 wide height lies
    // outside the bounds are passed over.
    for (VTResolutionType type : VTResolution::getResolutions(VTResolution::getDefinition(best))) {
        const float length = VTResolution::getPortraitHeight(getFitResolutionType(type));
        if (clampDesignLength(length) == length && misfit(type) < misfit(best)) best = type;
    }
    fitResolution(best);
}

void VTResolutionManager::sparseFitResolution() {
    Log::info("Warning: We recommend use recommended continuousFitResolution instead of sparseFitResolution!");
    Log::info("Warning: Call enableContinuousLayout to enable continuousFitResolution!");

    const Size frame = getSystemFrameSize();
    for (const auto& supported : supportResolutions_) {
        if (supported->getResolutionSize() == frame) return fitResolution(supported->getResolutionType());
    }
    const auto candidates = supportedTypesOfNearestShape();
    // An empty list gives no candidates, and the stored type then stays as it was.
    if (candidates.empty()) return Log::info("Warning: Fit Resolution Failed! No Resolution Available!");
    fitResolution(*std::ranges::min_element(candidates, {}, [&](VTResolutionType type) {
        return std::abs(VTResolution::getSize(type, false).width - frame.width);
    }));
}

std::vector<VTResolutionType> VTResolutionManager::supportedTypesOfNearestShape() const {
    // 480x854 has the ratio 0.5621 and 720x1280 has 0.5625; the tolerance puts such rounded sizes
    // into one group, from which the width then decides.
    constexpr float kSameShape = 0.002f;
    std::vector<VTResolutionType> group;
    float groupMisfit = 0;
    for (const auto& supported : supportResolutions_) {
        const float misfit =
            std::abs(portraitRatio(getSystemFrameSize()) - portraitRatio(supported->getResolutionSize()));
        // A clearly better shape starts the group afresh; near ties join it below and leave
        // groupMisfit at the value of the first member.
        if (group.empty() || misfit < groupMisfit - kSameShape) {
            group.clear();
            groupMisfit = misfit;
        }
        if (misfit <= groupMisfit + kSameShape) group.push_back(supported->getResolutionType());
    }
    return group;
}

std::string VTResolutionManager::getDefinitionName() const {
    return formatText("%dP", static_cast<int>(VTResolution::getPortraitWidth(getDefinition())));
}

Size VTResolutionManager::getSystemFrameSize() const {
    return testFrameSize_ == Size() ? View::frameSize() : testFrameSize_;
}

float VTResolutionManager::clampDesignLength(float points) const {
    // The bounds may have been given in either order, but std::clamp needs the lower one first.
    const float a = VTResolution::getPortraitHeight(minContinuousResolution_);
    const float b = VTResolution::getPortraitHeight(maxContinuousResolution_);
    return std::clamp(points, std::min(a, b), std::max(a, b));
}

Size VTResolutionManager::getContinuousFrameSize() const {
    const Size frame = getSystemFrameSize();
    const float pointsPerPixel = kDesignWidth / shortSide(frame);
    const float length = longSide(frame) * pointsPerPixel;
    // Within the bounds the frame is returned untouched, without rounding from converting to
    // points and back.
    if (!continuousLayoutEnabled_ || clampDesignLength(length) == length) return frame;
    // With the default bounds, 1080 x 2700 is 1200 points long, is cut to 1152 and comes back as
    // 1080 x 2592.
    return withLongSide(frame, clampDesignLength(length) / pointsPerPixel);
}

Size VTResolutionManager::getDesignResolutionSize() const {
    const Size design = VTResolution::getSize(getFitResolutionType(), false);
    if (!continuousLayoutEnabled_) return design;
    const Size frame = getSystemFrameSize();
    // The long side follows the frame, not the table: 1080 x 2400 gives 480 x 1066.7, although the
    // fitted type is 480x1039.
    return withLongSide(design, clampDesignLength(longSide(frame) * kDesignWidth / shortSide(frame)));
}

float VTResolutionManager::getPortraitScreenRatio() const {
    const Size design = getDesignResolutionSize();
    return shortSide(design) / longSide(design);
}

bool VTResolutionManager::isPoorDevice() const {
    const float width = getSystemFrameSize().width;
    const float enough = VTResolution::getPortraitWidth(kDefinition720P);
    // The tolerance keeps a width that is 720 but for rounding from counting as narrower.
    return width < enough && !VTNumber::isFloatEqual(width, enough);
}

}  // namespace vantor2d
