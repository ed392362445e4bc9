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

}  // namespace plumvale
