#pragma once

#include "liveops/common/Fields.h"

namespace plumvale {

/// A number with a range and a usual value: written unless it is the usual value, which a missing key reads as, and
/// read from `least` to `most` as `Fields::bounded` reads.
inline void codeWithin(Fields& fields, Fields::Key key, int& field, int least, int most, int usual) {
    if (!fields.isReading()) return fields.value(key, field, usual);
    field = usual;
    fields.bounded(key, field, least, most);
}

/// A part that its owner makes at once and that is saved as a record under the key. A missing key, or one that
/// holds something else, leaves the part as it was made.
template <class Part>
void codePart(Fields& fields, Fields::Key key, Retained<Part>& part) {
    Retained<Part> saved = part;
    fields.record(key, saved);
    if (saved) part = std::move(saved);
}

}  // namespace plumvale
