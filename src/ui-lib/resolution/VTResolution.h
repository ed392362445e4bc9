#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {

/// The scales that pictures are made for, by portrait width in pixels.
enum VTDefinitionType : int { kDefinitionNone, kDefinition480P, kDefinition720P, kDefinition1080P, kDefinition1620P };

/// Each definition in seven shapes: the hundreds give the definition, the rest the shape.
enum VTResolutionType : int {
    kResolution480x640 = 1,
    kResolution480x720,
    kResolution480x800,
    kResolution480x854,
    kResolution480x960,
    kResolution480x1039,
    kResolution480x1152,
    kResolution720x960 = 101,
    kResolution720x1080,
    kResolution720x1200,
    kResolution720x1280,
    kResolution720x1440,
    kResolution720x1558,
    kResolution720x1728,
    kResolution1080x1440 = 201,
    kResolution1080x1620,
    kResolution1080x1800,
    kResolution1080x1920,
    kResolution1080x2160,
    kResolution1080x2338,
    kResolution1080x2592,
    kResolution1620x2160 = 301,
    kResolution1620x2430,
    kResolution1620x2700,
    kResolution1620x2880,
    kResolution1620x3240,
    kResolution1620x3506,
    kResolution1620x3888,
};

/// A screen size that layouts are written for. A type outside the table counts as 480 x 854, without a definition.
class VTResolution : public Object {
public:
    explicit VTResolution(VTResolutionType type) : type_(type) {}
    static VTResolution* create(VTResolutionType type) { return make<VTResolution>(type); }

    static float getPortraitWidth(VTResolutionType type) { return getPortraitWidth(getDefinition(type)); }
    static float getPortraitWidth(VTDefinitionType definition);
    static float getPortraitHeight(VTResolutionType type);
    /// Turned on its side while the window is, unless `portrait` is set.
    static Size getSize(VTResolutionType type, bool portrait);
    static std::string getDescription(VTResolutionType type);
    static VTDefinitionType getDefinition(VTResolutionType type);
    /// The seven shapes of a definition, squattest first.
    static std::vector<VTResolutionType> getResolutions(VTDefinitionType definition);
    /// The 480 wide type of the same shape.
    static VTResolutionType fitTypeOf(VTResolutionType type);

    void setResolutionType(VTResolutionType type) { type_ = type; }
    VTResolutionType getResolutionType() const { return type_; }
    Size getResolutionSize() const { return getSize(type_, false); }
    float getResolutionWidth() const { return getResolutionSize().width; }
    float getResolutionHeight() const { return getResolutionSize().height; }
    std::string getDescription() const { return getDescription(type_); }

    bool operator==(VTResolutionType type) const { return type_ == type; }
    bool operator==(const VTResolution& other) const { return type_ == other.type_; }
    bool operator==(const VTResolution* other) const { return other && *this == *other; }
    bool isEqual(const auto& other) const { return *this == other; }
    VTResolution& operator=(VTResolutionType type) { return *this = VTResolution(type); }
    VTResolution& operator=(const VTResolution* other) { return other ? *this = *other : *this; }

private:
    VTResolutionType type_;
};

}  // namespace vantor2d
