/*
 * Makes the names of parameterised test cases from a language's code, a window's size or both.
 */
#include "support/LanguagesAndWindows.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace plumvale {
namespace {

/// A test's name takes letters, digits and underscores only.
std::string caseCode(VTLanguageType language) {
    std::string code = VTLanguageManager::getLanguageCode(language);
    std::erase(code, '-');
    return code;
}

}  // namespace

std::string languageName(const testing::TestParamInfo<VTLanguageType>& info) {
    return caseCode(info.param);
}

std::string languageAndWindowName(const testing::TestParamInfo<LanguageAndWindow>& info) {
    const auto& [language, window] = info.param;
    // Rounding to whole pixels keeps a decimal point out of the name. Windows must therefore
    // differ by whole pixels, or two cases would share a name.
    return caseCode(language) + formatText("_%.0fx%.0f", window.width, window.height);
}

std::string windowName(const testing::TestParamInfo<Size>& info) {
    return formatText("%.0fx%.0f", info.param.width, info.param.height);
}

}  // namespace plumvale
