// The player's file: progress, goods, lives and the records of the features that live inside it.

#include "app/save/FileConfig.h"
#include "fuzz/Input.h"
#include "fuzz/Saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumvale;
    fuzz::useThePackage();
    fuzz::installSave(FileConfig::getUserDataFilePath(), fuzz::textOf(data, size));
    fuzz::launchAndPlay();
    return 0;
}
