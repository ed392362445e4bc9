#pragma once

#include <string>

#include "core/values/VTDictionary.h"

namespace plumvale {

// The package's configuration files. One that is missing, does not decipher or is no dictionary gives null.

VTDictionary* readConfigArchive(const std::string& file);
VTDictionary* readConfigJson(const std::string& file);
VTDictionary* readConfigPlist(const std::string& file);

}  // namespace plumvale
