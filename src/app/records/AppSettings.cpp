#include "app/records/AppSettings.h"

namespace plumvale {

void AppSettings::code(Fields& fields) {
    fields.always("BGM", backgroundSound_);
    fields.always("Effect", effectSound_);
    fields.always("Notificaion", notification_);  // Misspelt in every save there is.
    fields.always("Hint", hint_);
    fields.always("Vibration", vibration_);
    fields.always("Language", language_);
}

}  // namespace plumvale
