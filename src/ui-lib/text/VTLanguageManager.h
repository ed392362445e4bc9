#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace vantor2d {

/// The values are stored in the player's settings.
enum class VTLanguageType {
    None,
    English,
    SimpleChinese,
    TraditionalChinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    Thai,
    Vietnamese,
    Indonesian,
    Hindi,
};

inline constexpr const char* kDefaultFontName = "Fonts/PoetsenOne-Regular.ttf";
inline constexpr const char* kFontNameZH = "Fonts/SourceHanSansCN-Bold.otf";
inline constexpr const char* kFontNameZHT = "Fonts/NotoSansTC-Bold.otf";
inline constexpr const char* kFontNameKo = "Fonts/SourceHanSansKR-Bold.otf";
inline constexpr const char* kFontNameJa = "Fonts/GenJyuuGothic-Bold.ttf";
inline constexpr const char* kFontNameTh = "Fonts/Itim-Regular.otf";
inline constexpr const char* kFontNameVi = kFontNameJa;
inline constexpr const char* kFontNameHi = "Fonts/NotoSansDevanagari-Bold.ttf";

/// The names that the language menu shows, by language code.
inline constexpr const char* kVTLanguageTextFile = "Text/VTLanguageText/VTLanguageText.plist";

/// Knows which language the game shows. It does not store the player's choice; start-up hands that to it.
class VTLanguageManager {
public:
    static VTLanguageManager* sharedInstance();

    /// Until one is set: the device's language if it is supported, else English. Safe from any thread.
    static VTLanguageType currentGameLanguage() { return sharedInstance()->getCurrentGameLanguage(); }
    VTLanguageType getCurrentGameLanguage();
    /// An unsupported language is refused.
    void setCurrentGameLanguage(VTLanguageType language);

    /// The device's language when first asked; it need not be supported.
    static VTLanguageType systemLanguage() { return sharedInstance()->getSystemLanguage(); }
    VTLanguageType getSystemLanguage();

    void setSupportLanguage(std::vector<VTLanguageType> languages);
    void addSupportLanguage(VTLanguageType language);
    bool isSupportLanguage(VTLanguageType language) const;
    const std::vector<VTLanguageType>& getAllSupportLanguage() const { return supported_; }

    /// "En", "Zht": the suffix of per-language files.
    static std::string getLanguageCode(VTLanguageType language);
    static std::string getLanguageName(VTLanguageType language);
    static std::string getLanguageNameCN(VTLanguageType language);
    static std::string getLanguageFontName(VTLanguageType language);

    /// The language of a device's ISO 639-1 code; English for one that the game does not know.
    static VTLanguageType getLanguageFromPlatformLanguage(std::string_view code);

private:
    VTLanguageManager() = default;

    VTLanguageType system_ = VTLanguageType::None;
    std::atomic<VTLanguageType> current_ = VTLanguageType::None;
    std::vector<VTLanguageType> supported_{VTLanguageType::English, VTLanguageType::SimpleChinese,
                                           VTLanguageType::TraditionalChinese};
};

}  // namespace vantor2d
