// The files of the timed features, the merge game and the town. The first byte picks the file (`kFeatureFiles`).

#include "fuzz/Input.h"
#include "fuzz/Saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plumvale;
    fuzz::useThePackage();
    const auto [file, text] = fuzz::chooseFrom(fuzz::kFeatureFiles.size(), fuzz::textOf(data, size));
    fuzz::installSave(fuzz::kFeatureFiles[file](), text);
    fuzz::launchAndPlay();
    return 0;
}
