// The configuration archive of the rules and rewards of every feature, asked for all that its tables hold. The shipped
// one, read once, is back in place after each input.

#include "app/config/ConfigFiles.h"
#include "app/config/DataConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/values/VTData.h"
#include "fuzz/ConfigReads.h"
#include "fuzz/Input.h"

namespace {

using namespace plumvale;

/// The shipped archive, read once: its tables are parsed again after each input.
VTDictionary* shipped() {
    static const engine::Retained<VTDictionary> archive = [] {
        fuzz::useThePackage();
        return engine::Retained<VTDictionary>(readConfigArchive("Config/BaseConfig.bin"));
    }();
    return archive;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VTDictionary* const restored = shipped();
    DataConfig& config = *DataConfig::shareInstance();
    VTData* archive = VTData::create(fuzz::enciphered(fuzz::textOf(data, size)));
    if (VTDictionary* root = VTKeyedArchiver::unarchiveDictionaryWithData(archive, kGameEncryptKey)) {
        config.parseBaseConfig(root);
        fuzz::readEverything(config);
        config.parseBaseConfig(restored);
    }
    engine::ReleasePool::drain();
    return 0;
}
