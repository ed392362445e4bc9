#pragma once

#include "ui-lib/resolution/VTResolution.h"

namespace vantor2d {

/// Fits the window to one resolution type, and from that gives the design size, the content scale and the safe area.
class VTResolutionManager {
public:
    using Resolutions = std::vector<Retained<VTResolution>>;

    /// Every layout is this many points across.
    static constexpr float kDesignWidth = 480;

    static VTResolutionManager* sharedInstance();

    static bool isLandscapeOrientation();
    static Resolutions getDefaultSupportResolutions();
    static VTResolutionType getFitResolutionType(VTResolutionType type) { return VTResolution::fitTypeOf(type); }
    /// Pixels to a point.
    static float getFitContentScale(VTResolutionType type) {
        return getFitContentScale(VTResolution::getDefinition(type));
    }
    static float getFitContentScale(VTDefinitionType definition) {
        return VTResolution::getPortraitWidth(definition) / kDesignWidth;
    }
    /// The scale for a picture that exists only in the 720 definition; never below 1.
    static float getFitBackgroundNodeScale();
    static float getFitBackgroundNodeScale(VTDefinitionType authored);

    /// The part of the window that no cutout covers, and its distances from the edges, in points.
    static Rect getSafeWinRect();
    static float getSafeBottomEdge() { return getSafeWinRect().bottom(); }
    static float getSafeLeftEdge() { return getSafeWinRect().left(); }
    static float getSafeTopEdge();
    static float getSafeRightEdge();

    /// Refits; the two add operations do not.
    void setSupportResolutions(Resolutions resolutions);
    void addSupportResolution(VTResolution* resolution);
    void addSupportResolutionType(VTResolutionType type) { addSupportResolution(VTResolution::create(type)); }
    const Resolutions& getSupportResolutions() const { return supportResolutions_; }
    bool isSupportResolution(const VTResolution* resolution) const;
    bool isSupportResolutionType(VTResolutionType type) const;

    /// In continuous layout the design follows the window's own shape between two bounds; otherwise it is exactly one
    /// of the supported shapes.
    void enableContinuousLayout(VTResolutionType min, VTResolutionType max, bool refit);
    void disableContinuousLayout(bool refit);
    bool isEnableContinuousLayout() const { return continuousLayoutEnabled_; }
    VTResolutionType getMinContinuousResolution() const { return minContinuousResolution_; }
    VTResolutionType getMaxContinuousResolution() const { return maxContinuousResolution_; }

    /// Stands in for the window's size until it is set to zero.
    void enableTestFrameSize(Size size);
    Size getEnableTestFrameSize() const { return testFrameSize_; }

    void fitResolution();
    void fitResolution(VTResolutionType type) { resolutionType_ = type; }
    void continuousFitResolution();
    void sparseFitResolution();

    VTResolutionType getResolutionType() const { return resolutionType_; }
    VTResolutionType getFitResolutionType() const { return getFitResolutionType(resolutionType_); }
    float getFitContentScale() const { return getFitContentScale(resolutionType_); }
    VTDefinitionType getDefinition() const { return VTResolution::getDefinition(resolutionType_); }
    std::string getDefinitionName() const;

    Size getSystemFrameSize() const;
    Size getContinuousFrameSize() const;
    Size getDesignResolutionSize() const;
    float getPortraitScreenRatio() const;
    /// Narrower than 720 pixels: the game leaves out some effects.
    bool isPoorDevice() const;

private:
    VTResolutionManager();

    /// Brings a long side, in points, between the bounds of the continuous layout.
    float clampDesignLength(float points) const;
    std::vector<VTResolutionType> supportedTypesOfNearestShape() const;

    VTResolutionType resolutionType_ = kResolution480x854;
    Resolutions supportResolutions_;
    bool continuousLayoutEnabled_ = true;
    VTResolutionType minContinuousResolution_ = kResolution480x640;
    VTResolutionType maxContinuousResolution_ = kResolution480x1152;
    Size testFrameSize_;
};

}  // namespace vantor2d
