/*
 * Turns a file name into the name of its variant for the current game language by inserting a
 * suffix before the extension. The languages are tried in a fixed order of preference, and the
 * unchanged name is the last resort. A suffix is one set by the caller or else a dash and the
 * language code, and a mutex guards the map of those set.
 */
#include "ui-lib/text/VTLocalizedFile.h"

#include "engine/system/Files.h"

namespace vantor2d {
namespace {

/// Before the extension, or before both extensions of a compressed file.
std::size_t placeOfSuffix(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    if (dot == file.npos) return file.size();
    const std::string_view extension = file.substr(dot + 1);
    const bool compressed = extension == "ccz" || extension == "CCZ" || extension == "gz" || extension == "GZ";
    // In "map.plist.gz" the last dot is at 9 and the inner one at 3, so the suffix goes in at 3.
    // In "map.gz" the inner search gives npos, the largest value, so the minimum falls back to the
    // only dot.
    return compressed ? std::min(file.substr(0, dot).rfind('.'), dot) : dot;
}

std::vector<VTLanguageType> languagesToTry(VTLanguageType language) {
    using enum VTLanguageType;
    switch (language) {
        case English: return {English};
        case SimpleChinese: return {SimpleChinese, TraditionalChinese, English};
        case TraditionalChinese: return {TraditionalChinese, SimpleChinese, English};
        default: return {language, English};
    }
}

}  // namespace

VTLocalizedFile* VTLocalizedFile::sharedInstance() {
    static auto* instance = new VTLocalizedFile;
    return instance;
}

std::string VTLocalizedFile::getLocalizedFile(const std::string& file, bool check) {
    const VTLanguageType current = VTLanguageManager::currentGameLanguage();
    // A name that already carries the suffix comes back as it is, so localizing a name twice does
    // not add a second one.
    if (file.find(suffixOf(current)) != file.npos) return file;

    for (VTLanguageType language : languagesToTry(current)) {
        std::string variant = std::string(file).insert(placeOfSuffix(file), suffixOf(language));
        // Without `check` the first pass returns, so the result may name a file that does not
        // exist.
        if (!check || !Files::resolve(variant).empty()) return variant;
    }
    return file;
}

void VTLocalizedFile::setSuffixForLanguage(std::string suffix, VTLanguageType language) {
    std::lock_guard lock(mutex_);
    ownSuffixes_[language] = std::move(suffix);
}

std::string VTLocalizedFile::suffixOf(VTLanguageType language) {
    // The mutex is not recursive, so a caller must not hold it here.
    std::lock_guard lock(mutex_);
    const auto own = ownSuffixes_.find(language);
    return own != ownSuffixes_.end() ? own->second : "-" + VTLanguageManager::getLanguageCode(language);
}

}  // namespace vantor2d
