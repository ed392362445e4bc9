#pragma once

#include <map>
#include <mutex>

#include "core/values/VTString.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace vantor2d {

/// Names the variant of a file for the game's language: Images/title.png is Images/title-Fr.png in French.
class VTLocalizedFile {
public:
    static VTLocalizedFile* sharedInstance();

    /// With `check`, the first that exists of: the language's variant, the other Chinese, English, the name itself.
    /// Safe from any thread.
    std::string getLocalizedFile(const std::string& file, bool check);

    VTString* getSuffix(VTLanguageType language) { return VTString::create(suffixOf(language)); }
    void setSuffixForLanguage(std::string suffix, VTLanguageType language);

private:
    VTLocalizedFile() = default;
    std::string suffixOf(VTLanguageType language);

    std::mutex mutex_;
    std::map<VTLanguageType, std::string> ownSuffixes_;
};

}  // namespace vantor2d
