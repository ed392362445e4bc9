/*
 * Holds the player's sound, notification, hint, vibration and language choices. Setters go through
 * the record's assign, and one coding function carries the fields to and from the save. The
 * initial values are those of a player who has changed nothing: every switch on and no language.
 */
#pragma once

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"

namespace vantor2d {
// Declared without its enumerators, which is enough to store and pass a value; using a name such
// as None needs the full definition.
enum class VTLanguageType;
}

namespace plumvale {

/// What the player chose in the settings.
class AppSettings : public Coded<TrackedRecord> {
public:
    bool getIsBackgroundSoundOn() const { return backgroundSound_; }
    void setIsBackgroundSoundOn(bool on) { assign(backgroundSound_, on); }
    bool getIsEffectSoundOn() const { return effectSound_; }
    void setIsEffectSoundOn(bool on) { assign(effectSound_, on); }
    bool getIsNotificaionOn() const { return notification_; }
    void setIsNotificaionOn(bool on) { assign(notification_, on); }
    bool getIsHintOn() const { return hint_; }
    void setIsHintOn(bool on) { assign(hint_, on); }
    bool getIsVibrationOn() const { return vibration_; }
    void setIsVibrationOn(bool on) { assign(vibration_, on); }

    /// Zero until the player picks a language; the system's is used meanwhile.
    VTLanguageType getLanguageSetting() const { return language_; }
    void setLanguageSetting(VTLanguageType language) { assign(language_, language); }

private:
    void code(Fields& fields) override;

    bool backgroundSound_ = true;
    bool effectSound_ = true;
    bool notification_ = true;
    bool hint_ = true;
    bool vibration_ = true;
    // Empty braces give zero, as no enumerator can be named here.
    VTLanguageType language_{};
};

}  // namespace plumvale
