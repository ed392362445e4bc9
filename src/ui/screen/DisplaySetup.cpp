/*
 * Configures the texture key, the languages, the supported resolutions and the view, in that
 * order. The shared VTResolutionManager links the last two steps: setSupportResolutions gives it
 * the candidates, and fitResolution reads the design size, content scale and definition from it.
 * The definition then picks the folders that Files searches.
 */
#include "ui/screen/DisplaySetup.h"

#include "core/BuildSettings.h"
#include "engine/graphics/Image.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {
namespace {

/// The "-R" folders hold what the higher definitions share.
std::vector<std::string> searchPathsOf(VTDefinitionType definition) {
    // Each list runs from the definition's own folder down to 480P-R, so 1080P gets 1080P, 720P-R
    // and 480P-R. An unlisted definition gets an empty list.
    switch (definition) {
        case kDefinition480P: return {"480P", "480P-R"};
        case kDefinition720P: return {"720P", "720P-R", "480P-R"};
        case kDefinition1080P: return {"1080P", "720P-R", "480P-R"};
        case kDefinition1620P: return {"1620P", "1080P", "720P-R", "480P-R"};
        default: return {};
    }
}

}  // namespace

void setUpDisplay() {
    if (kGameTextureEncryptionEnable) {
        Image::setTextureKey({kGameTexturePvrSecretKey1, kGameTexturePvrSecretKey2, kGameTexturePvrSecretKey3,
                              kGameTexturePvrSecretKey4});
    }
    setSupportLanguage();
    // This has to come before fitResolution, which reads its values from the manager that is
    // filled here.
    setSupportResolutions();
    fitResolution();
}

void setSupportLanguage() {
    using enum VTLanguageType;
    // In the order of the language menu.
    VTLanguageManager::sharedInstance()->setSupportLanguage({English, SimpleChinese, TraditionalChinese, Russian,
                                                             Portuguese, Spanish, German, French, Italian, Japanese,
                                                             Korean, Vietnamese, Turkish, Thai, Indonesian, Hindi});
}

void setSupportResolutions() {
    VTResolutionManager::sharedInstance()->setSupportResolutions(
        {VTResolution::create(kResolution720x1280), VTResolution::create(kResolution1080x1920)});
}

void fitResolution() {
    const VTResolutionManager& resolutions = *VTResolutionManager::sharedInstance();
    View::setDesignSize(resolutions.getDesignResolutionSize());
    View::setContentScale(resolutions.getFitContentScale());
    Files::setSearchPaths(searchPathsOf(resolutions.getDefinition()));
}

}  // namespace plumvale
