/*
 * Each of these free functions turns a file name into a dictionary through the reader of one
 * format, and keeps nothing between calls.
 */
#include "app/config/ConfigFiles.h"

#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/archive/VTPlistHelper.h"
#include "core/json/VTJson.h"

namespace plumvale {

VTDictionary* readConfigArchive(const std::string& file) {
    return VTKeyedArchiver::unarchiveDictionaryWithFile(file, kGameEncryptKey);
}

VTDictionary* readConfigJson(const std::string& file) {
    const VTJsonObject* root = VTJson::parseFile(file);
    // The root is tested first, because without one there is no dictionary to ask for.
    return root ? root->dictionaryValue() : nullptr;
}

VTDictionary* readConfigPlist(const std::string& file) {
    return VTPlistHelper::createDictionaryWithPlist(file);
}

}  // namespace plumvale
