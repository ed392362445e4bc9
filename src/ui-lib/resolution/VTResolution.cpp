/*
 * Turns resolution types into sizes and definitions by arithmetic on their numbers and one table.
 * getDefinition() decides whether a type is valid, and rowOf() and fitTypeOf() supply the fallback
 * that keeps lookups inside the table.
 */
#include "ui-lib/resolution/VTResolution.h"

#include "engine/base/Log.h"
#include "ui-lib/resolution/VTResolutionManager.h"

namespace vantor2d {
namespace {

constexpr int kTypesPerDefinition = 100;
constexpr int kShapes = 7;

struct Definition {
    float width;
    float heights[kShapes];
};

constexpr Definition kDefinitions[] = {
    {480, {640, 720, 800, 854, 960, 1039, 1152}},
    {720, {960, 1080, 1200, 1280, 1440, 1558, 1728}},
    {1080, {1440, 1620, 1800, 1920, 2160, 2338, 2592}},
    {1620, {2160, 2430, 2700, 2880, 3240, 3506, 3888}},
};

bool isKnown(int definition) {
    return definition >= kDefinition480P && definition <= kDefinition1620P;
}

// kDefinitionNone lands in the first row, so its width is 480.
const Definition& rowOf(VTDefinitionType definition) {
    return kDefinitions[isKnown(definition) ? definition - kDefinition480P : 0];
}

}  // namespace

float VTResolution::getPortraitWidth(VTDefinitionType definition) {
    return rowOf(definition).width;
}

float VTResolution::getPortraitHeight(VTResolutionType type) {
    // Type 204 takes the third row and fits type 4, which gives index 3 and 1920; an unknown type
    // gives 854.
    return rowOf(getDefinition(type)).heights[fitTypeOf(type) - kResolution480x640];
}

Size VTResolution::getSize(VTResolutionType type, bool portrait) {
    const Size upright(getPortraitWidth(type), getPortraitHeight(type));
    return portrait || !VTResolutionManager::isLandscapeOrientation() ? upright : Size(upright.height, upright.width);
}

std::string VTResolution::getDescription(VTResolutionType type) {
    return formatText("%dx%d", static_cast<int>(getPortraitWidth(type)), static_cast<int>(getPortraitHeight(type)));
}

VTDefinitionType VTResolution::getDefinition(VTResolutionType type) {
    // Type 204 gives 204 / 100 + 1 = 3, kDefinition1080P, and shape 4. Types 0, 108 and 401 come
    // out as kDefinitionNone, the first two by their shape and the last by its definition.
    const int definition = type / kTypesPerDefinition + kDefinition480P;
    const int shape = type % kTypesPerDefinition;
    return isKnown(definition) && shape >= 1 && shape <= kShapes ? VTDefinitionType(definition) : kDefinitionNone;
}

std::vector<VTResolutionType> VTResolution::getResolutions(VTDefinitionType definition) {
    std::vector<VTResolutionType> types;
    for (int shape = 1; isKnown(definition) && shape <= kShapes; ++shape) {
        // For kDefinition1620P the types run from 301 to 307; an unknown definition leaves the
        // list empty.
        types.push_back(VTResolutionType((definition - kDefinition480P) * kTypesPerDefinition + shape));
    }
    return types;
}

VTResolutionType VTResolution::fitTypeOf(VTResolutionType type) {
    return getDefinition(type) == kDefinitionNone ? kResolution480x854 : VTResolutionType(type % kTypesPerDefinition);
}

}  // namespace vantor2d
