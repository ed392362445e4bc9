#pragma once

#include <string>

#include "core/Prelude.h"

namespace vantor2d {

/// Durations as text in the game's language. A second argument that amounts to a whole larger unit is carried into the
/// first. For 3 days and 5 hours the forms are: long "3.2 Days", number "3.2", unit "Days", short "3.2d", and with two
/// units "3 Days 5 Hours" or "3d 5h".
class VTTimerUtil {
public:
    static constexpr char kLocalizedFile[] = "Text/VTDateText/VTDateText.plist";
    static constexpr char kLocalizedKeyDay[] = "Day";
    static constexpr char kLocalizedKeyDays[] = "Days";
    static constexpr char kLocalizedKeyDaysShort[] = "Days.Short";
    static constexpr char kLocalizedKeyHour[] = "Hour";
    static constexpr char kLocalizedKeyHours[] = "Hours";
    static constexpr char kLocalizedKeyHoursShort[] = "Hours.Short";
    static constexpr char kLocalizedKeyMinute[] = "Minute";
    static constexpr char kLocalizedKeyMinutes[] = "Minutes";
    static constexpr char kLocalizedKeyMinutesShort[] = "Minutes.Short";
    static constexpr char kLocalizedKeySecond[] = "Second";
    static constexpr char kLocalizedKeySeconds[] = "Seconds";
    static constexpr char kLocalizedKeySecondsShort[] = "Seconds.Short";

    /// Whether the language puts a space between a number and its unit, and whether it writes a decimal comma.
    static bool hasSpace();
    static bool isCommaFloat();

    static std::string localizedDays(int days, int hours) { return longText({kDays, days, hours}); }
    static std::string localizedDaysNumber(int days, int hours) { return numberText({kDays, days, hours}); }
    static std::string localizedDaysShort(int days, int hours) { return shortText({kDays, days, hours}); }
    static std::string localizedUnitDays(int days, int hours) { return unitText({kDays, days, hours}); }
    static std::string localizedUnitDaysShort(int = 0, int = 0) { return lookUp(kDays.shortKey); }
    static std::string localizedDaysHours(int days, int hours) { return twoUnits({kDays, days, hours}, longText); }
    static std::string localizedDaysHoursShort(int days, int hours) {
        return twoUnits({kDays, days, hours}, shortText);
    }
    static void normalizeDays(int& days, int& hours) { kDays.carry(days, hours); }

    static std::string localizedHours(int hours, int minutes) { return longText({kHours, hours, minutes}); }
    static std::string localizedHoursNumber(int hours, int minutes) { return numberText({kHours, hours, minutes}); }
    static std::string localizedHoursShort(int hours, int minutes) { return shortText({kHours, hours, minutes}); }
    static std::string localizedUnitHours(int hours, int minutes) { return unitText({kHours, hours, minutes}); }
    static std::string localizedUnitHoursShort(int = 0, int = 0) { return lookUp(kHours.shortKey); }
    static std::string localizedHoursMinutes(int hours, int minutes) {
        return twoUnits({kHours, hours, minutes}, longText);
    }
    static std::string localizedHoursMinutesShort(int hours, int minutes) {
        return twoUnits({kHours, hours, minutes}, shortText);
    }
    static void normalizeHours(int& hours, int& minutes) { kHours.carry(hours, minutes); }

    static std::string localizedMinutes(int minutes, int seconds) { return longText({kMinutes, minutes, seconds}); }
    static std::string localizedMinutesNumber(int minutes, int seconds) {
        return numberText({kMinutes, minutes, seconds});
    }
    static std::string localizedMinutesShort(int minutes, int seconds) {
        return shortText({kMinutes, minutes, seconds});
    }
    static std::string localizedUnitMinutes(int minutes, int seconds) { return unitText({kMinutes, minutes, seconds}); }
    static std::string localizedUnitMinutesShort(int = 0, int = 0) { return lookUp(kMinutes.shortKey); }
    static std::string localizedMinutesSeconds(int minutes, int seconds) {
        return twoUnits({kMinutes, minutes, seconds}, longText);
    }
    static std::string localizedMinutesSecondsShort(int minutes, int seconds) {
        return twoUnits({kMinutes, minutes, seconds}, shortText);
    }
    static void normalizeMinutes(int& minutes, int& seconds) { kMinutes.carry(minutes, seconds); }

    static std::string localizedSeconds(int seconds) { return longText({kSeconds, seconds}); }
    static std::string localizedSecondsNumber(int seconds) { return numberText({kSeconds, seconds}); }
    static std::string localizedSecondsShort(int seconds) { return shortText({kSeconds, seconds}); }
    static std::string localizedUnitSeconds(int seconds) { return unitText({kSeconds, seconds}); }
    static std::string localizedUnitSecondsShort(int = 0) { return lookUp(kSeconds.shortKey); }
    /// The name of a unit after a whole count: `singularKey` for one, and `pluralKey` for more, but in Russian, which
    /// names 1, 21, 31 ... as one, and 2 to 4, 22 to 24 ... in a form of their own ("3 дня", "5 дней"), the key with
    /// ".Few" after it for those.
    static std::string countedUnit(int count, const char* singularKey, const char* pluralKey);

private:
    struct Unit {
        const char* singularKey;
        const char* pluralKey;
        const char* shortKey;
        /// The next smaller unit, and how many of it make one of this.
        const Unit* part;
        int base;

        void carry(int& whole, int& parts) const;
    };

    /// So many of a unit and so many of the next smaller one, already carried.
    struct Span {
        Span(const Unit& unit, int whole, int parts = 0);
        float fraction() const;
        bool showsFraction() const;

        const Unit& unit;
        int whole;
        int parts;
    };

    static constexpr Unit kSeconds{kLocalizedKeySecond, kLocalizedKeySeconds, kLocalizedKeySecondsShort, nullptr, 1};
    static constexpr Unit kMinutes{kLocalizedKeyMinute, kLocalizedKeyMinutes, kLocalizedKeyMinutesShort, &kSeconds, 60};
    static constexpr Unit kHours{kLocalizedKeyHour, kLocalizedKeyHours, kLocalizedKeyHoursShort, &kMinutes, 60};
    static constexpr Unit kDays{kLocalizedKeyDay, kLocalizedKeyDays, kLocalizedKeyDaysShort, &kHours, 24};

    static std::string lookUp(const char* key);
    static std::string numberText(const Span& span);
    static std::string unitText(const Span& span);
    static std::string longText(const Span& span);
    static std::string shortText(const Span& span);
    static std::string twoUnits(const Span& span, std::string (*form)(const Span&));
};

}  // namespace vantor2d
