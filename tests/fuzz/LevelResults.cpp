// A file of a hundred levels' stars and scores. The first byte picks the block, of the first `kLevelBlocks`.

#include "app/save/FileConfig.h"
#include "fuzz/Input.h"
#include "fuzz/Saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumvale;
    fuzz::useThePackage();
    const auto [block, text] = fuzz::chooseFrom(fuzz::kLevelBlocks, fuzz::textOf(data, size));
    fuzz::installSave(FileConfig::getUserLevelsFilePath(static_cast<int>(block) + 1), text);
    fuzz::launchAndPlay();
    return 0;
}
