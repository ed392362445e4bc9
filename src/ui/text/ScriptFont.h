#pragma once

#include <string>

#include "ui/text/PerLanguage.h"

namespace plumvale {

/// The file of a bitmap font that exists once for each script: "Font/BoosterName" gives "Font/BoosterName-Ko.fnt".
inline std::string scriptFontFile(const std::string& stem) {
    using namespace lang;
    constexpr std::pair<LanguageSet, const char*> kScripts[] = {
        {Zh, "Zh"}, {Zht | Ja | Vi, "Zht"}, {Ko, "Ko"}, {Th, "Th"}, {Hi, "Hi"}};
    for (const auto& [languages, script] : kScripts) {
        if (languages.isCurrent()) return stem + "-" + script + ".fnt";
    }
    return stem + "-En.fnt";
}

}  // namespace plumvale
