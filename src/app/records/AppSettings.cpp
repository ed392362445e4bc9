/*
 * Codes the settings under the keys of the save format, which must stay as they are.
 */
#include "app/records/AppSettings.h"

#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {

void AppSettings::code(Fields& fields) {
    fields.always("BGM", backgroundSound_);
    fields.always("Effect", effectSound_);
    fields.always("Notificaion", notification_);  // Misspelt in every save there is.
    fields.always("Hint", hint_);
    fields.always("Vibration", vibration_);
    const auto isLanguage = [](VTLanguageType language) {
        // A range check, so it relies on every language lying between these two enumerators;
        // anything outside reads as None.
        return language >= VTLanguageType::None && language <= VTLanguageType::Hindi;
    };
    fields.known("Language", language_, isLanguage, VTLanguageType::None);
}

}  // namespace plumvale
