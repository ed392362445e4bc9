#pragma once

#include "core/time/VTDate.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// Codes a date as seconds since 1970. One that is not set is written as 0 if `always`, else left out.
inline void codeDate(Fields& fields, Fields::Key key, Retained<VTDate>& date, bool always) {
    double seconds = date ? date->getSecondsSince1970() : 0;
    // No date is written as 0: one below it is none that the game wrote.
    if (always) {
        fields.fromZero(key, seconds);
    } else {
        fields.positive(key, seconds);
    }
    if (!fields.isReading()) return;
    date = seconds > 0 ? VTDate::createWithSecondsSince1970(seconds) : nullptr;
}

}  // namespace plumvale
