#pragma once

#include <cstddef>
#include <vector>

#include "core/values/VTArray.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// Calls `hold(record, coder)` with each record that `Fields::records` has just read under the key and the coder that
/// it was read from, so that a bound that only its owner knows notes its damage under the record's own keys.
template <class Record, class Hold>
void holdEachRead(const Fields& fields, Fields::Key key, const std::vector<Retained<Record>>& records, Hold hold) {
    if (!fields.isReading()) return;
    const VTArray* saved = fields.coder()->decodeArrayForKey(key);
    if (!saved) return;
    // The records read are those of the array's records, in their order.
    const std::vector<VTCoder*> coders = saved->each<VTCoder>();
    for (std::size_t index = 0; index < records.size() && index < coders.size(); ++index)
        hold(*records[index], *coders[index]);
}

}  // namespace plumvale
