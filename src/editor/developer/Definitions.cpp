#include "editor/developer/Definitions.h"

#include <algorithm>

#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/screen/DisplaySetup.h"

namespace plumvale {

std::vector<VTDefinitionType> gameDefinitions() {
    std::vector<VTDefinitionType> definitions;
    for (const VTResolution* resolution : VTResolutionManager::getDefaultSupportResolutions()) {
        const VTDefinitionType definition = VTResolution::getDefinition(resolution->getResolutionType());
        if (std::ranges::count(definitions, definition) == 0) definitions.push_back(definition);
    }
    return definitions;
}

void useDefinitions(const std::vector<VTDefinitionType>& definitions) {
    VTResolutionManager::Resolutions resolutions;
    for (VTDefinitionType definition : definitions) {
        const std::vector<VTResolutionType> types = VTResolution::getResolutions(definition);
        if (!types.empty()) resolutions.emplace_back(VTResolution::create(types.back()));
    }
    VTResolutionManager::sharedInstance()->setSupportResolutions(std::move(resolutions));
    fitResolution();
}

std::string definitionText(VTDefinitionType definition) {
    return formatText("%dP", static_cast<int>(VTResolution::getPortraitWidth(definition)));
}

}  // namespace plumvale
