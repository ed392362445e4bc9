/*
 * Passes each call on to the library's default display reporter, and remembers whether a run
 * failed.
 */
#include "Reporter.h"

#include <algorithm>

namespace bench {

Reporter::Reporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

bool Reporter::ReportContext(const Context& context) {
    return shown_->ReportContext(context);
}

void Reporter::ReportRuns(const std::vector<Run>& runs) {
    // Once set it stays set, whatever later batches bring.
    anyFailed_ = anyFailed_ || std::ranges::any_of(runs, &Run::error_occurred);
    shown_->ReportRuns(runs);
}

void Reporter::Finalize() {
    shown_->Finalize();
}

}  // namespace bench
