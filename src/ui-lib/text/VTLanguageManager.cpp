/*
 * Settles which language the game shows and answers look-ups from one table of languages. The
 * current language stays `None` until it is set or first asked for, and then falls to the device's
 * language or English. Changes to it clear the cache of localized texts. The supported list
 * decides what may be chosen, and its mutex is taken for short spans only.
 */
#include "ui-lib/text/VTLanguageManager.h"

#include <algorithm>
#include <mutex>

#include "core/services/VTDeviceHelper.h"
#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace vantor2d {
namespace {

using enum VTLanguageType;

// A row's index is the value of its language, so a new language needs its row at the same place as
// its enumerator, and `rowOf` needs its upper bound moved.
struct Language {
    const char* code;
    const char* name;
    const char* chineseName;
    std::string_view deviceCode;
    const char* font = kDefaultFontName;
};

/// In the order of `VTLanguageType`.
constexpr Language kLanguages[] = {
    {"", "Other", "其他", "--"},
    {"En", "English", "英语", "en"},
    {"Zh", "SimpleChinese", "简体中文", "zh", kFontNameZH},
    {"Zht", "TraditionalChinese", "繁体中文", "zh", kFontNameZHT},
    {"Fr", "French", "法语", "fr"},
    {"It", "Italian", "意大利语", "it"},
    {"De", "German", "德语", "de"},
    {"Es", "Spanish", "西班牙语", "es"},
    {"Nl", "Dutch", "荷兰语", "nl"},
    {"Ru", "Russian", "俄语", "ru"},
    {"Ko", "Korean", "韩语", "ko", kFontNameKo},
    {"Ja", "Japanese", "日语", "ja", kFontNameJa},
    {"Hu", "Hungarian", "匈牙利语", "hu"},
    {"Pt", "Portuguese", "葡萄牙语", "pt"},
    {"Ar", "Arabic", "阿拉伯语", "ar"},
    {"No", "Norwegian", "挪威语", "nb"},
    {"Pl", "Polish", "波兰语", "pl"},
    {"Tr", "Turkish", "土耳其语", "tr"},
    {"Uk", "Ukrainian", "乌克兰语", "uk"},
    {"Ro", "Romanian", "罗马尼亚语", "ro"},
    {"Bg", "Bulgarian", "保加利亚语", "bg"},
    {"Th", "Thai", "泰语", "th", kFontNameTh},
    {"Vi", "Vietnamese", "越南语", "vi", kFontNameVi},
    {"Id", "Indonesian", "印尼语", "id"},
    {"Hi", "Hindi", "印地语", "hi", kFontNameHi},
};

const Language& rowOf(VTLanguageType language) {
    // `None` and values outside the enumeration, such as a bad stored number, get row 0 with its
    // empty code.
    return kLanguages[language >= English && language <= Hindi ? static_cast<int>(language) : 0];
}

/// Guards the supported list against a first look-up from a Java thread.
std::mutex supportedMutex;

VTLanguageType deviceLanguage() {
    return VTLanguageManager::getLanguageFromPlatformLanguage(Application::languageCode());
}

}  // namespace

VTLanguageManager* VTLanguageManager::sharedInstance() {
    // Never deleted, so it outlives static objects that may still ask for the language at exit.
    static auto* instance = new VTLanguageManager;
    return instance;
}

VTLanguageType VTLanguageManager::getCurrentGameLanguage() {
    VTLanguageType current = current_;
    if (current != None) return current;
    const VTLanguageType device = deviceLanguage();
    const VTLanguageType chosen = isSupportLanguage(device) ? device : English;
    // If another thread set a language since the load, the exchange fails and puts that value in
    // `current`. The caller then gets the language really in force, and a choice of the player's
    // is not overwritten by the default.
    return current_.compare_exchange_strong(current, chosen) ? chosen : current;
}

void VTLanguageManager::setCurrentGameLanguage(VTLanguageType language) {
    if (!isSupportLanguage(language)) {
        return Log::info("Warning: setCurrentGameLanguage failed! Unsupport language! Add to support list first!!!!");
    }
    // The cached texts go only when the language really changes.
    if (current_.exchange(language) != language) VTLocalizedString::clearCache();
}

VTLanguageType VTLanguageManager::getSystemLanguage() {
    if (system_ == None) system_ = deviceLanguage();
    return system_;
}

void VTLanguageManager::setSupportLanguage(std::vector<VTLanguageType> languages) {
    {
        // The lock ends with this block because `isSupportLanguage` below takes the same mutex,
        // which is not recursive.
        std::lock_guard lock(supportedMutex);
        supported_ = std::move(languages);
    }
    if (current_ == None || isSupportLanguage(current_)) return;
    // A current language that lost its support goes back to `None`, so the next query chooses
    // afresh from the new list.
    current_ = None;
    VTLocalizedString::clearCache();
}

void VTLanguageManager::addSupportLanguage(VTLanguageType language) {
    // Asked before locking, as this call locks the mutex itself. A language already listed is not
    // added twice.
    if (isSupportLanguage(language)) return;
    std::lock_guard lock(supportedMutex);
    supported_.push_back(language);
}

bool VTLanguageManager::isSupportLanguage(VTLanguageType language) const {
    std::lock_guard lock(supportedMutex);
    return std::ranges::find(supported_, language) != supported_.end();
}

std::string VTLanguageManager::getLanguageCode(VTLanguageType language) {
    return rowOf(language).code;
}

std::string VTLanguageManager::getLanguageName(VTLanguageType language) {
    return rowOf(language).name;
}

std::string VTLanguageManager::getLanguageNameCN(VTLanguageType language) {
    return rowOf(language).chineseName;
}

std::string VTLanguageManager::getLanguageFontName(VTLanguageType language) {
    return rowOf(language).font;
}

VTLanguageType VTLanguageManager::getLanguageFromPlatformLanguage(std::string_view code) {
    // Drops region and script, so "pt-BR" is looked up as "pt"; an empty code stays empty and ends
    // as English.
    code = code.substr(0, 2);
    // Older devices still report Indonesian under its withdrawn code.
    if (code == "in") return Indonesian;
    const auto* row = std::ranges::find(kLanguages, code, &Language::deviceCode);
    if (row == std::end(kLanguages)) return English;
    // The distance from the table's start is the enumerator: "de" is found at row 6, which is
    // `German`.
    const auto language = static_cast<VTLanguageType>(row - kLanguages);
    // Both Chinese rows hold "zh" and the search stops at the simplified one, so the device is
    // asked which script it uses.
    return language == SimpleChinese && VTDeviceHelper::isChineseTraditionalSystem() ? TraditionalChinese : language;
}

}  // namespace vantor2d
