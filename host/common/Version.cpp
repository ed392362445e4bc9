/*
 * Turns the PLUMVALE_VERSION macro into the string that --version prints.
 */
#include "host/common/Version.h"

namespace host {

const char kVersion[] = PLUMVALE_VERSION;

}  // namespace host
