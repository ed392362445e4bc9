/*
 * Picks a font size, either one set for the language or the common size corrected for its script,
 * and makes a label from it in the current language.
 */
#include "ui/text/LocalizedLabel.h"

#include "ui/layout/Units.h"
#include "ui/text/PerLanguage.h"

namespace plumvale {

float LocalizedConstant::getLocalizedFontSize(VTLanguageType language, float size) {
    constexpr PerLanguage kCorrection{1, {{lang::Cjk | lang::Vi, 0.95f}, {lang::Th, 1.2f}}};
    const float correction = kCorrection.in(language);
    // A corrected size is rounded up, so in Japanese 50 becomes 47.5 and then 48; an uncorrected
    // one keeps its fraction.
    return correction == 1 ? size : std::ceil(size * correction);
}

float LocalizedLabelOptions::getLocalizedFontSize(VTLanguageType language) const {
    const auto own = ownSizes_.find(language);
    // A size set for the language skips both correction and rounding, and is only converted.
    return units(own != ownSizes_.end() ? own->second : LocalizedConstant::getLocalizedFontSize(language, fontSize_));
}

LocalizedLabel* LocalizedLabel::create(const std::string& text, LocalizedLabelOptions* options) {
    auto* label = make<LocalizedLabel>(options);
    return label->initLabel(text) ? label : nullptr;
}

bool LocalizedLabel::initLabel(const std::string& text) {
    // Without options `create` returns null.
    if (!options_) return false;
    const VTLanguageType language = VTLanguageManager::currentGameLanguage();
    setMaxLineWidth(options_->getMaxLineWidth());
    return init(text, options_->getLocalizedFont(language), options_->getLocalizedFontSize(language), {},
                HAlign::Center, VAlign::Center);
}

}  // namespace plumvale
