#pragma once

#include <map>
#include <string>

namespace engine {

/// Every file under a folder, by its path within the folder, with its bytes.
using FolderContents = std::map<std::string, std::string>;

FolderContents contentsOf(const std::string& folder);
/// Makes the folder hold exactly these files.
void restoreFolder(const std::string& folder, const FolderContents& contents);

}  // namespace engine
