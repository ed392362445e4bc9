// The app's file: settings, installation, purchases that wait to be credited, and the rating.

#include "app/save/FileConfig.h"
#include "fuzz/Input.h"
#include "fuzz/Saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumvale;
    fuzz::useThePackage();
    fuzz::installSave(FileConfig::getAppDataFilePath(), fuzz::textOf(data, size));
    fuzz::launchAndPlay();
    return 0;
}
