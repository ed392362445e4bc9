#pragma once

#include "core/values/VTDictionary.h"
#include "level-document/EditerLevelCfg.h"
#include "support/Levels.h"

namespace plumvale {

/// A document read from the rows of `levelFileFromRows`, as the editor reads a file.
inline EditerLevelCfg* documentFromRows(const std::vector<std::string>& rows, std::string_view extraJson = "{}") {
    return EditerLevelCfg::createWithCfg(levelFileFromRows(rows, extraJson));
}

inline EditerLevelCfg* documentFromJson(std::string_view json) {
    return EditerLevelCfg::createWithCfg(dictionaryFromJson(json));
}

/// A text of the file as it is written, or "" when the key is not there.
inline std::string writtenText(VTDictionary* file, std::string_view key) {
    return file->tryToGetText(key);
}

}  // namespace plumvale
