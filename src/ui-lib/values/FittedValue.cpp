/*
 * Logs that a front has no version to give, naming the front, the kind of value and the criterion.
 */
#include "ui-lib/values/FittedValue.h"

#include "engine/base/Log.h"

namespace vantor2d::fitted {

void warnOfNoVersion(const char* family, const char* kindClass, const char* noun, const char* criterion) {
    Log::info(formatText("WARNING: %s%s can't find %s for this %s!", family, kindClass, noun, criterion));
}

}  // namespace vantor2d::fitted
