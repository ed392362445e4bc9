#pragma once

#include <map>

#include "ui-lib/text/VTLanguageManager.h"
#include "ui/text/LabelExt.h"

namespace plumvale {

/// The font of each language, and the correction that makes its letters look as large as the Latin ones.
class LocalizedConstant {
public:
    static std::string getLocalizedFont(VTLanguageType language) {
        return VTLanguageManager::getLanguageFontName(language);
    }
    static float getLocalizedFontSize(VTLanguageType language, float size);
};

/// A font size in units, exceptions from it, and a line width in points.
class LocalizedLabelOptions : public Object {
public:
    static LocalizedLabelOptions* create(float fontSize, float maxLineWidth) {
        return make<LocalizedLabelOptions>(fontSize, maxLineWidth);
    }
    LocalizedLabelOptions(float fontSize, float maxLineWidth) : fontSize_(fontSize), maxLineWidth_(maxLineWidth) {}

    void setLocalizedFontSize(VTLanguageType language, float size) { ownSizes_[language] = size; }
    /// In points.
    float getLocalizedFontSize(VTLanguageType language) const;
    std::string getLocalizedFont(VTLanguageType language) const {
        return LocalizedConstant::getLocalizedFont(language);
    }
    float getMaxLineWidth() const { return maxLineWidth_; }

private:
    float fontSize_;
    std::map<VTLanguageType, float> ownSizes_;
    float maxLineWidth_;
};

/// A centred label in the font and corrected size of the language that is current when it is made.
/// A style with `Typeface::Balanced` gives the same.
class LocalizedLabel : public LabelExt {
public:
    static LocalizedLabel* create(const std::string& text, LocalizedLabelOptions* options);
    static LocalizedLabel* create(const std::string& text, float fontSize, float maxLineWidth = 0) {
        return create(text, LocalizedLabelOptions::create(fontSize, maxLineWidth));
    }

    explicit LocalizedLabel(LocalizedLabelOptions* options) : options_(options) {}
    bool initLabel(const std::string& text);

private:
    Retained<LocalizedLabelOptions> options_;
};

}  // namespace plumvale
