#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

class LanguageMenuItem;

/// The sixteen languages, each in its own script. A tap switches the whole game at once.
class LanguagesAlert : public AlertBoard {
public:
    static LanguagesAlert* create() { return buildAlert<LanguagesAlert>(); }
    LanguagesAlert() : AlertBoard({.backgroundFile = "AlertBg/GameStartAlertBg_1.webp"}) {}

    bool createView() override;

private:
    void listenUpdatedLanguage() override;
    void languageMenuItemAction(LanguageMenuItem* item);

    ScopedSheet sheet_{"Alert/LanguagesAlert"};
    LanguageMenuItem* selectedLanguageItem_ = nullptr;
};

}  // namespace plumvale
