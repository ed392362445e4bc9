#pragma once

#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/values/FittedValue.h"

namespace vantor2d {
namespace fitted {

/// Keeps the version of the language that is current when it is given, and the English one to fall back on.
template <class T>
class ByLanguage {
public:
    using Tag = VTLanguageType;
    static constexpr bool kNoTextIsNull = true;

    void add(const T& value, VTLanguageType language) {
        if (language == VTLanguageManager::currentGameLanguage()) current_ = value;
        if (language == VTLanguageType::English) english_ = value;
    }

    std::optional<T> chosen() const { return current_ ? current_ : english_; }
    static void warn(const char*, const char*) {}

private:
    std::optional<T> current_;
    std::optional<T> english_;
};

}  // namespace fitted

/// Values that some languages need otherwise than English does.
using VTLanguageFitNumber = fitted::NumberFront<fitted::ByLanguage>;
using VTLanguageFitVec2 = fitted::Vec2Front<fitted::ByLanguage>;
using VTLanguageFitSize = fitted::SizeFront<fitted::ByLanguage>;
using VTLanguageFitRect = fitted::RectFront<fitted::ByLanguage>;
using VTLanguageFitString = fitted::StringFront<fitted::ByLanguage>;

}  // namespace vantor2d
