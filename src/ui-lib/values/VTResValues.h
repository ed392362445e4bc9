#pragma once

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/values/FittedValue.h"

namespace vantor2d {
namespace fitted {

/// Keeps, in points, the version written for the shape nearest to the device's. Of equals, the later one wins.
template <class T>
class ByResolution {
public:
    using Tag = VTResolutionType;
    static constexpr bool kNoTextIsNull = false;

    void add(T value, VTResolutionType type) {
        const auto height = [](Tag tag) { return VTResolution::getPortraitHeight(VTResolution::fitTypeOf(tag)); };
        const float distance =
            std::abs(height(type) - height(VTResolutionManager::sharedInstance()->getResolutionType()));
        if (nearest_ && distance > distance_) return;
        nearest_ = Kind<T>::divided(std::move(value), VTResolutionManager::getFitContentScale(type));
        distance_ = distance;
    }

    std::optional<T> chosen() const { return nearest_; }
    static void warn(const char* kind, const char* noun) { warnOfNoVersion("VTRes", kind, noun, "resolution"); }

private:
    std::optional<T> nearest_;
    float distance_ = 0;
};

}  // namespace fitted

/// Values written in the pixels of a resolution type and read in points.
using VTResNumber = fitted::NumberFront<fitted::ByResolution>;
using VTResVec2 = fitted::Vec2Front<fitted::ByResolution>;
using VTResSize = fitted::SizeFront<fitted::ByResolution>;
using VTResRect = fitted::RectFront<fitted::ByResolution>;
using VTResString = fitted::StringFront<fitted::ByResolution>;

}  // namespace vantor2d
