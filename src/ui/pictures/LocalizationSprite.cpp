/*
 * Shows the variant of a picture that fits the current language. The constructor tries that
 * variant, then the English one, and logs missing content if neither can be shown. Afterwards the
 * language event swaps the picture, and the source decides whether a variant is sought among files
 * or among sheet frames.
 */
#include "ui/pictures/LocalizationSprite.h"

#include "engine/base/Log.h"
#include "engine/graphics/SheetCache.h"
#include "engine/system/Files.h"
#include "ui-lib/text/VTLocalizedFile.h"

namespace plumvale {
namespace {

std::string currentVariantOf(const std::string& name) {
    return VTLocalizedFile::sharedInstance()->getLocalizedFile(name, false);
}

/// "title.png" is "title-En.png".
std::string englishVariantOf(std::string name) {
    const std::string suffix = VTLocalizedFile::sharedInstance()->getSuffix(VTLanguageType::English)->getCString();
    // The search starts past the folder, so a dot in a folder's name is not taken for the
    // extension. Without a dot `find` gives `npos`, which `min` turns into the end of the name.
    return name.insert(std::min(name.find('.', Files::folderOf(name).size()), name.size()), suffix);
}

}  // namespace

LocalizationSprite* LocalizationSprite::create(const std::string& file) {
    return make<LocalizationSprite>(file, Source::File);
}

LocalizationSprite* LocalizationSprite::createWithSpriteFrameName(const std::string& name) {
    return make<LocalizationSprite>(name, Source::Frame);
}

LocalizationSprite::LocalizationSprite(std::string name, Source source) : name_(std::move(name)), source_(source) {
    // Reads `name_`, since the parameter has already been moved from.
    if (!showVariant(currentVariantOf(name_)) && !showVariant(englishVariantOf(name_))) {
        Log::missingContent(ContentKind::Picture, currentVariantOf(name_));
    }
    listen(kCustomEvent_UpdatedLanguage, [this] { listenUpdatedLanguage(); });
}

void LocalizationSprite::listenUpdatedLanguage() {
    // English is not tried again here: a missing variant leaves the picture that is already shown.
    if (isListening_) showVariant(currentVariantOf(name_));
}

bool LocalizationSprite::showVariant(const std::string& variant) {
    if (source_ == Source::File) return Files::fileExists(variant) && setFile(variant);
    return SheetCache::find(variant) && setFrameName(variant);
}

}  // namespace plumvale
